// The mine's post office: the counter desk, the board of honour, the sorting room's door and the glass case
// on the window sill.
#include "game/levels/common/small_search.h"
#include "game/levels/level2/places.h"
#include "game/rules/hints.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

class Mail : public StoryRoom {
 public:
  explicit Mail(Level& level) : StoryRoom(level, "rm_mail") {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_danger1_mus")};
    // A game kept between the key and the door's swing plays the swing on the next entry.
    on_open = {IfDone({"use_magnetkey"}, {Perform("see_hodoor")}), Ambience({"aud_mail_env"})};

    DescribeDesk();
    DescribeBoardOfHonour();
    DescribeSortingRoom();

    PlayGate("win_insorting", "ho_insorting");
    // The glass case stays until both of its finds are out.
    hints().hint["win_behindglass"] = {
        .type = HintType::win, .room = name(), .zz = "mg_behindglass", .zz_gate = "gmg_mail_behindglass"};
    for (const Name reward : {"get_fork", "get_hexagonkey"}) {
      When(reward, here).Loc(IfDone({"get_fork", "get_hexagonkey"}, {Delete("gmg_mail_behindglass")}));
    }
    CollectItem("get_collect_item_2_2");
    MorphItem("get_collect_morph_item_2_3");
  }

  void DescribeDesk() {
    Spot& desk = AddCloseUp(
        "zz_desk",
        {"get_reward", "get_uvlamp", "get_gold33", "get_template", "use_desksign", "use_floppydisk"},
        {.frame = FrameKind::under_frame});
    PuzzlePiece(12, desk);
    Note(desk, "spr_desk_note", {Remark("bbt_desk_note")});

    Take("get_reward", desk, "spr_desk_reward")
        .Loc(Delete("spr_mail_desk_part"))
        .Zz(Delete("gfx_desk_reward"));

    Use("use_desksign", desk)
        .Play(Sfx("aud_use_desksign_mail"), Show("anm_desk_open"), Hide("anm_desk_xx"),
              Clip("anm_desk_open", "anm_door_open"))
        .Loc(Show("spr_mail_desk_open"))
        .Zz(Enable("spr_desk_uvlamp", "spr_desk_gold33"), Delete("obj_desk_use_desksign", "anm_desk_xx"),
            Pose("anm_desk_open", 600))
        .Refusal("bbt_desk_use_desksign", "aud_xx_drawer", Clip("anm_desk_xx", "anm_door_hh"));
    Take("get_uvlamp", desk, "spr_desk_uvlamp").Zz(Delete("gfx_desk_uvlamp"));
    Take("get_gold33", desk, "spr_desk_gold33").PieceOf("inv_gold33").Zz(Delete("gfx_desk_gold33"));

    // The slot answers no press: the disk drive shows nothing without its disk.
    Use("use_floppydisk", desk)
        .Play(Sfx("aud_use_floppydisk_mail"), Show("anm_desk_disket"), Clip("anm_desk_disket", "anm_disket"))
        .Inv(Show("spr_mail_desk_text"))
        .Zz(Enable("spr_desk_template"), Delete("obj_desk_use_floppydisk"), Pose("anm_desk_disket", 700));
    Take("get_template", desk, "spr_desk_template")
        .Loc(Delete("spr_mail_desk_paper"))
        .Zz(Delete("gfx_desk_template"));
  }

  void DescribeBoardOfHonour() {
    Spot& board = AddCloseUp("zz_boardofhonor", {"win_boardofhonor", "get_glasscutter", "use_nameplate"},
                             {.frame = FrameKind::under_frame});
    SmallSearch& search = level.Add<SmallSearch>(
        *this, board, 6,
        Steps{Sfx("common/audio/level1/aud_casket_fall"), Hide("anm_boardofhonor_door_xx"),
              Show("anm_boardofhonor_open_door"), Clip("anm_boardofhonor_open_door", "open_door")},
        SearchList::kBoard);
    search.PanelAt({-390, -40});  // Out of sight: the board's icons stand for the list.

    Use("use_nameplate", board)
        .Play(Sfx("aud_use_nameplate_mail"), Show("anm_boardofhonor_plate"),
              Clip("anm_boardofhonor_plate", "plate"), Show("anm_boardofhonor_open_ho"),
              Sfx("aud_hide_open_met_slide1"), Clip("anm_boardofhonor_open_ho", "open_ho"))
        .Loc(Show("spr_mail_boardofhonor_plate", "spr_mail_boardofhonor_close_ho"))
        .Zz(Delete("obj_boardofhonor_use_nameplate"),
            InputOn("obj_boardofhonor_hnt_code", "anm_boardofhonor_door_xx"),
            Pose("anm_boardofhonor_plate", 600), Pose("anm_boardofhonor_open_ho", 600))
        .Then(search.Begin())
        .Refusal("bbt_boardofhonor_use_nameplate", "aud_xx_metal_plate",
                 Clip("anm_boardofhonor_door_xx", "door_xx"));

    // Once all is found the side panel's shutter is down again, so that no empty list is left standing.
    search.win.Loc(Delete("spr_mail_boardofhonor_close"), Reveal("spr_mail_boardofhonor_open"))
        .Zz(Delete("anm_boardofhonor_door_xx"), Pose("anm_boardofhonor_open_door", 600),
            Pose("anm_boardofhonor_open_ho", 0), Enable("spr_boardofhonor_glasscutter"));

    Take("get_glasscutter", board, "spr_boardofhonor_glasscutter")
        .Inv(Set("inv_glasscutter", {prop::drag = false}))
        .Loc(Delete("spr_mail_boardofhonor_obj"))
        .Zz(Delete("gfx_windowsill_button33"));
  }

  void DescribeSortingRoom() {
    Spot& sorting = AddCloseUp("zz_sortingroom", {"get_bolts45", "use_magnetkey"});
    // Whichever way the door opened, its swing is seen from the room.
    sorting.Close = {IfDone({"use_magnetkey"}, {Perform("see_hodoor")})};

    Take("get_bolts45", sorting, "spr_sortingroom_bolts45")
        .PieceOf("inv_bolts55")
        .Picture("assets/levels/level2/rm_mineralfactory/zz_boilerroom/inv/inv_bolts55")
        .Inv(IfDone({"get_bolts15", "get_bolts25", "get_bolts35", "get_bolts55"},
                    {Badge("inv_brokengenerator", true)}))
        .Loc(Delete("spr_mail_sortingroom_bolt"))
        .Zz(Delete("gfx_sortingroom_bolts45", "spr_sortingroom_bolts45_sh"));

    Use("use_magnetkey", sorting)
        // The magnet pulls the loose bolts off the floor before it turns the lock.
        .Play(Perform("get_bolts45"), Sfx("aud_use_magnetkey_mail"), Hide("anm_sortingroom_xx"),
              Show("anm_sortingroom_open"), Clip("anm_sortingroom_open", "open"))
        .Zz(Delete("anm_sortingroom_xx", "obj_sortingroom_use_magnetkey"), Pose("anm_sortingroom_open", 600))
        .Refusal("bbt_sortingroom_use_magnetkey", "aud_xx_door_metal", Clip("anm_sortingroom_xx", "xx"));

    StoryScene("see_hodoor")
        .Play(Locked({Clip("anm_mail_zz_sortingroom", "zz_sortingroom")}))
        .Loc(Pose("anm_mail_zz_sortingroom", 300), Enable("gho_mail_insorting"));
  }
};

}  // namespace

std::unique_ptr<Place> MakeMail(Level& level) { return std::make_unique<Mail>(level); }

}  // namespace qm
