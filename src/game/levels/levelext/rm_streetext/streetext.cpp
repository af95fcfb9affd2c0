// The street a year on: the same houses, the shop's window boarded, Lilly's house a heap of beams, a hole
// torn in the cobbles and the wires of a strange barrier strung across the gate to Vuviv's house.
#include "game/levels/common/small_search.h"
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/shared/level.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_streetext";
// Past the end of any clip: a pose there is the clip's last.
constexpr double kLastFrame = 9999;
constexpr Name kSearch = "zz_flowershopextzz";
constexpr Name kSearchGate = "gzz_flowershopext_flowershopextzz";

class StreetExt : public StoryRoom {
 public:
  explicit StreetExt(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    DescribeStart();
    DescribeGate();
    DescribeFlowerShop();
    DescribeHole();
    DescribeDestroyedHouse();
    MorphItem("get_collect_morph_item_4_2");
  }

  void DescribeStart() {
    each_entry = {Ambience({"aud_street_env"})};
    on_open = {Unless({"see_barrier"}, {Perform("see_barrier")})};

    // The way on to Vuviv's house runs into a wall of humming light.
    StoryScene("see_barrier")
        .Play(Set("obj_streetext_anim", {prop::active = false}),
              CutScene("vid_streetext_barrier", {.effect = "aud_street_obstacle"}),
              Set("obj_streetext_anim", {prop::active = true}))
        .Then(Remark("bbt_streetext_see_barrier"), Cue("common/audio/aud_danger3_mus"),
              KeyTaskNext("see_intro4", "see_barrier"));
  }

  void DescribeGate() {
    Spot& gate = AddCloseUp("zz_lillyhousegateext", {"get_brokenprunersext", "use_rubberglovesext"});
    // The wires hum for as long as the gate is in view.
    gate.Open.push_back(StartLoop(kHum));
    gate.PreClose.push_back(StopLoop(kHum));

    Take("get_brokenprunersext", gate, "spr_lillyhousegateext_brokenprunersext")
        .Inv(Set("inv_brokenprunersext", {prop::drag = false}))
        .Loc(Delete("spr_streetext_lillyhousegateext_scissors"))
        .Zz(Delete("gfx_lillyhousegateext_brokenprunersext"));

    // In rubber gloves the wires can be pulled from the gate without a shock.
    Use("use_rubberglovesext", gate)
        .Play(Sfx("aud_use_rubbergloves_street"),
              Hide("anm_lillyhousegateext_xx", "anm_lillyhousegateext_static"),
              Show("anm_lillyhousegateext_glove"), Clip("anm_lillyhousegateext_glove", "glove"))
        .Loc(OpenExit("grm_streetext_lillyhouseext"),
             Delete("spr_streetext_lillyhousegateext_wires_before", "anm_streetext_zz_gate"),
             Show("spr_streetext_lillyhousegateext_wires_after"))
        .Zz(Delete("anm_lillyhousegateext_xx", "anm_lillyhousegateext_static",
                   "obj_lillyhousegateext_use_rubberglovesext"),
            Show("anm_lillyhousegateext_glove"), Pose("anm_lillyhousegateext_glove", 600))
        .Refusal("bbt_lillyhousegateext_use_rubberglovesext", "aud_xx_wires",
                 Hide("anm_lillyhousegateext_static"), Show("anm_lillyhousegateext_xx"),
                 Clip("anm_lillyhousegateext_xx", "xx"), Show("anm_lillyhousegateext_static"),
                 Hide("anm_lillyhousegateext_xx"));
  }

  void DescribeFlowerShop() {
    Spot& shop = AddCloseUp("zz_flowershopext",
                            {"get_fileext", "get_gramophonehornext", "get_prunershalfext", "get_lianaext",
                             "get_twigs33ext", "get_hairdryerboxsymbolext", "clk_chestringext",
                             "use_buttonext", "use_prunersext", "use_chestringext", "use_metalflowerext"});

    Take("get_fileext", shop, "spr_flowershopext_fileext")
        .Loc(Delete("spr_streetext_flowershopext_file"))
        .Zz(Delete("gfx_flowershopext_fileext"));
    // The other blade of the pruners; until it is found the lianas cannot be cut.
    Take("get_prunershalfext", shop, "spr_flowershopext_prunershalfext")
        .Inv(Badge("inv_brokenprunersext", true))
        .Loc(Delete("spr_streetext_flowershopext_gardenscissors_part"))
        .Zz(Delete("gfx_flowershopext_prunershalfext"), InputOn("obj_flowershopext_use_prunersext"));

    // The lianas over the shop's door are cut away; one of them is long enough to be useful.
    Use("use_prunersext", shop)
        .Needs({"get_prunershalfext"})
        .GateNeeds({"get_prunershalfext"})
        .Play(Sfx("aud_use_pruners_street"), Hide("anm_flowershopext_door_1_xx"),
              Show("anm_flowershopext_lianas_off"),
              Clip("anm_flowershopext_lianas_off", "anm_door_1_lianas_off"))
        .Loc(Delete("spr_streetext_flowershopext_liana"))
        .Zz(Show("anm_flowershopext_lianas_off"), Pose("anm_flowershopext_lianas_off", 700),
            Reveal("spr_flowershopext_lianaext"), Enable("spr_flowershopext_gramophonehornext"),
            InputOn("obj_flowershopext_use_buttonext"),
            Delete("anm_flowershopext_door_1_xx", "obj_flowershopext_use_prunersext"))
        .Then(Perform("get_lianaext"))
        .Refusal("bbt_flowershopext_use_prunersext", "aud_xx_wood_box",
                 Clip("anm_flowershopext_door_1_xx", "anm_door_1_hh"));
    Take("get_lianaext", shop, "spr_flowershopext_lianaext")
        .Inv(Set("inv_lianaext", {prop::drag = false}))
        .Zz(Delete("gfx_flowershopext_lianaext"));
    // Under the lianas hung a gramophone's horn, and behind it the chain that holds the door.
    Take("get_gramophonehornext", shop, "spr_flowershopext_gramophonehornext")
        .Zz(Delete("gfx_flowershopext_gramophonehornext"), InputOn("obj_flowershopext_clk_chestringext"),
            Hide("anm_flowershopext_lianas_off"), Show("anm_flowershopext_door_1_open_xx"));

    // The rusted chain gives way at a pull, and leaves an empty ring on the door.
    Click("clk_chestringext", shop, "obj_flowershopext_clk_chestringext")
        .Play(Sfx("aud_brake_metal"), Clip("anm_flowershopext_door_1_open_xx", "anm_door_1_open_hh"))
        .Loc(Hide("spr_streetext_flowershopext_door_1_close"),
             Show("spr_streetext_flowershopext_door_1_ring", "spr_streetext_flowershopext_chain_fallen"))
        .Zz(InputOn("obj_flowershopext_use_chestringext"), Show("anm_flowershopext_anm_door_1_open_hh1"),
            Show("spr_flowershopext_chain_fallen"),
            Delete("anm_flowershopext_lianas_off", "anm_flowershopext_door_1_open_xx",
                   "obj_flowershopext_clk_chestringext"));

    // The door takes two fittings, in either order; the second opens it.
    const Steps room_door{
        Show("spr_streetext_flowershopext_door_1_open"),
        Delete("spr_streetext_flowershopext_door_1_close", "spr_streetext_flowershopext_door_1_ring",
               "spr_streetext_flowershopext_door_1_knocker")};
    const Steps door_open{Delete("anm_flowershopext_anm_door_1_open1", "spr_flowershopext_buttonext1",
                                 "anm_flowershopext_anm_door_1_open1_hh_new_ring"),
                          Show("anm_flowershopext_anm_door_1_open1_2"),
                          Pose("anm_flowershopext_anm_door_1_open1_2", kLastFrame), Enable(kSearchGate)};
    const Step second_stage =
        Sequence({Show("anm_flowershopext_anm_door_1_open1_2"), Sfx("aud_clk_chestring_street"),
                  Clip("anm_flowershopext_anm_door_1_open1_2", "anm_door_1_open1_2")});
    Use("use_buttonext", shop)
        .Needs({"get_prunershalfext", "use_prunersext"})
        .GateNeeds({"get_prunershalfext", "use_prunersext"})
        .Play(Sfx("aud_use_button_street"), Show("anm_flowershopext_anm_door_1_open1"),
              Clip("anm_flowershopext_anm_door_1_open1", "anm_door_1_open1"),
              IfDone({"use_chestringext"},
                     {Delete("anm_flowershopext_anm_door_1_open1_hh_new_ring",
                             "anm_flowershopext_anm_door_1_open1", "spr_flowershopext_buttonext1"),
                      second_stage}))
        .Loc(Show("spr_streetext_flowershopext_amulet_2"), IfDone({"use_chestringext"}, room_door))
        .Zz(Show("anm_flowershopext_anm_door_1_open1"),
            Pose("anm_flowershopext_anm_door_1_open1", kLastFrame), Delete("obj_flowershopext_use_buttonext"),
            IfDone({"use_chestringext"}, door_open))
        // The first of the two fittings says what the door still waits for: while the rusted chain still bars
        // it, the chain first, since the ring's socket takes nothing until the chain is off.
        .Then(Unless({"use_chestringext"},
                     {IfDone({"clk_chestringext"}, {Remark("bbt_flowershopext_use_buttonext_first")},
                             {Remark("bbt_flowershopext_use_buttonext_chain")})}))
        .Refusal(
            "bbt_flowershopext_use_buttonext", "aud_use_tongsext",
            IfDone({"use_chestringext"},
                   {Clip("anm_flowershopext_anm_door_1_open1_hh_new_ring", "anm_door_1_open1_hh_new_ring")},
                   {Clip("anm_flowershopext_anm_door_1_open_hh1", "anm_door_1_open_hh1")}));

    SmallSearch& search = level.Add<SmallSearch>(*this, AddInnerCloseUp(shop, kSearch, kSearchGate), 6,
                                                 Steps{}, SearchList::kRows);
    search.NameTasks("obj");
    // Left of the close-up's frame and clear of it, within the narrow layout's edge.
    search.PanelAt({-446, -40});
    Use("use_chestringext", shop)
        .Needs({"clk_chestringext"})
        .GateNeeds({"clk_chestringext", "use_buttonext"})
        .Play(Sfx("aud_use_chestring_street"), Delete("anm_flowershopext_anm_door_1_open_hh1"),
              Show("anm_flowershopext_door_1_open"), Clip("anm_flowershopext_door_1_open", "anm_door_1_open"),
              IfDone({"use_buttonext"},
                     {Delete("anm_flowershopext_anm_door_1_open1", "spr_flowershopext_buttonext1",
                             "anm_flowershopext_door_1_open"),
                      second_stage}))
        .Loc(Show("spr_streetext_flowershopext_door_1_knocker"), IfDone({"use_buttonext"}, room_door))
        .Zz(Delete("anm_flowershopext_anm_door_1_open_hh1", "anm_flowershopext_door_1_open",
                   "obj_flowershopext_use_chestringext"),
            Show("anm_flowershopext_anm_door_1_open1_hh_new_ring"), IfDone({"use_buttonext"}, door_open),
            // With the knocker hung, a knock on it answers as the flower does; before, its empty socket is
            // not the flower's.
            IfExists(
                "obj_flowershopext_use_buttonext",
                {Set("obj_flowershopext_use_buttonext", {prop::inputrect_x = -102, prop::inputrect_y = -134,
                                                         prop::inputrect_w = 158, prop::inputrect_h = 240})}))
        .Then(search.Prepare(),
              Unless({"use_buttonext"}, {Remark("bbt_flowershopext_use_chestringext_first")}))
        .Refusal("bbt_flowershopext_use_chestringext", "aud_use_tongsext",
                 Clip("anm_flowershopext_anm_door_1_open_hh1", "anm_door_1_open_hh1"));
    // The hook would hang from the ring, and open nothing.
    Decoy("inv_metalhookext", "obj_flowershopext_use_chestringext",
          {Remark("bbt_flowershopex_use_metalhookext")});

    // The gloves lie behind the door, among what the shop left behind.
    search.win.Inv(Give("inv_rubberglovesext", "spr_flowershopextzz_win")).Zz(Delete(kSearchGate));
    Subscribe<Event_DialogHo_Hide>([this](const Event_DialogHo_Hide& event) {
      if (event.ho_name == kSearch) RunSteps(*this, {Cue("common/audio/aud_tention4_mus")});
    });

    // The cabinet by the counter locks with a metal flower in the place of a handle.
    Use("use_metalflowerext", shop)
        .Play(Sfx("aud_use_metalflower_street"), Hide("anm_flowershopext_door_2_xx"),
              Show("anm_flowershopext_door_2_open"), Clip("anm_flowershopext_door_2_open", "anm_door_2_open"))
        .Loc(Delete("spr_streetext_flowershopext_flower_lock"))
        .Zz(Reveal("spr_flowershopext_twigs33ext", "spr_flowershopext_hairdryerboxsymbolext"),
            Show("anm_flowershopext_door_2_open"), Pose("anm_flowershopext_door_2_open", kLastFrame),
            Delete("anm_flowershopext_door_2_xx", "obj_flowershopext_use_metalflowerext"))
        .Refusal("bbt_flowershopext_use_metalflowerext", "aud_xx_cabinet",
                 Clip("anm_flowershopext_door_2_xx", "anm_door_2_hh"));
    // The broom wants all three bundles of twigs.
    Take("get_twigs33ext", shop, "spr_flowershopext_twigs33ext")
        .PieceOf("inv_twigs33ext")
        .Inv(IfDone({"get_twigs23ext", "get_twigs13ext"}, {Badge("inv_thinbroomext", true)}))
        .Zz(Delete("gfx_flowershopext_twigs33ext"));
    Take("get_hairdryerboxsymbolext", shop, "spr_flowershopext_hairdryerboxsymbolext")
        .Zz(Delete("gfx_flowershopext_hairdryerboxsymbolext"));
  }

  void DescribeHole() {
    Spot& hole = AddCloseUp("zz_holeincobblestoneroadext", {"get_naildrawerext", "get_drawersymbol_4_2ext",
                                                            "use_lianawithhookext", "use_tongsext"});

    // The hook on the liana catches the handle of a drawer lying deep in the hole.
    Use("use_lianawithhookext", hole)
        .Play(Sfx("aud_use_lianawithhook_street"), Hide("anm_holeincobblestoneroadext_hook_hh"),
              Hide("spr_holeincobblestoneroadext_naildrawerext"), Show("anm_holeincobblestoneroadext_hook"),
              Clip("anm_holeincobblestoneroadext_hook", "hook"))
        // The drawer is taken from where the hook has lifted it.
        .Zz(Enable("spr_holeincobblestoneroadext_naildrawerext"),
            Set("spr_holeincobblestoneroadext_naildrawerext", {prop::pos_y = -100, prop::alp = 1}),
            Delete("anm_holeincobblestoneroadext_hook_hh", "anm_holeincobblestoneroadext_hook",
                   "obj_holeincobblestoneroadext_use_lianawithhookext"))
        .Then(Perform("get_naildrawerext"))
        .Refusal("bbt_holeincobblestoneroadext_use_lianawithhookext", "aud_xx_metal_touch",
                 Clip("anm_holeincobblestoneroadext_hook_hh", "hook_hh"));
    Take("get_naildrawerext", hole, "spr_holeincobblestoneroadext_naildrawerext")
        .Zz(Delete("gfx_holeincobblestoneroadext_naildrawerext"));

    // The tongs reach into the crack between two stones, where the drawer's symbol has slipped.
    Use("use_tongsext", hole)
        .Play(Sfx("aud_use_tongs_street"), Delete("anm_holeincobblestoneroadext_catcher_hh"),
              Hide("spr_holeincobblestoneroadext_drawersymbol_4_2ext"),
              Show("anm_holeincobblestoneroadext_catcher"),
              Clip("anm_holeincobblestoneroadext_catcher", "DoAnim"))
        // The half is taken from where the tongs have drawn it.
        .Zz(Enable("spr_holeincobblestoneroadext_drawersymbol_4_2ext"),
            Set("spr_holeincobblestoneroadext_drawersymbol_4_2ext",
                {prop::pos_x = 230, prop::pos_y = -100, prop::alp = 1}),
            Delete("anm_holeincobblestoneroadext_catcher_hh", "anm_holeincobblestoneroadext_catcher",
                   "obj_holeincobblestoneroadext_use_tongsext"))
        .Then(Perform("get_drawersymbol_4_2ext"))
        .Refusal("bbt_holeincobblestoneroadext_use_tongsext", "aud_xx_stone_crack",
                 Clip("anm_holeincobblestoneroadext_catcher_hh", "catcher_hh"));
    // One half of the symbol; the bar shows the whole of it once the other half, from the cart, is there too.
    Take("get_drawersymbol_4_2ext", hole, "spr_holeincobblestoneroadext_drawersymbol_4_2ext")
        .PieceOf("inv_drawersymbol22ext")
        .Inv(IfDone({"get_drawersymbol_4_1ext"}, {Set("inv_drawersymbol22ext", {prop::res = kWholeSymbol})},
                    {Set("inv_drawersymbol22ext", {prop::res = kHalfSymbol})}))
        .Loc(Delete("spr_streetext_holeincobblestoneroadext_object"))
        .Zz(Delete("gfx_holeincobblestoneroadext_drawersymbol_4_2ext"));
  }

  void DescribeDestroyedHouse() {
    Spot& house =
        AddCloseUp("zz_destroyedhouseext",
                   {"get_chestringext", "get_destaplerext", "get_tinopenerext", "get_soporificflowerext",
                    "use_naildrawerext", "use_drawersymbol_4_2ext", "use_workinghairdryerext"});
    PuzzlePiece(26, house);
    Note(house, "spr_destroyedhouseext_paper", {Remark("bbt_destroyedhouseext_paper")});
    Note(house, "spr_destroyedhouseext_note", {Remark("bbt_destroyedhouseext_note")});

    // The drawer of nails fills the gap in the fallen shelf, and the ring that lay under it rolls free.
    Use("use_naildrawerext", house)
        .Play(Sfx("aud_use_naildrawer_street"), Hide("anm_destroyedhouseext_nails_xx"),
              Show("anm_destroyedhouseext_nails"), Clip("anm_destroyedhouseext_nails", "anm_nails"))
        .Zz(Enable("spr_destroyedhouseext_chestringext"), Show("anm_destroyedhouseext_nails"),
            Pose("anm_destroyedhouseext_nails", 600),
            Delete("anm_destroyedhouseext_nails_xx", "obj_destroyedhouseext_use_naildrawerext"))
        .Then(Perform("get_chestringext"))
        .Refusal("bbt_destroyedhouseext_use_naildrawerext", "aud_xx_met_clang",
                 Clip("anm_destroyedhouseext_nails_xx", "anm_nails_hh"));
    Take("get_chestringext", house, "spr_destroyedhouseext_chestringext")
        .Zz(Delete("gfx_destroyedhouseext_chestringext"));

    // The chest's lid bears half a symbol carved in it, and opens when the symbol is whole.
    Use("use_drawersymbol_4_2ext", house)
        .Item("inv_drawersymbol22ext")
        .On("obj_destroyedhouseext_use_drawersymbol_4")
        .Needs({"get_drawersymbol_4_1ext", "get_drawersymbol_4_2ext"})
        .Play(Sfx("aud_use_drawersymbol_4_1_street"), Hide("anm_destroyedhouseext_box_1_xx"),
              Show("anm_destroyedhouseext_box_1_open"),
              Clip("anm_destroyedhouseext_box_1_open", "anm_box_1_open"))
        .Zz(InputOn("anm_destroyedhouseext_box_1_open"), Show("anm_destroyedhouseext_box_1_open"),
            Pose("anm_destroyedhouseext_box_1_open", 600), Reveal("spr_destroyedhouseext_destaplerext"),
            Delete("anm_destroyedhouseext_box_1_xx", "obj_destroyedhouseext_use_drawersymbol_4"))
        .Refusal("bbt_destroyedhouseext_use_drawersymbol_4_1ext", "aud_xx_drawer",
                 Clip("anm_destroyedhouseext_box_1_xx", "anm_box_1_hh"));
    Take("get_destaplerext", house, "spr_destroyedhouseext_destaplerext")
        .Zz(Delete("gfx_destroyedhouseext_destaplerext"));

    // The second chest is frozen shut; the hair dryer thaws its lock.
    Use("use_workinghairdryerext", house)
        .Play(Sfx("aud_use_workinghairdryer_street"), Delete("anm_destroyedhouseext_box_2_xx"),
              Show("anm_destroyedhouseext_box_2_open", "vid_destroyedhouseext_destroyedhouseext"),
              Movie("vid_destroyedhouseext_destroyedhouseext"),
              Clip("anm_destroyedhouseext_box_2_open", "anm_box_2_open"))
        .Zz(InputOn("anm_destroyedhouseext_box_2_open", "spr_destroyedhouseext_note"),
            Show("anm_destroyedhouseext_box_2_open"), Pose("anm_destroyedhouseext_box_2_open", 600),
            // What the chest holds is seen only once it is open.
            Reveal("spr_destroyedhouseext_soporificflowerext", "spr_destroyedhouseext_tinopenerext"),
            Show("spr_destroyedhouseext_note", "spr_destroyedhouseext_note_shadow"),
            Delete("anm_destroyedhouseext_box_2_xx", "vid_destroyedhouseext_destroyedhouseext",
                   "obj_destroyedhouseext_use_workinghairdryerext"))
        .Refusal("bbt_destroyedhouseext_use_workinghairdryerext", "aud_xx_drawer",
                 Clip("anm_destroyedhouseext_box_2_xx", "anm_box_2_hh"));
    Take("get_tinopenerext", house, "spr_destroyedhouseext_tinopenerext")
        .Zz(Delete("gfx_destroyedhouseext_tinopenerext"));
    Take("get_soporificflowerext", house, "spr_destroyedhouseext_soporificflowerext")
        .Zz(Delete("gfx_destroyedhouseext_soporificflowerext"));
  }

  static constexpr Name kHum = "aud_electr_env";
  static constexpr Name kHalfSymbol =
      "assets/levels/levelext/rm_streetext/zz_holeincobblestoneroadext/inv/inv_drawersymbol_4_1ext";
  static constexpr Name kWholeSymbol =
      "assets/levels/levelext/rm_lillyhouseext/zz_cartext/inv/inv_drawersymbol_4_22ext";
};

}  // namespace

std::unique_ptr<Place> MakeStreetExt(Level& level) { return std::make_unique<StreetExt>(level); }

}  // namespace qm
