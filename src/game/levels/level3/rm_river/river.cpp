// The river at dusk, where chapter 3 begins: the crypt in the bank, the cemetery's fence, the bridge, the
// still mill, the reedy bank and the walled-up archway towards the iron zoo.
#include "game/levels/common/story_room.h"
#include "game/levels/level3/gear_hunt.h"
#include "game/levels/level3/places.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kRoom = "rm_river";
// Past the end of any clip: a pose there is the clip's last.
constexpr double kLastFrame = 9999;
// When the fishing line's catch comes out of the water.
constexpr double kHauledOut = 2.2;

// A thing fished out: in its own colours, upright where the line holds it.
Step Lifted(Name node, Point at) {
  return Set(node, {prop::pos_x = at.x, prop::pos_y = at.y, prop::ang = 0, prop::color_r = 1,
                    prop::color_g = 1, prop::color_b = 1, prop::alp = 1});
}

class River : public StoryRoom {
 public:
  explicit River(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    DescribeStart();
    DescribeFence();
    DescribeUnderBridge();
    DescribeWatermill();
    DescribeRiverbank();
    DescribeArchway();
    DescribeDetector();
    PlayGate("win_mill", "ho_mill");
    PlayGate("win_stones", "ho_stones")
        .Loc(OpenExit("grm_river_ironzoo"), Delete("spr_river_archway_stones"),
             Show("spr_river_archway_stones_damage"));
    CollectItem("get_collect_item_3_3");
    MorphItem("get_collect_morph_item_3_1");
  }

  void DescribeStart() {
    first_entry = {Perform("beg_level3"), Cue("common/audio/aud_danger_moment2_mus")};
    each_entry = {Ambience({"aud_river_env"}),
                  IfDone({"use_watermillwheelpart_3_2"}, {StartLoop(kMillLoop)})};
    on_close = {StopLoop(kMillLoop)};

    // What Tamsin brings from the mine: the device base and its part, and Dororu's locket.
    // Arrived, Tamsin says where she is and why, for the chapter opens with no film.
    StoryScene("beg_level3")
        .Inv(Give("inv_elf3"), Give("inv_devisebase"), Give("inv_dororulocket3"), Give("inv_devicebasepart3"),
             Set("inv_devisebase", {prop::drag = false}))
        .Then(Remark("bbt_river_beg_level3"));

    // Until it has been heard, the scream from the crypt takes every press in the room.
    StoryScene("see_cripta", "obj_river_clk_cripta")
        .Play(Set("obj_river_anim", {prop::active = false}),
              CutScene("vid_river_cripta", {"aud_river_creepy", "aud_minerlane_abduction_voc"}),
              Set("obj_river_anim", {prop::active = true}))
        .Loc(Delete("obj_river_clk_cripta"))
        .Then(Remark("bbt_river_see_cripta"), Ambience({"aud_river_env"}),
              Cue("common/audio/aud_danger1_mus"), KeyTaskNext("see_redford", "see_intro3"));
  }

  void DescribeFence() {
    Spot& fence = AddCloseUp("zz_cemeteryfence", {"get_watermillwheelpart_3_1", "use_ironskull22"},
                             {.frame = FrameKind::under_frame, .end = {512, 450}});
    LiftCloseButton(fence);

    Take("get_watermillwheelpart_3_1", fence, "spr_cemeteryfence_watermillwheelpart_3_1")
        .PieceOf("inv_watermillwheelpart_3_2")
        .Loc(Delete("spr_river_cemeteryfence_millpart"))
        .Zz(Delete("gfx_cemeteryfence_watermillwheelpart_3_1"));

    Use("use_ironskull22", fence)
        .Needs({"get_ironskull21", "get_ironskull22", "get_watermillwheelpart_3_1"})
        .Play(Sfx("aud_use_ironskull22_river"), Show("anm_cemeteryfence_scull"),
              Clip("anm_cemeteryfence_scull", "anm_door_scull"),
              Hide("anm_cemeteryfence_scull", "anm_cemeteryfence_door_hh"),
              Show("anm_cemeteryfence_door_open"), Clip("anm_cemeteryfence_door_open", "anm_door_open"))
        .Loc(Show("spr_river_cemeteryfence_open"), Delete("spr_river_cemeteryfence_close"),
             OpenExit("grm_river_cemetery"))
        .Zz(Delete("anm_cemeteryfence_scull", "anm_cemeteryfence_door_hh",
                   "obj_cemeteryfence_use_ironskull22"),
            Show("anm_cemeteryfence_door_open"), Pose("anm_cemeteryfence_door_open", kLastFrame))
        // The remark says the way is open, and takes the place of the one about the locked gate.
        .Then(Remark("bbt_cemeteryfence_use_ironskull22_done"))
        .Refusal("bbt_cemeteryfence_use_ironskull22", "aud_xx_wicket",
                 Clip("anm_cemeteryfence_door_hh", "anm_door_hh"));
  }

  void DescribeUnderBridge() {
    Spot& bridge =
        AddCloseUp("zz_underbridge",
                   {"get_ironskull21", "get_ironskull22", "get_watermillwheelpart_3_2", "get_fishermanbasket",
                    "get_pickaxehead", "use_elf3_1", "use_fishingrod", "use_burner"});
    PuzzlePiece(17, bridge);

    Take("get_ironskull21", bridge, "spr_underbridge_ironskull21")
        .PieceOf("inv_ironskull22")
        .Loc(Delete("spr_river_underbridge_scull_1"))
        .Zz(Delete("gfx_underbridge_ironskull21"));

    // Nib squeezes into the crack where the wheel's paddle has stuck, and comes back with it.
    Use("use_elf3_1", bridge)
        .KeepsItem()
        .On("obj_underbridge_use_elf3")
        .Play(Sfx("aud_use_elf3_river1"), Remove("inv_elf3"), Movie("vid_underbridge_elf"))
        .Zz(Enable("spr_underbridge_watermillwheelpart_3_2"),
            Delete("obj_underbridge_use_elf3", "vid_underbridge_elf"))
        .Then(Show("spr_underbridge_elf"), Give("inv_elf3", "spr_underbridge_elf"),
              Perform("get_watermillwheelpart_3_2"));
    Take("get_watermillwheelpart_3_2", bridge, "spr_underbridge_watermillwheelpart_3_2")
        .PieceOf("inv_watermillwheelpart_3_2")
        .Loc(Delete("spr_river_underbridge_wheel"))
        .Zz(Delete("gfx_underbridge_watermillwheelpart_3_2"));

    // The line brings the basket and the skull up out of the water: as they leave it, the pictures of
    // them under the surface go, and they fly into the bar from where the line has lifted them.
    Use("use_fishingrod", bridge)
        .Play(Sfx("aud_use_fishingrod_river"),
              Together(Movie("vid_underbridge_fishroad"),
                       Sequence({Wait(kHauledOut),
                                 Hide("spr_underbridge_ironskull22", "spr_underbridge_fishermanbasket")})))
        .Zz(Enable("spr_underbridge_ironskull22", "spr_underbridge_fishermanbasket"),
            Delete("obj_underbridge_use_fishingrod", "vid_underbridge_fishroad"))
        .Then(Lifted("spr_underbridge_fishermanbasket", {20, -60}),
              Lifted("spr_underbridge_ironskull22", {-110, -30}), Perform("get_fishermanbasket"),
              Perform("get_ironskull22"));
    Take("get_fishermanbasket", bridge, "spr_underbridge_fishermanbasket")
        .Inv(Set("inv_fishermanbasket", {prop::drag = false}))
        .Loc(Delete("spr_river_underbridge_basket"))
        .Zz(Delete("gfx_underbridge_fishermanbasket"));
    Take("get_ironskull22", bridge, "spr_underbridge_ironskull22")
        .PieceOf("inv_ironskull22")
        .Loc(Delete("spr_river_underbridge_scull_2"))
        .Zz(Delete("gfx_underbridge_ironskull22"));

    // The burner's flame clears the thorns from the old pickaxe head.
    Use("use_burner", bridge)
        .Play(Sfx("aud_use_burner_river"), Hide("anm_underbridge_nuzzle_hh"),
              Show("anm_underbridge_use_burner"), Clip("anm_underbridge_use_burner", "anm_get_nuzzle"))
        .Loc(Show("spr_river_underbridge_brunches_on_3"),
             Delete("spr_river_underbridge_brunches_on_2", "spr_river_underbridge_nozzle"))
        .Zz(Show("anm_underbridge_use_burner"), Pose("anm_underbridge_use_burner", 600),
            Reveal("spr_underbridge_pickaxehead"),
            Delete("obj_underbridge_use_burner", "anm_underbridge_nuzzle_hh"))
        .Then(Perform("get_pickaxehead"))
        .Refusal("bbt_underbridge_use_burner", "aud_xx_metal_stress",
                 Clip("anm_underbridge_nuzzle_hh", "anm_nuzzle_hh"));
    Take("get_pickaxehead", bridge, "spr_underbridge_pickaxehead")
        .Inv(Set("inv_pickaxehead", {prop::drag = false}))
        .Zz(Delete("gfx_underbridge_pickaxehead"));
  }

  void DescribeWatermill() {
    Spot& mill = AddCloseUp("zz_watermill", {"get_step_3_1", "use_watermillwheelpart_3_2"});

    Take("get_step_3_1", mill, "spr_watermill_step_3_1")
        .PieceOf("inv_step_3_2")
        .Loc(Delete("spr_river_mill_mill_obj"))
        .Zz(Delete("gfx_watermill_step_3_1"));

    // Both gaps of the wheel are filled at once, so neither answers with its remark afterwards.
    Use("use_watermillwheelpart_3_2", mill)
        .Item("inv_watermillwheelpart_3_2")
        .On("obj_watermill_use_watermillwheelpart_3_2")
        .Needs({"get_watermillwheelpart_3_2", "get_watermillwheelpart_3_1"})
        .Play(Sfx("aud_use_watermillwheelpart_3_1_river"),
              Show("anm_watermill_detail_2", "anm_watermill_detail_1"),
              Meanwhile(Clip("anm_watermill_detail_1", "detail_1")),
              Clip("anm_watermill_detail_2", "detail_2"))
        .Loc(Enable("gho_river_mill"), Show("vid_river_mill"), Set("vid_river_mill", {prop::playing = true}),
             Delete("spr_river_mill_mill"))
        .Zz(Show("spr_watermill_detail_2", "spr_watermill_detail_1"),
            Delete("anm_watermill_detail_2", "anm_watermill_detail_1",
                   "obj_watermill_use_watermillwheelpart_3_2", "obj_watermill_use_watermillwheelpart_3_1"))
        // The remark says the mill is open, and takes the place of the one about the missing paddles.
        .Then(StartLoop(kMillLoop), Remark("bbt_watermill_use_watermillwheelpart_3_2"))
        .Refusal("bbt_watermill_use_watermillwheelpart_3_1", kWheelCreak, Clip("anm_watermill_xx", "xx"));
    Refuse("obj_watermill_use_watermillwheelpart_3_1", "bbt_watermill_use_watermillwheelpart_3_1",
           kWheelCreak, {Clip("anm_watermill_xx", "xx")});
  }

  void DescribeRiverbank() {
    Spot& bank = AddCloseUp("zz_riverbank",
                            {"get_spit", "get_rope3", "get_step_3_2", "get_pickaxehandle", "use_elf3_2",
                             "use_scissors3", "use_pieceofpipe", "use_chisel3"},
                            {.frame = FrameKind::under_frame});
    PuzzlePiece(21, bank);

    // The rope that lashes the old spit to its post is cut, and is left for the taking.
    Use("use_scissors3", bank)
        .Play(Sfx("aud_use_scissors3_river"), Hide("anm_riverbank_scythe_hh"),
              Show("anm_riverbank_use_scissors"), Clip("anm_riverbank_use_scissors", "anm_scythe_get2"))
        .Loc(Show("spr_river_riverbank_verve_off"), Delete("spr_river_riverbank_verve_on"))
        .Zz(Enable("spr_riverbank_spit"), Reveal("spr_riverbank_rope3"), Show("anm_riverbank_use_scissors"),
            Pose("anm_riverbank_use_scissors", kLastFrame),
            Delete("obj_riverbank_use_scissors3", "anm_riverbank_scythe_hh"))
        .Then(Perform("get_spit"))
        .Refusal("bbt_riverbank_use_scissors3", "aud_xx_wood_rope",
                 Clip("anm_riverbank_scythe_hh", "anm_scythe_hh"));
    Take("get_spit", bank, "spr_riverbank_spit")
        .Loc(Delete("spr_river_riverbank_scythe"))
        .Zz(Delete("gfx_riverbank_spit"));
    Take("get_rope3", bank, "spr_riverbank_rope3")
        .Inv(Badge("inv_hookofgrapplinghook", true), Delete("spr_river_riverbank_verve_off"))
        .Zz(Delete("gfx_riverbank_rope3", "anm_riverbank_use_scissors"));

    // The pipe makes a bridge over to the islet, where Nib digs out the handle.
    const Step pick_xx = Movie("vid_riverbank_pick_xx");
    Use("use_pieceofpipe", bank)
        .Needs({"use_scissors3"})
        .GateNeeds({"use_scissors3"})
        .Play(Sfx("aud_use_pieceofpipe_river"),
              Tween("spr_riverbank_bridge", Channel::alp, {{0, kLinear, 0}, {0.3, kLinear, 1}}))
        .Loc(Show("spr_river_riverbank_bridge"))
        .Zz(Show("spr_riverbank_bridge"), InputOn("obj_riverbank_use_elf3"),
            Delete("obj_riverbank_use_pieceofpipe"))
        .Refusal("bbt_riverbank_use_pieceofpipe", kElfSound, pick_xx);
    Use("use_elf3_2", bank)
        .KeepsItem()
        .On("obj_riverbank_use_elf3")
        .Needs({"use_pieceofpipe"})
        .GateNeeds({"use_pieceofpipe"})
        .Play(Sfx("aud_use_elf3_river"), Remove("inv_elf3"), Hide("vid_riverbank_pick_xx"),
              Show("vid_riverbank_elf"), Movie("vid_riverbank_elf"))
        .Loc(Delete("spr_river_riverbank_kozzle"))
        .Zz(Reveal("spr_riverbank_pickaxehandle"),
            Delete("obj_riverbank_use_elf3", "vid_riverbank_elf", "vid_riverbank_pick_xx"))
        .Then(Show("spr_riverbank_elf"), Give("inv_elf3", "spr_riverbank_elf"), Perform("get_pickaxehandle"))
        .Refusal("bbt_riverbank_use_elf3", kElfSound, pick_xx);
    Take("get_pickaxehandle", bank, "spr_riverbank_pickaxehandle")
        .Inv(Badge("inv_pickaxehead", true))
        .Zz(Delete("gfx_riverbank_pickaxehandle"));

    // The split rock stays split, also after a reload.
    Use("use_chisel3", bank)
        .Play(Sfx("aud_use_chisel3_river"), Hide("anm_riverbank_chisel_hh"), Show("anm_riverbank_use_chisel"),
              Clip("anm_riverbank_use_chisel", "anm_chisel_get"))
        .Zz(Enable("spr_riverbank_step_3_2"), Show("anm_riverbank_use_chisel"),
            Pose("anm_riverbank_use_chisel", kLastFrame),
            Delete("obj_riverbank_use_chisel3", "anm_riverbank_chisel_hh"))
        .Then(Perform("get_step_3_2"))
        .Refusal("bbt_riverbank_use_chisel3", "aud_xx_rock_glow",
                 Clip("anm_riverbank_chisel_hh", "anm_chisel_hh"));
    Take("get_step_3_2", bank, "spr_riverbank_step_3_2")
        .PieceOf("inv_step_3_2")
        .Zz(Delete("gfx_riverbank_step_3_2"));
  }

  void DescribeArchway() {
    Spot& archway = AddCloseUp("zz_archway", {"get_burnerbase", "use_pickaxe"});

    Take("get_burnerbase", archway, "spr_archway_burnerbase")
        .Inv(Set("inv_burnerbase", {prop::drag = false}))
        .Loc(Delete("spr_river_archway_burner"))
        .Zz(Delete("gfx_archway_burnerbase", "spr_archway_burnerbase_sh", "spr_archway_burnerbase_sh_up"));

    // The first blow opens a way in among the stones, and Tamsin goes straight in.
    Use("use_pickaxe", archway)
        .Loc(Enable("gho_river_stones"))
        .Zz(Delete("obj_archway_use_pickaxe"))
        .Then(GoTo("ho_stones"))
        .Refusal("bbt_archway_use_pickaxe", "aud_xx_rock_debris", Show("anm_archway_xx"),
                 Clip("anm_archway_xx", "xx"), Hide("anm_archway_xx"));
  }

  // The mended detector sweeps the near bank and finds a gear buried in the silt.
  void DescribeDetector() { DescribeGearHunt(*this, 1); }

  static constexpr Name kMillLoop = "aud_mill_rm_env";
  static constexpr Name kWheelCreak = "aud_xx_wood_creak_large";
  static constexpr Name kElfSound = "common/audio/level2/aud_xx_metal_glow_short";
};

}  // namespace

std::unique_ptr<Place> MakeRiver(Level& level) { return std::make_unique<River>(level); }

}  // namespace qm
