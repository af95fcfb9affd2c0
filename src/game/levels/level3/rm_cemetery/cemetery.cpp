// The cemetery on the hill above the river: the brothers' crypt with its bells and its small search, Fenn's
// gravestone with its three doors, the pipes' cabinet, the roasting spit that clears the path, and the ground
// where the metal detector finds the second gear.
#include "game/levels/common/small_search.h"
#include "game/levels/level3/gear_hunt.h"
#include "game/levels/level3/places.h"
#include "game/levels/level3/rm_cemetery/bell_order.h"
#include "game/shared/level.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_cemetery";
constexpr Name kCrypt = "zz_brotherlycrypt";
constexpr Name kBellMarker = "obj_brotherlycrypt_hnt";

// Where the hint's marker stands for each bell, in the crypt's coordinates.
constexpr Point kBellPlace[] = {{115, -175}, {-198, -127}};

std::string BellArea(int bell) { return Cat("obj_brotherlycrypt_clk_bell_", bell); }

class Cemetery : public StoryRoom {
 public:
  explicit Cemetery(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_danger3_mus")};
    each_entry = {Ambience({"aud_cemetery_env"})};

    DescribeCrypt();
    DescribeGravestone();
    DescribePipes();
    DescribeGrounds();
    MorphItem("get_collect_morph_item_3_5");
  }

  void DescribeCrypt() {
    Spot& crypt = AddCloseUp(
        kCrypt, {"get_scissors3", "get_ironfeather14", "win_brotherlycrypt", "use_bell", "win_bells"});

    Take("get_scissors3", crypt, "spr_brotherlycrypt_scissors3")
        .Loc(Delete("spr_cemetery_brotherlycrypt_scissors"))
        .Zz(Delete("gfx_brotherlycrypt_scissors3"));
    Take("get_ironfeather14", crypt, "spr_brotherlycrypt_ironfeather14")
        .PieceOf("inv_ironfeather44")
        .Loc(Delete("spr_cemetery_brotherlycrypt_ironfeather"))
        .Zz(Delete("gfx_brotherlycrypt_ironfeather14"));

    Use("use_bell", crypt)
        .Play(Sfx("aud_use_bell_cemetery"), FadeIn("anm_brotherlycrypt_bells1", 0.3))
        .Loc(Show("spr_cemetery_brotherlycrypt_bell"))
        .Zz(InputOn(BellArea(1), BellArea(2)), Show("anm_brotherlycrypt_bells1"),
            Delete("obj_brotherlycrypt_use_bell"))
        .Refusal("bbt_brotherlycrypt_use_bell", "aud_xx_stone_door",
                 Meanwhile(Clip("anm_brotherlycrypt_xx_hook", "xx_hook")),
                 Clip("anm_brotherlycrypt_xx_door", "xx_door"));

    SmallSearch& search = level.Add<SmallSearch>(*this, crypt, 6, Steps{}, SearchList::kRows);
    search.PanelAt({361, -40});
    subroom().FindHooks(kCrypt)->MiniHoComplete = [this] {
      RunSteps(*this, {Cue("common/audio/aud_tention2_mus")});
    };
    // Only the crypt's own completion dialog ends its search; the others' leave it as it is.
    Subscribe<Event_DialogHo_Hide>([this](const Event_DialogHo_Hide& event) {
      if (event.ho_name == kCrypt) RunSteps(*this, {Cue("common/audio/aud_danger3_mus")});
    });

    // The bells ring in the order carved over the crypt's door. A wrong one starts it again.
    for (const int bell : {1, 2}) {
      OnPress(BellArea(bell), [this, bell] { Ring(bell); });
      HoverCursor(BellArea(bell), CURSOR_HAND);
    }
    bells_won_ = &When("win_bells", crypt);
    bells_won_->HintAt(kBellMarker)
        .Loc(Delete("spr_cemetery_brotherlycrypt_door"))
        .Zz(Delete(BellArea(1), BellArea(2), "anm_brotherlycrypt_xx_door"), Show("anm_brotherlycrypt_open"),
            Pose("anm_brotherlycrypt_open", 600), InputOn("obj_brotherlycrypt_ho"),
            Show("spr_brotherlycrypt_order_1", "spr_brotherlycrypt_order_2", "spr_brotherlycrypt_order_3"))
        .Then(search.Begin());

    search.win.Inv(Give("inv_forgedturningknob", "spr_brotherlycrypt_win"));
  }

  void Ring(int bell) {
    const bool right = order_.IsNext(bell);
    const std::string light = Cat("spr_brotherlycrypt_light", right ? "r" : "f", bell);
    const std::string swing = Cat("anm_brotherlycrypt_bells", bell);
    RunLocked(*this,
              {Sfx("common/audio/aud_clk_button"),
               Meanwhile(Tween(light, Channel::alp, {{0, kLinear, 0}, {0.3, kLinear, 1}, {0.6, kLinear, 0}})),
               Sfx("aud_clk_bell"), Clip(swing, Cat("bells", bell))},
              [this, bell] {
                if (!IsEventDone("use_bell")) return;
                const bool won = order_.Ring(bell);
                ShowOrderRung(won ? BellOrder::kOrder.size() : order_.Rung());
                if (won) return OpenCrypt();
                const Point marker = kBellPlace[order_.Next() - 1];
                scene.SetSceneProps(kBellMarker, {prop::pos_x = marker.x, prop::pos_y = marker.y});
              });
  }

  // The signs carved over the door light up one by one as the bells are rung in their order, and go dark
  // again at a wrong bell.
  void ShowOrderRung(std::size_t rung) const {
    for (std::size_t sign = 1; sign <= BellOrder::kOrder.size(); ++sign)
      scene.SetSceneProps(Cat("spr_brotherlycrypt_order_", sign), {prop::alp = sign <= rung ? 1.0 : 0.0});
  }

  void OpenCrypt() {
    RunLocked(*this,
              {Hide("anm_brotherlycrypt_xx_door"), Show("anm_brotherlycrypt_open"),
               Sfx("aud_stone_door_open"), Clip("anm_brotherlycrypt_open", "open")},
              [this] { bells_won_->Finish(); });
  }

  void DescribeGravestone() {
    Spot& grave = AddCloseUp("zz_mastersgravestone",
                             {"get_ironfeather24", "get_mirror", "get_burnertop", "get_lens_3_1",
                              "get_pocketwatch", "use_dororulocket3", "use_letterr", "use_letterm"},
                             {.frame = FrameKind::under_frame, .end = {512, 450}});
    PuzzlePiece(18, grave);

    Take("get_ironfeather24", grave, "spr_mastersgravestone_ironfeather24")
        .PieceOf("inv_ironfeather44")
        .Loc(Delete("spr_cemetery_mastersgravestone_ironfeather"))
        .Zz(Delete("gfx_mastersgravestone_ironfeather24"));

    Use("use_dororulocket3", grave)
        .On("obj_mastersgravestone_use_dororulocket")
        .Play(Sfx("aud_use_dororulocket_cemetery"), Show("anm_mastersgravestone_heart_amulet"),
              Clip("anm_mastersgravestone_heart_amulet", "anm_heart_amulet"),
              Hide("anm_mastersgravestone_heart_amulet", "anm_mastersgravestone_heart_hh"),
              Show("anm_mastersgravestone_heart_open"),
              Clip("anm_mastersgravestone_heart_open", "anm_heart_open"))
        .Loc(Delete("spr_cemetery_mastersgravestone_door_1"), Show("spr_cemetery_mastersgravestone_locket"))
        .Zz(Delete("anm_mastersgravestone_heart_amulet", "anm_mastersgravestone_heart_hh",
                   "obj_mastersgravestone_use_dororulocket"),
            Show("anm_mastersgravestone_heart_open"), Pose("anm_mastersgravestone_heart_open", 600),
            Enable("spr_mastersgravestone_mirror", "spr_mastersgravestone_burnertop"))
        .Refusal("bbt_mastersgravestone_use_dororulocket", "aud_xx_stone_slide",
                 Clip("anm_mastersgravestone_heart_hh", "anm_heart_hh"));
    Take("get_mirror", grave, "spr_mastersgravestone_mirror")
        .Loc(Delete("spr_cemetery_mastersgravestone_mirror"))
        .Zz(Delete("gfx_mastersgravestone_mirror"));
    Take("get_burnertop", grave, "spr_mastersgravestone_burnertop")
        .Inv(Badge("inv_burnerbase", true))
        .Loc(Delete("spr_cemetery_mastersgravestone_noozle"))
        .Zz(Delete("gfx_mastersgravestone_burnertop"));

    // Both letters are set into their doors and stay there.
    LetterDoor(grave, "r", "aud_use_letterr_cemetery", "spr_mastersgravestone_lens_3_1");
    LetterDoor(grave, "m", "aud_use_letterr_cemeterm", "spr_mastersgravestone_pocketwatch");
    Take("get_lens_3_1", grave, "spr_mastersgravestone_lens_3_1")
        .Item("inv_lens_3_1")
        .Inv(Badge("inv_kaleidoscope", true))
        .Loc(Delete("spr_cemetery_mastersgravestone_lens"))
        .Zz(Delete("gfx_mastersgravestone_lens_3_1"));
    Take("get_pocketwatch", grave, "spr_mastersgravestone_pocketwatch")
        .Loc(Delete("spr_cemetery_mastersgravestone_clock"))
        .Zz(Delete("gfx_mastersgravestone_pocketwatch"));
  }

  // The door of the letter R or M: the letter is pressed into its outline and the door slides aside. Each
  // door answers a press on its letter's outline and on its handle, but only the outline takes the letter.
  void LetterDoor(Spot& grave, const std::string& letter, Name sound, Name behind) {
    const std::string event = Cat("use_letter", letter);
    const std::string place = Cat("obj_mastersgravestone_use_letter", letter);
    const std::string stem = Cat("anm_mastersgravestone_", letter);
    const int door = letter == "r" ? 2 : 3;
    const std::string text = Cat("bbt_mastersgravestone_use_letter", letter);
    const Step rattle = Clip(stem + "_hh", Cat("anm_", letter, "_hh"));
    Use(event, grave)
        .Play(Sfx(sound), Show(stem + "_amulet"), Clip(stem + "_amulet", Cat("anm_", letter, "_amulet")),
              Hide(stem + "_hh"), Show(stem + "_open"), Clip(stem + "_open", Cat("anm_", letter, "_open")))
        .Loc(Delete(Cat("spr_cemetery_mastersgravestone_door_", door)),
             Show(Cat("spr_cemetery_mastersgravestone_letter_", letter)))
        .Zz(Show(stem + "_amulet"), Pose(stem + "_amulet", 600), Delete(stem + "_hh", place),
            Show(stem + "_open"), Pose(stem + "_open", 600), Enable(behind))
        .Refusal(text, "aud_xx_stone_slide", rattle);
  }

  void DescribePipes() {
    Spot& pipes = AddCloseUp("zz_pipes", {"get_pieceofpipe", "get_axe3", "use_emergencysign"},
                             {.frame = FrameKind::under_frame});
    Take("get_pieceofpipe", pipes, "spr_pipes_pieceofpipe")
        .Loc(Delete("spr_cemetery_pipes"))
        .Zz(Delete("gfx_pipes_pieceofpipe", "spr_pipes_pieceofpipe_up"));
    Use("use_emergencysign", pipes)
        .Play(Sfx("aud_use_emergencysign_cemetery"), Hide("anm_pipes_door_hh"), Show("anm_pipes_door_open"),
              Clip("anm_pipes_door_open", "anm_door_open"))
        .Loc(Delete("spr_cemetery_pipes_closed"), Show("spr_cemetery_pipes_open"))
        .Zz(Delete("anm_pipes_door_hh", "obj_pipes_use_emergencysign"), Show("anm_pipes_door_open"),
            Pose("anm_pipes_door_open", 600), Enable("spr_pipes_axe3"))
        .Refusal("bbt_pipes_use_emergencysign", "aud_xx_metal_cabinet",
                 Clip("anm_pipes_door_hh", "anm_door_hh"));
    Take("get_axe3", pipes, "spr_pipes_axe3")
        .Loc(Delete("spr_cemetery_pipes_axe"))
        .Zz(Delete("gfx_pipes_axe3"));
  }

  void DescribeGrounds() {
    // The spit levers the fallen cross off the path; under it lay the fish amulet.
    Use("use_spit", here)
        .Play(Sfx("aud_use_spit_cemetery"), Hide("anm_cemetery_static", "anm_cemetery_xx"),
              Show("anm_cemetery_moving"), Clip("anm_cemetery_moving", "moving"))
        .Loc(Delete("anm_cemetery_static", "anm_cemetery_xx", "obj_cemetery_use_spit"),
             Set("anm_cemetery_moving", {prop::alp = 1, prop::input = true}),
             Pose("anm_cemetery_moving", 600),
             Enable("gzz_cemetery_mastersgravestone", "gzz_cemetery_pipes", "spr_cemetery_fishamulet"))
        // The remark says the way is clear, and takes the place of the one about the cross barring it.
        .Then(Perform("get_fishamulet"), Remark("bbt_cemetery_use_spit_done"))
        .Refusal("bbt_cemetery_use_spit", "aud_xx_grass", Hide("anm_cemetery_static"),
                 Show("anm_cemetery_xx"), Clip("anm_cemetery_xx", "xx"), Show("anm_cemetery_static"),
                 Hide("anm_cemetery_xx"));
    Take("get_fishamulet", here, "spr_cemetery_fishamulet")
        .Inv(Badge("inv_fishermanbasket", true))
        .Loc(Delete("gfx_cemetery_fishamulet"));
    // The scissors only snip at the cross's rope, which holds nothing.
    Decoy("inv_scissors3", "obj_cemetery_use_spit", {Remark("bbt_cemetery_use_scissors3")}, /*in_room=*/true);

    // The detector sweeps the ground and beeps over the gear, which shows as the sweep ends.
    DescribeGearHunt(*this, 2);
  }

  BellOrder order_;
  Row* bells_won_ = nullptr;
};

}  // namespace

std::unique_ptr<Place> MakeCemetery(Level& level) { return std::make_unique<Cemetery>(level); }

}  // namespace qm
