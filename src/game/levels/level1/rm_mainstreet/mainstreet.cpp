// The main street: the town hall's door, the kiosk, the car, the fountain and the way back over the wall.
#include "game/levels/common/small_search.h"
#include "game/levels/level1/places.h"
#include "game/levels/level1/rm_mainstreet/kiosk_puzzle.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// Describe sets up the room's sounds and its opening scene, then one close-up after another.
// Within a close-up, the Zz list of one event often turns on or enables what the next one needs,
// and this fixes the order of play: clk_scoopnet_1, clk_scoopnet_2, get_scoopnet.
class MainStreet : public StoryRoom {
 public:
  explicit MainStreet(Level& level) : StoryRoom(level, "rm_mainstreet") {}

 private:
  void Describe() override {
    on_open = {Perform("see_automaton"), Ambience({"aud_mainstreet_env"}),
               IfDone({"use_wrench"}, {StartLoop("aud_fountain_rm_env")})};
    // Carries no condition, because the loop may have been started by on_open or by closing the
    // fountain's close-up.
    on_close = {StopLoop("aud_fountain_rm_env")};
    // The cut scene brings its own sound tracks, so the Then list asks for the street's ambience
    // again.
    StoryScene("see_automaton")
        .Play(CutScene("vid_mainstreet_automaton",
                       {"aud_mainstreet_automaton", "aud_mainstreet_automaton_voc"}))
        .Loc(Brightness("rm_mainstreet", 1))
        .Then(Remark("bbt_mainstreet_see_automaton"), Ambience({"aud_mainstreet_env"}),
              Cue("common/audio/aud_danger2_mus"), KeyTaskNext("see_help", "see_automaton"));

    DescribeTownHallDoor();
    DescribeKiosk();
    DescribeCar();
    DescribeFountain();
    DescribeWall();
    PlayGate("win_inkiosk", "ho_inkiosk");
    CollectItem("get_collect_item_1_1");
    MorphItem("get_collect_morph_item_1_3");
  }

  void DescribeTownHallDoor() {
    Spot& door = AddCloseUp("zz_townhalldoor", {"get_flagpatch", "use_townhalldoorring"});
    door.Open = {Perform("see_flag")};
    // Once the ring has been used, closing the close-up leads on to rm_cellar.
    door.Close = {IfDone({"use_townhalldoorring"}, {GoTo("rm_cellar")})};

    // The empty target means that no press starts this event; opening the close-up performs it.
    // The hint points at obj_townhalldoor_get_flag, which the event turns on for get_flagpatch.
    Click("see_flag", door, {})
        .HintAt("obj_townhalldoor_get_flag")
        .Play(Sfx("aud_flagpatch_start"), Clip("anm_townhalldoor_flagpatch_start", "anm_flagg_start"))
        .Zz(Delete("anm_townhalldoor_flagpatch_start"), Show("anm_townhalldoor_flagg"),
            InputOn("obj_townhalldoor_get_flag"));

    // What is pressed and what is taken differ: the press lands on the flag's object, and From
    // names the sprite of the patch. The flag is hidden while the tearing clip plays, and the Zz
    // list shows it again.
    Take("get_flagpatch", door, "obj_townhalldoor_get_flag")
        .From("spr_townhalldoor_flagpatch")
        .Play(Sfx("aud_tear_cloth"), Hide("anm_townhalldoor_flagg"), Show("anm_townhalldoor_flagpatch"),
              Clip("anm_townhalldoor_flagpatch", "anm_flagg_off"), Reveal("spr_townhalldoor_flagpatch"))
        .Loc(Delete("spr_mainstreet_townhalldoor_flag_part"))
        .Zz(Delete("gfx_townhalldoor_flagpatch", "obj_townhalldoor_get_flag", "anm_townhalldoor_flagpatch_1",
                   "anm_townhalldoor_flagpatch"),
            Show("anm_townhalldoor_flagg"));

    Use("use_townhalldoorring", door)
        .Play(Sfx("aud_use_townhalldoorring_mainstreet"), Clip("anm_townhalldoor_handle", "anm_handle"))
        .Loc(Enable("grm_mainstreet_cellar"), Show("spr_mainstreet_townhalldoor_open"))
        .Zz(Delete("obj_townhalldoor_use_townhalldoorring"), Pose("anm_townhalldoor_handle", 500))
        .Refusal("bbt_townhalldoor_use_townhalldoorring", "aud_xx_door",
                 Clip("anm_townhalldoor_door_xx", "anm_door_hh"));
  }

  void DescribeKiosk() {
    Spot& kiosk =
        AddCloseUp("zz_kiosk", {"get_shard", "get_note", "use_kiosklockpart", "use_flagpatch", "win_kiosk"});

    // A pane falls out the first time the kiosk is looked at.
    const auto glass_fell = [this](const Module&) {
      // A flag that was never saved counts as false, so the first look plays the fall.
      return Entry("opn_mainstreet").fields.Flag("glass").value_or(false);
    };
    // The state after the fall, used on both paths: a later opening gets it from PreOpen, the
    // first one after the clip.
    const Step show_fallen = Sequence({Set("anm_kiosk_shard_static", {prop::visible = true}),
                                       Set("anm_kiosk_shard_down", {prop::visible = false})});
    kiosk.PreOpen = {If(glass_fell, {show_fallen})};
    // The empty list is for a pane that is already down, which PreOpen has dealt with. The flag is
    // set after the clip, so a fall that was cut short is not recorded as seen.
    kiosk.Open = {If(glass_fell, {},
                     {Locked({Sfx("aud_shard_down"), Clip("anm_kiosk_shard_down", "glass_go")}),
                      [this] { Entry("opn_mainstreet").fields.Set("glass", true); }, show_fallen})};

    // The shard is taken without another press. Its sprite has to be enabled in the Zz list before
    // get_shard is performed, since that is the sprite get_shard takes.
    Use("use_flagpatch", kiosk)
        .Play(Sfx("aud_use_flagpatch_mainstreet"), Show("anm_kiosk_use_flag"), Hide("anm_kiosk_shard_static"),
              Clip("anm_kiosk_use_flag", "glass"))
        .Zz(Enable("spr_kiosk_shard"),
            Delete("obj_kiosk_use_flagpatch", "anm_kiosk_shard_static", "anm_kiosk_use_flag"))
        .Then(Perform("get_shard"));
    Take("get_shard", kiosk, "spr_kiosk_shard").Zz(Delete("gfx_kiosk_shard"));
    // The sheet says nothing to read; what it is good for, much later, is being a sheet of paper.
    Take("get_note", kiosk, "spr_kiosk_note").Zz(Delete("gfx_kiosk_note")).Then(Remark("bbt_kiosk_note"));

    // The puzzle is added before the event that starts it, because the Then list below needs its
    // Begin step.
    KioskPuzzle& puzzle = AddPuzzle<KioskPuzzle>(kiosk);
    // The board grows from scale 0 to 1 in 0.3 seconds. The Zz list sets the scale and the input
    // outright, so the end state does not rest on the tween, and Begin comes after it.
    Use("use_kiosklockpart", kiosk)
        .Play(Sfx("aud_use_kiosklockpart_mainstreet"), Show("anm_kiosk_amulet"), Hide("anm_kiosk_xx_door"),
              Clip("anm_kiosk_amulet", "amulet"),
              Tween("obj_kiosk_mmg", Channel::scale_xy, {{0, kLinear, 0, 0}, {0.3, kEaseBoth, 1, 1}}))
        .Zz(Pose("anm_kiosk_amulet", 500), Delete("anm_kiosk_xx_door", "obj_kiosk_use_kiosklockpart"),
            Set("obj_kiosk_mmg", {prop::input = true, prop::scale_x = 1, prop::scale_y = 1}))
        .Then(puzzle.Begin())
        .Refusal("bbt_kiosk_use_kiosklockpart", "aud_xx_window", Clip("anm_kiosk_xx_door", "xx_door"));
  }

  void DescribeCar() {
    Spot& car = AddCloseUp("zz_car", {"get_pieceoffountain23", "get_earring", "use_pen", "win_car"});
    PuzzlePiece(3, car);
    Note(car, "spr_car_note", {Remark("bbt_car_note")});

    // This part alone does not complete inv_pieceoffountain33: the fountain also waits for
    // get_pieceoffountain13 and get_pieceoffountain33.
    Take("get_pieceoffountain23", car, "spr_car_pieceoffountain23")
        .PieceOf("inv_pieceoffountain33")
        .Picture("assets/levels/level1/rm_crater/zz_lake/inv/inv_pieceoffountain33")
        .Zz(Delete("gfx_car_pieceoffountain23"));

    // The search begins with use_pen, and its win enables the earring, so get_earring comes after
    // both. The win is extended further down, once use_pen has been described.
    SmallSearch& search =
        level.Add<SmallSearch>(*this, car, 6, Steps{Sfx("aud_casket_fall"), Clip("anm_car_win", "anm_win")});
    search.PanelAt({410, -40});  // Wholly beside the frame.
    Use("use_pen", car)
        .Play(Sfx("aud_use_pen_mainstreet"), Hide("anm_car_xx"), Show("anm_car_open1"),
              Clip("anm_car_open1", "anm_door_open1"))
        .Zz(Delete("anm_car_xx", "obj_car_use_pen"), Pose("anm_car_open1", 500),
            Set("anm_car_open1", {prop::input = true, prop::pos_z = 0}))
        .Then(search.Begin())
        .Refusal("bbt_car_use_pen", "aud_xx_glovebox", Clip("anm_car_xx", "anm_door_hh"));
    search.win
        .Zz(InputOff("anm_car_open1"), Pose("anm_car_win", 600), InputOn("anm_car_win"),
            Enable("spr_car_earring"))
        .Then(Cue("common/audio/aud_danger1_mus"));

    Take("get_earring", car, "spr_car_earring")
        .Inv(Badge("inv_backpackplus", true))
        .Zz(Delete("gfx_car_earring"));
  }

  void DescribeFountain() {
    Spot& fountain =
        AddCloseUp("zz_fountain", {"clk_wrap_1", "clk_wrap_2", "clk_scoopnet_1", "clk_scoopnet_2",
                                   "get_scoopnet", "get_awl", "use_pieceoffountain33", "use_wrench"});
    // The close-up has a water sound of its own. Open starts it when the parts are already in
    // place; on the visit in which they are put in, the Then list of use_pieceoffountain33 starts
    // it.
    fountain.Open = {IfDone({"use_pieceoffountain33"}, {StartLoop("aud_fountain_zz_env")})};
    // The close-up's loop is stopped before the room's is started, so the two do not overlap.
    fountain.Close = {StopLoop("aud_fountain_zz_env"),
                      IfDone({"use_pieceoffountain33"}, {StartLoop("aud_fountain_rm_env")})};
    PuzzlePiece(2, fountain);

    Click("clk_scoopnet_1", fountain, "obj_fountain_clk_scoopnet_1")
        .Play(Sfx("aud_remove_rocks"), Clip("anm_fountain_clk_1", "stone_one"))
        .Loc(Show("spr_mainstreet_fountain_stone_1", "spr_mainstreet_fountain_stone_2"))
        .Zz(Delete("obj_fountain_clk_scoopnet_1", "anm_fountain_clk_1"),
            InputOn("obj_fountain_clk_scoopnet_2"), Show("anm_fountain_clk_2"));

    Click("clk_scoopnet_2", fountain, "obj_fountain_clk_scoopnet_2")
        .Play(Sfx("aud_remove_rocks"), Clip("anm_fountain_clk_2", "stone_two"))
        .Loc(Delete("spr_mainstreet_fountain_stone_in"),
             Show("spr_mainstreet_fountain_stone_3", "spr_mainstreet_fountain_stone_4",
                  "spr_mainstreet_fountain_stone_5"))
        .Zz(Delete("obj_fountain_clk_scoopnet_2"), Pose("anm_fountain_clk_2", 600),
            Enable("spr_fountain_scoopnet"));

    Take("get_scoopnet", fountain, "spr_fountain_scoopnet")
        .Loc(Delete("spr_mainstreet_fountain_net"))
        .Zz(Delete("gfx_fountain_scoopnet"));

    // The item works only when all three parts have been collected. The movie of the water
    // starting is played once and deleted, and vid_fountain_water_loop1 takes its place until
    // use_wrench brings in vid_fountain_water_loop2.
    Use("use_pieceoffountain33", fountain)
        .Needs({"get_pieceoffountain13", "get_pieceoffountain23", "get_pieceoffountain33"})
        .GateNeeds({"get_pieceoffountain13", "get_pieceoffountain23", "get_pieceoffountain33"})
        .Play(Sfx("aud_use_pieceoffountain33_mainstreet"), Clip("anm_fountain_use_parts", "parts"),
              Show("vid_fountain_water_begin"), Movie("vid_fountain_water_begin"))
        .Loc(Show("spr_mainstreet_fountain_parts"))
        .Zz(Delete("obj_fountain_use_pieceoffountain33", "vid_fountain_water_begin"),
            Pose("anm_fountain_use_parts", 1000), Show("vid_fountain_water_loop1"))
        .Then(StartLoop("aud_fountain_zz_env"), Remark("bbt_fountain_water_flows"))
        .Refusal("bbt_fountain_use_pieceoffountain33", "aud_xx_debris",
                 Clip("anm_fountain_xx_slot", "xx_slot"));

    // Before the parts are in place the right item gets the TooEarly steps, which hide their movie
    // again at the end. Refusal has no fixed remark, because IfDone picks one:
    // bbt_fountain_use_wrench_1 once the water runs, bbt_fountain_use_wrench before. The Zz list
    // turns on vid_fountain_awl, the target of clk_wrap_1.
    Use("use_wrench", fountain)
        .Needs({"use_pieceoffountain33"})
        .TooEarly(Sfx("aud_xx_wrench"), Show("vid_fountain_wrench_xx"), Movie("vid_fountain_wrench_xx"),
                  Remark("bbt_fountain_use_wrench"), Hide("vid_fountain_wrench_xx"))
        .Play(Sfx("aud_use_wrench_mainstreet"), Show("vid_fountain_use_wrench"),
              Hide("vid_fountain_awl_xx", "vid_fountain_water_loop1"), Movie("vid_fountain_use_wrench"))
        .Loc(Show("vid_mainstreet_fountain_water"))
        .Zz(Delete("obj_fountain_use_wrench", "vid_fountain_awl_xx", "vid_fountain_use_wrench"),
            InputOn("vid_fountain_awl"), Hide("vid_fountain_water_loop1"),
            SetAll({"vid_fountain_awl", "vid_fountain_water_loop2"}, {prop::alp = 1, prop::playing = true}))
        .Refusal({}, "aud_xx_metal_glow",
                 IfDone({"use_pieceoffountain33"}, {Remark("bbt_fountain_use_wrench_1")},
                        {Remark("bbt_fountain_use_wrench")}),
                 Meanwhile(Movie("vid_fountain_awl_xx")), Clip("anm_fountain_xx_tube", "xx_tube"));

    // Meanwhile lets the fade-out run alongside the fade-in, so one picture melts into the other
    // in 0.3 seconds. The Zz list then turns on obj_fountain_clk_wrap for the second press.
    Click("clk_wrap_1", fountain, "vid_fountain_awl")
        .Play(Sfx("aud_clk_cloth"), Meanwhile(FadeOut("vid_fountain_awl", 0.3)),
              FadeIn("spr_fountain_wrap", 0.3))
        .Zz(Delete("vid_fountain_awl"), Show("spr_fountain_wrap"), InputOn("obj_fountain_clk_wrap"));

    // The awl's sprite is enabled only here, so both presses on the wrap must come before get_awl.
    Click("clk_wrap_2", fountain, "obj_fountain_clk_wrap")
        .Play(Sfx("aud_clk_rag"), Meanwhile(FadeOut("spr_fountain_wrap", 0.3)),
              FadeIn("spr_fountain_wrap_2", 0.3))
        .Zz(Delete("obj_fountain_clk_wrap", "spr_fountain_wrap"), Show("spr_fountain_wrap_2"),
            Enable("spr_fountain_awl"));

    Take("get_awl", fountain, "spr_fountain_awl").Zz(Delete("gfx_fountain_awl"));
  }

  void DescribeWall() {
    Spot& wall = AddCloseUp("zz_wall", {"clk_ladder"}, {.frame = FrameKind::under_frame});
    Click("clk_ladder", wall, "obj_wall_clk_ladder")
        .Play(Sfx("aud_remove_rocks"), Hide("obj_wall_use_ladder"), Clip("anm_wall_ladder", "ladder"))
        .Zz(Delete("obj_wall_clk_ladder", "obj_wall_use_ladder"), Pose("anm_wall_ladder", 600));
    // The gate does two jobs. Until clk_ladder is done, a press opens the zz_wall close-up, where
    // that event waits; afterwards it goes straight to rm_crater. The check is made at each press,
    // so clk_ladder need not switch the gate over.
    OnPress("grm_mainstreet_crater",
            [this] { IsEventDone("clk_ladder") ? GotoRoom("rm_crater") : subroom().GotoSubRoom("zz_wall"); });
  }
};

}  // namespace

// The class stays in the unnamed namespace, so callers get the street only as a Place.
std::unique_ptr<Place> MakeMainStreet(Level& level) { return std::make_unique<MainStreet>(level); }

}  // namespace qm
