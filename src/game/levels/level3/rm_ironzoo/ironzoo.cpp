// The iron zoo, Fenn's yard of brass animals: the lantern whose light wakes the rest, the bird statue with
// its pouch, the tree trunk up to the tree house, the boarded house wall, and the automaton whose chest hides
// a small search for the chain with its hook.
#include "game/levels/common/small_search.h"
#include "game/levels/level3/gear_hunt.h"
#include "game/levels/level3/places.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/progress.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_ironzoo";
constexpr int kSearchObjects = 6;
constexpr double kCrossFadeSeconds = 0.3;

// Keys of the same value on both axes.
Keyframe Both(double time, double value) { return {time, kLinear, value, value}; }

// One picture gives way to the other.
Step CrossFade(Name from, Name to) {
  return Sequence({Meanwhile(Tween(to, Channel::alp, {{0, kLinear, 0}, {kCrossFadeSeconds, kLinear, 1}})),
                   Tween(from, Channel::alp, {{0, kLinear, 1}, {kCrossFadeSeconds, kLinear, 0}})});
}

class IronZoo : public StoryRoom {
 public:
  explicit IronZoo(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    on_open = {Perform("see_snooping")};
    each_entry = {Ambience({"aud_ironzoo_env"})};

    DescribeSnooping();
    DescribeLantern();
    DescribeBirdStatue();
    DescribeTreeTrunk();
    DescribeHouseWall();
    DescribeAutomaton();
    DescribeDetector();
    CollectItem("get_collect_item_3_2");
    MorphItem("get_collect_morph_item_3_2");
  }

  // A brass bird on the statue turns its starstone eye after Tamsin and flies off over the old house.
  void DescribeSnooping() {
    const Steps lean_in{
        Hide("obj_ironzoo_gates"), Meanwhile(Movie("vid_ironzoo_automaton")),
        Meanwhile(Tween(kRoom, Channel::pos_xy,
                        {{0, kLinear, 0, 0}, {0.4, kLinear, 0, -50}, {3.4, kLinear, 0, -50}})),
        Tween(kRoom, Channel::scale_xy, {Both(0, 1), Both(0.4, 1.25), Both(3.4, 1.25)})};
    // A skip takes the room back from its closest at once, also while it is on its way back.
    const Steps lean_back{
        Meanwhile(Tween(kRoom, Channel::pos_xy, {{0, kLinear, 0, -50}, {0.4, kLinear, 0, 0}})),
        Tween(kRoom, Channel::scale_xy, {Both(0, 1.25), Both(0.4, 1)})};
    StoryScene("see_snooping")
        .HintAt("")
        .Play(
            ScriptedScene({"aud_anim_inzoo", "aud_lillyshouse_neighborfulhints_voc"}, {}, lean_in, lean_back))
        .Loc(Show("anm_ironzoo_automaton"), Delete("vid_ironzoo_automaton"), Show("obj_ironzoo_gates"))
        .Then(Remark("bbt_ironzoo_see_snooping"), Cue("common/audio/aud_danger1_mus"),
              Meanwhile(KeyTaskNext("see_intro3", "see_snooping")), Cue("common/audio/aud_danger2_mus"));
  }

  // The lantern's light: the mirror in its frame, then the knob forged in the crypt, which turns it onto the
  // rest of the zoo. Until then the zoo lies in the dark.
  void DescribeLantern() {
    Spot& lantern = AddCloseUp(
        "zz_lantern",
        {"get_bell", "get_letterr", "get_goldplating", "use_forgedturningknob", "use_mirror", "use_pliers1"},
        {.frame = FrameKind::under_frame});
    PuzzlePiece(19, lantern);

    Take("get_bell", lantern, "spr_lantern_bell")
        .Loc(Delete("spr_ironzoo_lantern_bell"))
        .Zz(Delete("gfx_lantern_bell", "spr_lantern_bell_shadow"));

    // The pliers prise the letter R out of the lantern's crest, and its gold plating comes away with it. They
    // are needed again in the lair.
    Use("use_pliers1", lantern)
        .Item("inv_pliers")
        .KeepsItem()
        .On("obj_lantern_use_pliers")
        .Play(Sfx("aud_use_pliers_ironzoo"), Show("anm_lantern_pliers"), Hide("anm_lantern_xx_letter"),
              Clip("anm_lantern_pliers", "pliers"))
        .Loc(Delete("spr_ironzoo_lantern_letter"))
        .Zz(Enable("spr_lantern_letterr", "spr_lantern_goldplating"),
            Delete("obj_lantern_use_pliers", "anm_lantern_xx_letter"))
        .Then(Perform("get_letterr"), Perform("get_goldplating"))
        .Refusal("bbt_lantern_use_pliers", "aud_xx_metal_smal", Clip("anm_lantern_xx_letter", "xx_letter"));
    Take("get_letterr", lantern, "spr_lantern_letterr").Zz(Delete("gfx_lantern_letterr"));
    Take("get_goldplating", lantern, "spr_lantern_goldplating")
        .Zz(Delete("gfx_lantern_goldplating", "spr_lantern_goldplating_1", "spr_lantern_goldplating_2",
                   "spr_lantern_goldplating_3", "spr_lantern_goldplating_4", "spr_lantern_goldplating_5",
                   "spr_lantern_goldplating_6"));

    Use("use_mirror", lantern)
        .Play(Sfx("aud_use_mirror_ironzoo"), Show("anm_lantern_mirror"), Hide("anm_lantern_xx_frame"),
              Clip("anm_lantern_mirror", "mirror"))
        .Loc(Show("spr_ironzoo_lantern_mirror", "spr_ironzoo_add_ray2"))
        .Zz(Enable("obj_lantern_use_forgedturningknob"),
            Delete("anm_lantern_xx_frame", "obj_lantern_use_mirror"), Pose("anm_lantern_mirror", 700))
        .Refusal("bbt_lantern_use_mirror", "aud_xx_metal_squeak", Clip("anm_lantern_xx_frame", "xx_frame"));

    Use("use_forgedturningknob", lantern)
        .Needs({"use_mirror"})
        .Play(Sfx("aud_use_forgedturningknob_ironzoo"), Clip("anm_lantern_handle", "handle"),
              Show("anm_lantern_ray"), Hide("anm_lantern_mirror", "anm_lantern_handle"),
              Clip("anm_lantern_ray", "ray"))
        .Loc(Enable("gzz_ironzoo_birdstatue", "gzz_ironzoo_treetrunk", "gzz_ironzoo_housewall",
                    "gzz_ironzoo_automaton"),
             Show("spr_ironzoo_lantern_handle", "spr_ironzoo_add_ray", "spr_ironzoo_add_avtomaton"),
             Delete("spr_ironzoo_add_ray2", "obj_ironzoo_block_location"))
        .Zz(Delete("obj_lantern_use_forgedturningknob", "anm_lantern_mirror", "anm_lantern_xx_handle",
                   "anm_lantern_handle"),
            Pose("anm_lantern_ray", 700))
        // The remark says the zoo can be worked in now, and takes the place of the one that it is too dark.
        .Then(Remark("bbt_lantern_use_forgedturningknob_done"))
        .Refusal("bbt_lantern_use_forgedturningknob", "common/audio/level2/aud_xx_metal_glow_short",
                 Clip("anm_lantern_xx_handle", "xx_handle"));
  }

  // Four iron feathers open the statue's wings on a pouch: Ruzazo's signet, the device's switch, and a note.
  void DescribeBirdStatue() {
    Spot& bird = AddCloseUp("zz_birdstatue",
                            {"get_chisel3", "get_deviceswitch", "get_ruzazosignet", "use_ironfeather44",
                             "clk_bird1", "clk_bird2", "clk_bird3"},
                            {.frame = FrameKind::under_frame});
    PuzzlePiece(20, bird);

    Take("get_chisel3", bird, "spr_birdstatue_chisel3")
        .Loc(Delete("spr_ironzoo_birdstatue_item"))
        .Zz(Delete("gfx_birdstatue_chisel3"));

    const Names kFeathers = {"get_ironfeather14", "get_ironfeather24", "get_ironfeather34",
                             "get_ironfeather44"};
    const auto parts = [](std::string_view what) {
      Steps all;
      for (int n = 1; n <= 4; ++n) {
        const std::string part = Cat("anm_birdstatue_", n, "_part");
        if (what == "show") all.push_back(Show(part));
        if (what == "play" && n > 1) all.push_back(Meanwhile(Clip(part, Cat(n, "_part"))));
        if (what == "pose") all.push_back(Pose(part, 700));
      }
      return Sequence(all);
    };
    Use("use_ironfeather44", bird)
        .Needs(kFeathers)
        .Play(Sfx("aud_use_ironfeather44_ironzoo"), parts("show"), parts("play"),
              Clip("anm_birdstatue_1_part", "1_part"), Show("anm_birdstatue_open"), Hide("anm_birdstatue_xx"),
              Clip("anm_birdstatue_open", "open"))
        .Loc(Show("spr_ironzoo_birdstatue_pero_1", "spr_ironzoo_birdstatue_pero_2",
                  "spr_ironzoo_birdstatue_pero_3", "spr_ironzoo_birdstatue_pero_4",
                  "spr_ironzoo_birdstatue_open"),
             Delete("spr_ironzoo_birdstatue_close"))
        .Zz(InputOn("spr_birdstatue_kulek"), Delete("obj_birdstatue_use_ironfeather44", "anm_birdstatue_xx"),
            Pose("anm_birdstatue_open", 600), parts("pose"))
        .Refusal("bbt_birdstatue_use_ironfeather44", "aud_xx_met_bird_glow",
                 Meanwhile(Clip("anm_birdstatue_xx_light", "xx_light")), Clip("anm_birdstatue_xx", "xx"));

    Click("clk_bird1", bird, "spr_birdstatue_kulek")
        .Play(Sfx("aud_get_pack"), CrossFade("spr_birdstatue_kulek", "spr_birdstatue_kulek_big"))
        .Zz(Set("spr_birdstatue_kulek_big", {prop::alp = 1, prop::input = true}),
            Delete("spr_birdstatue_kulek"),
            Enable("spr_birdstatue_deviceswitch", "spr_birdstatue_ruzazosignet"));

    // The pouch's note can be unfolded only once both things are out of it.
    const auto once_emptied = [](Name other) {
      return IfDone({other}, {InputOn("obj_birdstatue_clk_kulek")});
    };
    Take("get_deviceswitch", bird, "spr_birdstatue_deviceswitch")
        .Inv(Badge("inv_devisebase", true))
        .Zz(Delete("gfx_birdstatue_deviceswitch"), once_emptied("get_ruzazosignet"));
    Take("get_ruzazosignet", bird, "spr_birdstatue_ruzazosignet")
        .Zz(Delete("gfx_birdstatue_ruzazosignet"), once_emptied("get_deviceswitch"));

    Click("clk_bird2", bird, "obj_birdstatue_clk_kulek")
        .Play(Sfx("aud_clk_crump"), CrossFade("spr_birdstatue_kulek_big", "spr_birdstatue_note_big"))
        .Zz(Delete("spr_birdstatue_kulek_big", "obj_birdstatue_clk_kulek"),
            Set("spr_birdstatue_note_big", {prop::alp = 1, prop::input = true}));
    Click("clk_bird3", bird, "spr_birdstatue_note_big")
        .Play(CrossFade("spr_birdstatue_note_big", "spr_birdstatue_note"))
        .Zz(Show("spr_birdstatue_note"), Delete("spr_birdstatue_note_big"));
  }

  // The grappling hook and the two steps make a ladder up to the tree house.
  void DescribeTreeTrunk() {
    Spot& trunk = AddCloseUp("zz_treetrunk", {"get_ironfeather34", "use_step_3_2", "use_grapplinghook"});

    Take("get_ironfeather34", trunk, "spr_treetrunk_ironfeather34")
        .PieceOf("inv_ironfeather44")
        .Loc(Delete("spr_ironzoo_treetrunk_obj"))
        .Zz(Delete("gfx_treetrunk_ironfeather34", "spr_treetrunk_ironfeather34_shadow"));

    Use("use_grapplinghook", trunk)
        .Play(Sfx("aud_use_grapplinghook_ironzoo"), Show("anm_treetrunk_hook"), Hide("anm_treetrunk_xx1"),
              Clip("anm_treetrunk_hook", "hook"))
        .Loc(Show("anm_ironzoo_treetrunk_ladder_2"), Delete("spr_ironzoo_treetrunk_ladder_1"))
        .Zz(Delete("obj_treetrunk_use_grapplinghook", "anm_treetrunk_xx1", "anm_treetrunk_hook"),
            Enable("obj_treetrunk_use_step_3_2"), Show("anm_treetrunk_xx2"))
        .Refusal("bbt_treetrunk_use_grapplinghook", "aud_xx_rope", Clip("anm_treetrunk_xx1", "xx1"));

    Use("use_step_3_2", trunk)
        .Item("inv_step_3_2")
        .On("obj_treetrunk_use_step_3_2")
        .Needs({"get_step_3_1", "get_step_3_2", "use_grapplinghook"})
        .Play(Sfx("aud_use_step_3_1_ironzoo"), Show("anm_treetrunk_steps"), Hide("anm_treetrunk_xx2"),
              Clip("anm_treetrunk_steps", "steps"))
        .Loc(OpenExit("grm_ironzoo_treehouse"), Show("anm_ironzoo_treetrunk_ladder_3"),
             Delete("anm_ironzoo_treetrunk_ladder_2"))
        .Zz(Delete("obj_treetrunk_use_step_3_2", "anm_treetrunk_xx2"), Pose("anm_treetrunk_steps", 600))
        // The remark says the way up is made, and takes the place of the one about the bare rope.
        .Then(Remark("bbt_treetrunk_use_step_3_2_done"))
        .Refusal("bbt_treetrunk_use_step_3_2", "aud_xx_rope", Clip("anm_treetrunk_xx2", "xx2"));
  }

  // The hook of the grappling hook hangs on the boarded wall; the axe breaks the boards on the way to the
  // house.
  void DescribeHouseWall() {
    Spot& wall = AddCloseUp("zz_housewall", {"get_hookofgrapplinghook", "use_axe3"});

    Take("get_hookofgrapplinghook", wall, "spr_housewall_hookofgrapplinghook")
        .Inv(Set("inv_hookofgrapplinghook", {prop::drag = false}))
        .Loc(Delete("spr_ironzoo_housewall_hook"))
        .Zz(Delete("gfx_housewall_hookofgrapplinghook"));

    Use("use_axe3", wall)
        .Needs({"get_hookofgrapplinghook"})
        .Play(Sfx("aud_use_axe3_ironzoo"), Hide("anm_housewall_xx"), Show("vid_housewall_use_axe"),
              Movie("vid_housewall_use_axe"))
        .Loc(OpenExit("grm_ironzoo_abandonedhouse"), Delete("spr_ironzoo_housewall_close"),
             Show("spr_ironzoo_housewall_open"))
        .Zz(Delete("obj_housewall_use_axe3", "anm_housewall_xx"), Pose("vid_housewall_use_axe", 100))
        // The remark says the way in is open, and takes the place of the one about the nailed boards.
        .Then(Remark("bbt_housewall_use_axe3_done"))
        .Refusal("bbt_housewall_use_axe3", "aud_xx_boards", Clip("anm_housewall_xx", "anm_hh"));
  }

  // The microchip puts the automaton to sleep, the laser cutter opens its chest, and inside lies a small
  // search whose win gives the chain with its hook.
  void DescribeAutomaton() {
    // The close-up stands low, so it is drawn short enough to end above the inventory bar, and narrow enough
    // that the search's list stands beside it; its close button sits on the frame's top edge, just short of
    // the corner that the list covers.
    Spot& automaton =
        AddCloseUp("zz_automaton", {"get_chainwithhook", "use_oldlasercutter", "use_deactivationmicrochip"},
                   {.frame = FrameKind::under_frame, .end = {512, 450}, .button = Point{285, -202}});

    Use("use_deactivationmicrochip", automaton)
        .Play(Sfx("aud_use_deactivationmicrochip_ironzoo"), Clip("anm_automaton_ship_card", "ship_card"),
              Hide("spr_automaton_red_add", "spr_automaton_red_add1", "anm_automaton_xx",
                   "anm_automaton_ship_card"),
              Show("anm_automaton_open1"), Clip("anm_automaton_open1", "open1"))
        .Loc(Delete("spr_ironzoo_automaton_cap_2"), Show("spr_ironzoo_black_light"))
        .Zz(Set("anm_automaton_static", {prop::active = false}), InputOn("obj_automaton_use_oldlasercutter"),
            Delete("obj_automaton_use_deactivationmicrochip", "anm_automaton_ship_card",
                   "spr_automaton_red_add", "spr_automaton_red_add1", "anm_automaton_xx",
                   "anm_automaton_open1"))
        .Refusal("bbt_automaton_use_deactivationmicrochip", "aud_xx_robot", Clip("anm_automaton_xx", "xx"));

    SmallSearch& search = level.Add<SmallSearch>(*this, automaton, kSearchObjects);
    Use("use_oldlasercutter", automaton)
        .Needs({"use_deactivationmicrochip"})
        .GateNeeds({"use_deactivationmicrochip"})
        .Play(Sfx("aud_use_oldlasercutter_ironzoo"), Clip("anm_automaton_laser", "laser"))
        .Loc(Delete("spr_ironzoo_automaton_cap_1"))
        .Zz(InputOn("obj_automaton_ho"),
            Delete("obj_automaton_use_oldlasercutter", "anm_automaton_laser", "anm_automaton_highlight"))
        .Then(search.Begin())
        .Refusal("bbt_automaton_use_oldlasercutter", "common/audio/level2/aud_xx_metal_glow_short",
                 Clip("anm_automaton_highlight", "highlight"));

    // The room shows what is still inside the chest.
    automaton.PreOpen.emplace_back([this] {
      for (int n = 1; n <= kSearchObjects; ++n) {
        if (hidden_objects().HoTaskIsFound("automaton", Cat("spr_automaton_ho_obj", n)))
          scene.DestroySceneNode(Cat("spr_ironzoo_automaton_obj", n));
      }
    });
    Note(automaton, "spr_automaton_bottle");

    // The chain that hung among the finds is the search's reward: it is taken with the win, and never by a
    // press of its own, so that the close-up's gate goes with the win.
    // The chain is marked taken here, before the close-up is checked, whichever of the dialog's answers runs
    // first.
    search.win.Inv(Give("inv_chainwithhook", "spr_automaton_win"))
        .Loc(
            [this] {
              SetEventDone("get_chainwithhook");
              progress().CheckZz(name(), "zz_automaton");
            },
            Delete("obj_ironzoo_automaton_ho"))
        .Zz(Delete("spr_automaton_chainwithhook"));
  }

  // The repaired detector sweeps the gravel by the cages and finds one of the three gears.
  void DescribeDetector() { DescribeGearHunt(*this, 3); }
};

}  // namespace

std::unique_ptr<Place> MakeIronZoo(Level& level) { return std::make_unique<IronZoo>(level); }

}  // namespace qm
