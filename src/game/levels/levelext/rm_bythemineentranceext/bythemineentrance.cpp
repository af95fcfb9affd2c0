// By the mine entrance, a winter after the story: a bear that the starstone has maddened guards the road,
// and the Blank's last ward veils the car, the mine's mouth and the fridge dumped by the camp.
#include "game/levels/common/story_room.h"
#include "game/levels/levelext/places.h"
#include "game/rules/hints.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// Names both the place and the scene node that the lean of the first entry moves and scales.
constexpr Name kRoom = "rm_bythemineentranceext";
// The bear as it usually stands. It gives way to kBearRears for the length of a refusal, and both
// nodes are deleted once the bear is asleep.
constexpr Name kBear = "anm_bythemineentranceext_bear";
constexpr Name kBearRears = "anm_bythemineentranceext_bear_xx";
// One name for the start and the stop of the loop: were the two to differ, the sound would run on
// after the room closes.
constexpr Name kBearLoop = "aud_bear_env";
// The detector in the room itself, which plays its clip, fades and is deleted when it is used; the
// one in the bar is a separate node.
constexpr Name kDetector = "anm_bythemineentranceext_detector";
// Shown on the readjusted detector in the bar while it is here to be used.
constexpr Name kDetectorInBar = "anm_readjusteddetectorext";
// Comes into view when the wheel is put on, and plays its clip when the car drives off.
constexpr Name kCar = "anm_bythemineentranceext_dtcarext_car";
// The space is part of the node's name and has to stay.
constexpr Name kMould = "anm_fridgeext_safe part_hh";

// A keyframe for a channel that takes x and y together, such as scale_xy. One value for both keeps
// the proportions: Both(0.5, 1.1) stands for 1.1 across and 1.1 down at half a second.
Keyframe Both(double time, double value) { return {time, kLinear, value, value}; }

// The room is a set of chains, each step of which shows or enables what the next one needs. The
// fish puts the bear to sleep, which opens the way to the hidden-object scene. The detector
// enables three close-ups: the car, whose repair opens the exit to the quarters; the mine's mouth,
// where the boots lead to the rocks and a win there opens the exit to the camp; and the fridge,
// which is cleared in three uses. A node's name therefore often stands in two chains' links, and a
// rename has to reach both.
class ByTheMineEntrance : public StoryRoom {
 public:
  explicit ByTheMineEntrance(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  // Sets out the room's events and close-ups; the steps listed in them run later, as the events
  // happen.
  void Describe() override {
    DescribeStay();
    DescribeBear();
    DescribeWard();
    DescribeCar();
    DescribeMineEntrance();
    DescribeFridge();
    // The jack and the chain lie in the open room and not in a close-up, so their pictures are
    // cleared in Loc alone, with no Zz part.
    Take("get_jackext", here, "spr_bythemineentranceext_jackext")
        .Loc(Delete("gfx_bythemineentranceext_jackext"));
    Take("get_chainext", here, "spr_bythemineentranceext_chainext")
        .Loc(Delete("gfx_bythemineentranceext_chainext"));
    MorphItem("get_collect_morph_item_4_5");
  }

  void DescribeStay() {
    // What starts here has its counterpart in on_close: the bear's loop is stopped there and the
    // picture in the bar is hidden. A new entry that lasts should get its undoing there too.
    each_entry = {Ambience({"aud_bythemineentrance_env"}), StartLoop(kBearLoop),
                  DetectorHeld({Show(kDetectorInBar)})};
    // Sleep and the drive are also performed elsewhere, straight after the fish and as the car's
    // close-up closes. Here they hang on the use being done, so a visit that opens between the use
    // and its scene still comes to the scene.
    on_open = {Perform("see_zombiebear"), IfDone({"use_soporificfishext"}, {Perform("see_bear_asleep")}),
               IfDone({"use_wheelext"}, {Perform("see_car")})};
    on_close = {StopLoop(kBearLoop), DetectorHeld({Hide(kDetectorInBar)})};
  }

  // While the readjusted detector is in the bar and has not been used here.
  static Step DetectorHeld(Steps then) {
    // Two tests, one inside the other: with the detector taken and not yet used `then` runs, while
    // before the taking or after the use nothing does. The list is taken by value, so it can be
    // moved on into the step.
    return IfDone({"get_readjusteddetectorext"}, {Unless({"use_readjusteddetectorext"}, std::move(then))});
  }

  void DescribeBear() {
    // On the first entry the view leans in on the bear, which stares back with starstone eyes.
    const Steps lean_in{
        Meanwhile(Tween(kRoom, Channel::pos_x,
                        {{0, kLinear, 0}, {0.5, kLinear, 60}, {1.6, kLinear, 60}, {2.0, kLinear, 0}})),
        Tween(kRoom, Channel::scale_xy, {Both(0, 1), Both(0.5, 1.1), Both(1.6, 1.12), Both(2.0, 1)})};
    // A skip stops the lean where it is, and the room stands as it did.
    const Step at_rest = [this] {
      // The tweens are stopped before the values are set, since one still running would write over
      // them. After a lean that ran to its end this changes nothing to the eye, as both tweens
      // finish at 2.0 s on the same values, position 0 and scale 1.
      scene.StopTween(kRoom, Channel::scale_xy);
      scene.StopTween(kRoom, Channel::pos_x);
      scene.SetSceneProps(kRoom, {prop::pos_x = 0, prop::scale_x = 1, prop::scale_y = 1});
    };
    // The lean holds x at 60 from 0.5 to 1.6 s while the scale creeps from 1.1 to 1.12, so the
    // view keeps closing in during the stare. As at_rest is a plain step, it can stand in Loc
    // beside the ready-made ones.
    StoryScene("see_zombiebear")
        .Play(ScriptedScene({"aud_see_bear"}, {}, lean_in))
        .Loc(at_rest, Delete("anm_bythemineentranceext_zombiebear"))
        .Then(Remark("bbt_crater_see_zombiebear"), Brightness(kRoom, 1), Cue("common/audio/aud_danger3_mus"),
              KeyTaskNext("opn_lillyhouseext", "see_zombiebear"));
    // The hint sends the player here for the first look at the bear.
    hints().hint["see_zombiebear"] = {.type = HintType::click, .room = name()};

    // The fish goes down in one gulp, and the bear is asleep before the scene is over.
    Use("use_soporificfishext", here)
        .Loc(Delete("obj_bythemineentranceext_use_soporificfishext"))
        .Then(Perform("see_bear_asleep"), Sfx("aud_use_soporificfish_bythemineentrance"))
        .Refusal("bbt_bythemineentranceext_use_soporificfishext", "aud_xx_bear", Show(kBearRears),
                 Hide(kBear), Clip(kBearRears, "bear_xx"), Hide(kBearRears), Pose(kBear, 0));
    // Loc deletes the cut scene's own video along with both bears, so nothing of the waking bear
    // is left for a later visit. The key tasks form a chain: the scene before ends on
    // see_zombiebear and this one goes on from it, so that name has to match in both.
    StoryScene("see_bear_asleep")
        .Play(CutScene("vid_bythemineentranceext_bear_asleep", {"aud_bythemineentrance_sleepybear"}))
        .Loc(Enable("gho_bythemineentranceext_sleepingbearext"), Show("anm_bythemineentranceext_ho"),
             Delete(kBearRears, kBear, "spr_bythemineentranceext_telega",
                    "vid_bythemineentranceext_bear_asleep"))
        .Then(Remark("bbt_bythemineentranceext_see_bear_asleep"),
              Ambience({"common/audio/level2/aud_minerlane_env"}), Brightness(kRoom, 1),
              Cue("common/audio/aud_danger_moment3_mus"), KeyTaskNext("see_zombiebear", "see_bear_asleep"));
    // The gate to this scene is enabled by see_bear_asleep above, so the win can come only after
    // the bear sleeps.
    PlayGate("win_sleepingbearext", "ho_sleepingbearext");
  }

  // The readjusted detector finds the note of the Blank's ward, and the stake cracks: the veils over the car,
  // the mine and the fridge lift.
  void DescribeWard() {
    // The detector fades to 0 in 0.3 s before Loc deletes it, so that it does not vanish at a
    // stroke. The three gates enabled here belong to the close-ups described in the methods below.
    Use("use_readjusteddetectorext", here)
        .Play(Sfx("aud_use_readjusteddetector_bythemineentrance"), Clip(kDetector, "detector"), Wait(0.8),
              Tween(kDetector, Channel::alp, {{0, kLinear, 1}, {0.3, kLinear, 0}}))
        .Loc(Delete("obj_bythemineentranceext_use_readjusteddetectorext",
                    "obj_bythemineentranceext_use_readjusteddetectorext_bbt", kDetector),
             Enable("gzz_bythemineentranceext_dtcarext", "gzz_bythemineentranceext_mineentranceext",
                    "gzz_bythemineentranceext_fridgeext"));
  }

  void DescribeCar() {
    // Kept by reference, because Close is set on it afterwards: set on a copy, it would not reach
    // the room's own close-up.
    Spot& car = AddCloseUp(
        "zz_dtcarext", {"get_crackerext", "get_smallgascanisterext", "use_dtcartrinketext", "use_wheelext"});
    // Once the wheel is on, the car drives off when the close-up closes; only once, since its gate stays
    // while the canister may still lie on the seat.
    car.Close = {IfDone({"use_wheelext"}, {Unless({"see_car"}, {Perform("see_car")})})};

    // A thing taken in a close-up is pictured twice, so two deletions go with it: Loc clears the
    // small picture in the room, and Zz what goes with the thing inside the close-up.
    Take("get_crackerext", car, "spr_dtcarext_crackerext")
        .Loc(Delete("spr_bythemineentranceext_dtcarext_crack"))
        .Zz(Delete("gfx_dtcarext_crackerext"));
    // Its picture is enabled when the remote opens the door, so it cannot be taken from the shut
    // car.
    Take("get_smallgascanisterext", car, "spr_dtcarext_smallgascanisterext")
        .Inv(Badge("inv_brokenlighterext", true))
        .Zz(Delete("gfx_dtcarext_smallgascanisterext"));

    // The remote from the camp still opens the car.
    Use("use_dtcartrinketext", car)
        .Play(Sfx("aud_use_dtcartrinket_bythemineentrance"), Show("anm_dtcarext_pult"),
              Hide("anm_dtcarext_xx_door"), Clip("anm_dtcarext_pult", "pult"), Show("anm_dtcarext_open_door"),
              Hide("anm_dtcarext_pult"), Clip("anm_dtcarext_open_door", "open_door"))
        .Loc(Delete("anm_bythemineentranceext_dtcarext_car_close_door"),
             Show("anm_bythemineentranceext_dtcarext_car_op_door"))
        .Zz(Enable("spr_dtcarext_smallgascanisterext", "obj_dtcarext_use_wheelext"),
            Delete("obj_dtcarext_use_dtcartrinketext", "anm_dtcarext_xx_door", "anm_dtcarext_pult"),
            Pose("anm_dtcarext_open_door", 700))
        .Refusal("bbt_dtcarext_use_dtcartrinketext", "aud_xx_car_door",
                 Clip("anm_dtcarext_xx_door", "xx_door"));
    // Needs the open door: the remote's Zz part enables the place for the wheel, and its Loc part
    // shows the open-doored car that is deleted here in favour of kCar.
    Use("use_wheelext", car)
        .Needs({"use_dtcartrinketext"})
        .Play(Sfx("aud_use_wheel_bythemineentrance"), Clip("anm_dtcarext_helm", "helm"))
        .Loc(Show("spr_bythemineentranceext_dtcarext_helm", kCar),
             Delete("anm_bythemineentranceext_dtcarext_car_op_door"))
        .Zz(Pose("anm_dtcarext_auto", 0), Delete("anm_dtcarext_helm", "obj_dtcarext_use_wheelext"))
        .Then(Cue("common/audio/aud_danger_moment3_mus"));

    // Has to follow the wheel, which is what brings kCar into view for the clip. Loc then removes
    // the car and leaves its tracks, and only with that does the exit open.
    StoryScene("see_car")
        .Play(Locked({Clip(kCar, "car")}))
        .Loc(Delete("obj_bythemineentranceext_dtcarext"), Show("spr_bythemineentranceext_car_tracks"),
             OpenExit("grm_bythemineentranceext_temporarydtquartersext"));
  }

  void DescribeMineEntrance() {
    // The two events do not wait on each other: neither enables anything that the other uses.
    Spot& mine = AddCloseUp("zz_mineentranceext", {"get_alpinistfigurinepiece_4_1ext", "use_spikedbootsext"});
    // In the boots, the way up over the iced rocks begins as the close-up closes.
    mine.Close = {IfDone({"use_spikedbootsext"}, {GoTo("mg_amongrocksext")})};

    Take("get_alpinistfigurinepiece_4_1ext", mine, "spr_mineentranceext_alpinistfigurinepiece_4_1ext")
        .Loc(Delete("spr_bythemineentranceext_mineentranceext_obj"))
        .Zz(Delete("gfx_mineentranceext_alpinistfigurinepiece_4_1ext"));
    // The gate enabled in Loc is a second way into the same game, from the room, for a player who
    // comes back without having won it.
    Use("use_spikedbootsext", mine)
        .Play(Sfx("aud_use_spikedboots_bythemineentrance"), Movie("vid_mineentranceext_use_boots"))
        .Loc(Enable("gmg_bythemineentranceext_amongrocksext"))
        .Zz(Delete("vid_mineentranceext_use_boots", "obj_mineentranceext_use_spikedbootsext"));
    // The exit hangs on the win and not on the boots, so putting them on does not yet open the
    // camp.
    PlayGate("win_amongrocksext", "mg_amongrocksext")
        .Loc(OpenExit("grm_bythemineentranceext_survivalscampext"));
  }

  void DescribeFridge() {
    // The uses follow one another: the solvent enables the place for the handle, the handle the
    // place for the spray, and the spray the dial. The figurine piece comes free with the handle.
    Spot& fridge = AddCloseUp("zz_fridgeext",
                              {"get_repairsymbolext", "get_alpinistfigurinepiece_4_2ext", "get_safedialext",
                               "use_solventext", "use_fridgehandleext", "use_antibacterialsprayext"},
                              {.frame = FrameKind::under_frame, .end = {512, 420}});
    PuzzlePiece(30, fridge);
    // The number in the event's name is that of the puzzle piece above; a change to one has to be
    // made in both.
    When("get_collect2_obj_30", here).Loc(Delete("spr_bythemineentranceext_fridgeext_collect"));

    Take("get_repairsymbolext", fridge, "spr_fridgeext_repairsymbolext")
        .Loc(Delete("spr_bythemineentranceext_fridgeext_repair"))
        .Zz(Delete("gfx_fridgeext_repairsymbolext"));
    Take("get_alpinistfigurinepiece_4_2ext", fridge, "spr_fridgeext_alpinistfigurinepiece_4_2ext")
        .Loc(Delete("spr_bythemineentranceext_fridgeext_amulet"))
        .Zz(Delete("gfx_fridgeext_alpinistfigurinepiece_4_2ext"));
    Take("get_safedialext", fridge, "spr_fridgeext_safedialext")
        .Loc(Delete("spr_bythemineentranceext_fridgeext_safepart"))
        .Zz(Delete("gfx_fridgeext_safedialext"));

    // Shared by the refusals of the solvent and the handle, which both come while the door is
    // shut. Opening it deletes this node, so the spray's refusal moves the mould instead.
    const Step rattle = Clip("anm_fridgeext_door_hh", "anm_door_hh");
    // Play only hides the trash, under the running video; the Zz part deletes it together with the
    // video and the spent place.
    Use("use_solventext", fridge)
        .Play(Sfx("aud_use_solvent_bythemineentrance"), Show("vid_fridgeext_use_solvent"),
              Hide("spr_fridgeext_thrash"), Movie("vid_fridgeext_use_solvent"))
        .Loc(Delete("spr_bythemineentranceext_fridgeext_trash"))
        .Zz(Enable("obj_fridgeext_use_fridgehandleext"),
            Delete("obj_fridgeext_use_solventext", "spr_fridgeext_thrash", "vid_fridgeext_use_solvent"))
        .Refusal("bbt_fridgeext_use_solventext", "aud_xx_fridge", rattle);
    // The opened door is a node of its own, shown before the shut one is hidden, so that the
    // fridge is not left without a door between them.
    Use("use_fridgehandleext", fridge)
        .Needs({"use_solventext"})
        .GateNeeds({"use_solventext"})
        .Play(Sfx("aud_use_fridgehandle_bythemineentrance"), Show("anm_fridgeext_door_open"),
              Hide("anm_fridgeext_door_hh"), Clip("anm_fridgeext_door_open", "anm_door_open"))
        .Loc(Delete("spr_bythemineentranceext_fridgeext_close"),
             Show("spr_bythemineentranceext_fridgeext_open"))
        .Zz(Enable("spr_fridgeext_alpinistfigurinepiece_4_2ext", "obj_fridgeext_use_antibacterialsprayext"),
            Delete("obj_fridgeext_use_fridgehandleext", "anm_fridgeext_door_hh"),
            Pose("anm_fridgeext_door_open", 800))
        .Refusal("bbt_fridgeext_use_fridgehandleext", "aud_xx_fridge", rattle);
    // The mould is hidden as the spray starts and deleted in Zz, which also enables the dial
    // behind it.
    Use("use_antibacterialsprayext", fridge)
        .Needs({"use_fridgehandleext"})
        .GateNeeds({"use_fridgehandleext"})
        .Play(Sfx("aud_use_antibacterialspray_bythemineentrance"), Show("anm_fridgeext_spray"), Hide(kMould),
              Clip("anm_fridgeext_spray", "anm_spray"))
        .Loc(Delete("spr_bythemineentranceext_fridgeext_jija"))
        .Zz(Enable("spr_fridgeext_safedialext"), Delete("obj_fridgeext_use_antibacterialsprayext", kMould),
            Pose("anm_fridgeext_spray", 700))
        .Refusal("bbt_fridgeext_use_antibacterialsprayext", "aud_xx_organic",
                 Clip(kMould, "anm_safe part_hh"));
  }
};

}  // namespace

// Takes no Variant, unlike the makers of the mini-games: the room has a single form.
std::unique_ptr<Place> MakeByTheMineEntrance(Level& level) {
  return std::make_unique<ByTheMineEntrance>(level);
}

}  // namespace qm
