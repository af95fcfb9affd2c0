// The backyard behind the factory, where the chapter ends: the thrown rider, the miners' big truck and the
// motorbike that takes everyone on to the river.
#include "game/levels/common/dialogue_steps.h"
#include "game/levels/level2/places.h"
#include "game/levels/level2/rm_backyard/motorbike_puzzle.h"
#include "game/shared/common.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using namespace steps;

// Names the room for StoryRoom and is also the target of the tweens, properties and brightness set
// on the whole room below.
constexpr Name kRoom = "rm_backyard";

// A keyframe of the same value on both axes.
Keyframe Both(double time, double value) { return {time, kLinear, value, value}; }

// Describe sets up the whole room from steps named as in Level2Quest. The rider and the bike
// depend on each other: he has the case lock, the bag it opens has his bandage, and once awake he
// gives the handle that leads to the acid and the chain. The acid opens the truck, and the chain
// is the last step on the bike.
class Backyard : public StoryRoom {
 public:
  explicit Backyard(Level& level) : StoryRoom(level, std::string(kRoom)) {}

 private:
  void Describe() override {
    first_entry = {Cue("common/audio/aud_danger1_mus")};
    // The two conditions pick the story up when the room opens with the ammonia or the chain
    // already used. Normally "see_redford" follows from the closing of the close-up and
    // "see_outro2" from "use_chain" itself; without these steps, leaving in between would strand
    // the player.
    on_open = {Perform("see_zoom_kidnap"), IfDone({"use_ammonia"}, {Perform("see_redford")}),
               IfDone({"use_chain"}, {Perform("see_outro2")}), Ambience({"aud_backyard_env"})};

    DescribeZoom();
    DescribeKidnapper();
    DescribeBigTruck();
    DescribeMotorbike();
    DescribeEnding();
    CollectItem("get_collect_item_2_3");
    MorphItem("get_collect_morph_item_2_6");
  }

  // The room leans in on the rider thrown from the bike, with the ways out hidden meanwhile.
  void DescribeZoom() {
    // Both tweens share the times 0, 0.5, 2.0 and 2.4, so shift and zoom move as one and end at 0
    // and 1, the room's resting values. The shift runs meanwhile; the scale, which comes last,
    // holds the scene for the full 2.4 seconds.
    const Steps lean_in{
        Hide("obj_backyard_gates"),
        Meanwhile(Tween(kRoom, Channel::pos_x,
                        {{0, kLinear, 0}, {0.5, kLinear, -60}, {2.0, kLinear, -60}, {2.4, kLinear, 0}})),
        Tween(kRoom, Channel::scale_xy, {Both(0, 1), Both(0.5, 1.12), Both(2.0, 1.14), Both(2.4, 1)})};
    // A skip leaves the zoom where it was: it stops here, and the room stands as it did.
    const Step at_rest = [this] {
      scene.StopTween(kRoom, Channel::scale_xy);
      scene.StopTween(kRoom, Channel::pos_x);
      // Comes after both stops, since a tween still running would write over these values.
      scene.SetSceneProps(kRoom, {prop::pos_x = 0, prop::scale_x = 1, prop::scale_y = 1});
    };
    // The gates hidden by the lean-in are shown again among the Loc steps, next to at_rest, so
    // they come back after a skip as well.
    StoryScene("see_zoom_kidnap")
        .Play(ScriptedScene({"aud_lillyshouse_neighborfulhints", "aud_lillyshouse_neighborfulhints_voc"}, {},
                            lean_in))
        .Loc(Delete("anm_backyard_zoom_kidnap"), at_rest, Show("obj_backyard_gates"))
        .Then(Remark("bbt_backyard_see_zoom_kidnap"));
  }

  // Where the mask rests, slipped half off his face by the fall, as the close-up's scene places it.
  static constexpr double kMaskY = -20.3;

  // The three actions on the rider open one another: the click switches on the bandage's area, the
  // bandage enables the ammonia's, and the ammonia closes the close-up, whose Close steps then
  // start "see_redford".
  void DescribeKidnapper() {
    Spot& kidnapper =
        AddCloseUp("zz_kidnapper", {"get_caselock", "use_ammonia", "use_bandage", "clk_kidnapper"});
    // After the ammonia he comes round as the close-up has zoomed away.
    kidnapper.Close = {IfDone({"use_ammonia"}, {Perform("see_redford")})};

    Take("get_caselock", kidnapper, "spr_kidnapper_caselock").Zz(Delete("gfx_kidnapper_caselock"));

    // Opaque for the first 0.3 seconds, gone at 0.6. The falls below take 0.3 seconds, so hat and
    // mask have finished moving before they begin to fade.
    const std::vector<Keyframe> falls_away{{0, kLinear, 1}, {0.3, kLinear, 1}, {0.6, kLinear, 0}};
    // The mask drops from -20.3 to 479.7. Its fade is the one tween without Meanwhile, so it holds
    // the sequence for 0.6 seconds; otherwise the Zz steps would delete both sprites in mid-fall.
    Click("clk_kidnapper", kidnapper, "obj_kidnapper_clk_kidnapper")
        .Play(Sfx("aud_remove_hat"), Meanwhile(Tween("spr_kidnapper_hat", Channel::alp, falls_away)),
              Meanwhile(Tween("spr_kidnapper_mask", Channel::pos_y,
                              {{0, kLinear, kMaskY}, {0.3, kLinear, kMaskY + 500}})),
              Meanwhile(Tween("spr_kidnapper_hat", Channel::pos_xy,
                              {{0, kLinear, 0, 0}, {0.3, kLinear, 200, 500}})),
              Tween("spr_kidnapper_mask", Channel::alp, falls_away))
        .Loc(Show("spr_backyard_kidnapper_hat"),
             Delete("spr_backyard_kidnapper_hat_1", "spr_backyard_kidnapper_mask"))
        .Zz(InputOn("obj_kidnapper_use_bandage"),
            Delete("obj_kidnapper_clk_kidnapper", "spr_kidnapper_hat", "spr_kidnapper_mask"));

    // The usual figure is hidden while the bandaging clip stands in for it, and the Zz steps swap
    // them back, now with the bandages on. The bandage's area is deleted there, and the one for
    // the ammonia takes its turn.
    Use("use_bandage", kidnapper)
        .Needs({"clk_kidnapper"})
        .GateNeeds({"clk_kidnapper"})
        .Play(Sfx("aud_use_bandage_backyard"), Hide("anm_kidnapper_men"), Show("anm_kidnapper_bandage"),
              Clip("anm_kidnapper_bandage", "bandage"))
        .Loc(Show("spr_backyard_kidnapper_bandage"))
        .Zz(Show("anm_kidnapper_men", "spr_kidnapper_bandage", "spr_kidnapper_bandage2",
                 "spr_kidnapper_bandage3"),
            Enable("obj_kidnapper_use_ammonia"),
            Delete("obj_kidnapper_use_bandage", "anm_kidnapper_bandage", "spr_kidnapper_wound"));

    Use("use_ammonia", kidnapper)
        .Needs({"use_bandage"})
        .Play(Sfx("aud_use_ammonia_backyard"), Hide("anm_kidnapper_men"), Show("anm_kidnapper_ammonia"),
              Clip("anm_kidnapper_ammonia", "ammonia"))
        .Loc(Delete("spr_backyard_kidnapper_body"), Show("spr_backyard_kidnapper_awake"))
        .Zz(Delete("anm_kidnapper_men", "obj_kidnapper_use_ammonia"), Pose("anm_kidnapper_ammonia", 600))
        // The gate has gone with the last of the close-up's events, which closed it already.
        .Then([this] {
          // The name is checked first because the close-up may be closed by now, and a plain call
          // could then shut a different one.
          if (subroom().GetCurrentSubRoom() == "zz_kidnapper") subroom().CloseSubRoom();
        });

    // The second line starts its own lip-sync before the first one's picture is hidden, so the
    // face doesn't vanish between them. The awake and bandaged sprites that the earlier steps left
    // in the room give way here to the standing figure.
    StoryScene("see_redford")
        .HintAt("obj_backyard_redford_characters")
        .Play(HandsOver("anm_backyard_redford_item", "men1", {}),
              Dialogue("redford", Speakers::kOneAtATime,
                       {{"talk", {LipSync("vid_backyard_redford_1", "anm_backyard_redford_talk", "head")}},
                        {"talk",
                         {LipSync("vid_backyard_redford_2", "anm_backyard_redford_talk", "head"),
                          Hide("vid_backyard_redford_1")}},
                        {"item", {Sfx("aud_give_us"), Hide("anm_backyard_redford_talk")}}}))
        .Inv(Give("inv_devicebasepart1"), Give("inv_handle2"))
        .Loc(Hide("spr_backyard_kidnapper_awake", "spr_backyard_kidnapper_bandage"),
             Show("spr_backyard_redford_up"))
        .Then(Remark("bbt_backyard_see_redford"), KeyTaskNext("see_squad2", "see_redford"));
  }

  void DescribeBigTruck() {
    Spot& truck = AddCloseUp("zz_bigtruck", {"use_acid"});
    // The acid clip and the opening clip use two animations, shown in turn. The Loc steps enable
    // "gho_backyard_truck", the way into the "win_truck" game, so it can't be entered before the
    // acid is used.
    Use("use_acid", truck)
        .Play(Sfx("aud_use_acid_backyard"), Hide("anm_bigtruck_xx"), Show("anm_bigtruck_acid"),
              Clip("anm_bigtruck_acid", "acid2"), Hide("anm_bigtruck_acid"), Show("anm_bigtruck_open"),
              Clip("anm_bigtruck_open", "open"))
        .Loc(Show("spr_backyard_bigtruck_open"), Delete("spr_backyard_bigtruck_close"),
             Enable("gho_backyard_truck"))
        .Zz(Delete("anm_bigtruck_xx", "anm_bigtruck_acid", "obj_bigtruck_use_acid"),
            Pose("anm_bigtruck_open", 600))
        .Refusal("bbt_bigtruck_use_acid", "aud_xx_truck", Clip("anm_bigtruck_xx", "xx"));
    // The miners' truck holds the wheel wrench.
    PlayGate("win_truck", "ho_truck");
  }

  // The repair runs in a fixed order: old chain off, old star off, sprocket on, wheel wrench, new
  // chain on. Each step's Zz part switches on the area of the next, so a new step has to be linked
  // in on both sides.
  void DescribeMotorbike() {
    // "clk_chain" and "clk_star" are not in this list, but the listed "use_chain" can't be done
    // before them: it needs the wrench, that needs the sprocket, and the sprocket needs the star.
    Spot& bike = AddCloseUp("zz_motorbike",
                            {"win_motorbike", "get_bandage", "get_hook", "use_chain", "use_caselock",
                             "use_wheelwrench", "use_drivesprocket"},
                            {.frame = FrameKind::under_frame});
    LiftCloseButton(bike);

    MotorbikePuzzle& lock = AddPuzzle<MotorbikePuzzle>(bike);
    // The board grows from 0 to full size in 0.3 seconds. The Zz steps set scale and input
    // outright, so it ends complete without relying on the tween, and only then does Begin start
    // the puzzle.
    Use("use_caselock", bike)
        .Play(Sfx("aud_use_caselock_backyard"), Show("anm_motorbike_use_lock"), Hide("anm_motorbike_bag_xx"),
              Clip("anm_motorbike_use_lock", "anm_bag_hh1"),
              Tween("obj_motorbike_mmg", Channel::scale_xy, {Both(0, 0), Both(0.3, 1)}))
        .Loc(Show("spr_backyard_motorbike_caselock"))
        .Zz(Set("obj_motorbike_mmg", {prop::input = true, prop::scale_x = 1, prop::scale_y = 1}),
            Delete("obj_motorbike_use_caselock", "anm_motorbike_bag_xx"), Pose("anm_motorbike_use_lock", 600))
        .Then(lock.Begin())
        .Refusal("bbt_motorbike_use_caselock", "aud_xx_case", Clip("anm_motorbike_bag_xx", "anm_bag_hh"));

    // The bandage can be taken only after the puzzle's win steps have enabled its sprite; the hook
    // below has no such condition.
    Take("get_bandage", bike, "spr_motorbike_bandage").Zz(Delete("gfx_motorbike_bandage"));
    Take("get_hook", bike, "spr_motorbike_hook")
        .Loc(Delete("spr_backyard_motorbike_hook"))
        .Zz(Delete("gfx_motorbike_hook"));

    Click("clk_chain", bike, "obj_motorbike_clk_chain")
        .Play(Sfx("aud_clk_chain"), Movie("vid_motorbike_old_chain"))
        .Loc(Delete("spr_backyard_motorbike_chain_old"))
        .Zz(InputOn("obj_motorbike_clk_star"), Delete("obj_motorbike_clk_chain", "vid_motorbike_old_chain"));
    Click("clk_star", bike, "obj_motorbike_clk_star")
        .Play(Sfx("aud_clk_star"), Movie("vid_motorbike_old_star"))
        .Loc(Delete("spr_backyard_motorbike_star_old"))
        .Zz(InputOn("obj_motorbike_use_drivesprocket"),
            Delete("obj_motorbike_clk_star", "vid_motorbike_old_star"));

    Use("use_drivesprocket", bike)
        .Needs({"clk_star"})
        .Play(Sfx("aud_use_drivesprocket_backyard"), Show("vid_motorbike_use_star"),
              Movie("vid_motorbike_use_star"))
        .Loc(Show("spr_backyard_motorbike_star"))
        .Zz(Enable("obj_motorbike_use_wheelwrench"), Delete("obj_motorbike_use_drivesprocket"),
            Pose("vid_motorbike_use_star", 19));
    // The nuts fade out while the movie's picture fades in over the same 0.3 seconds, and the
    // movie starts only after that.
    Use("use_wheelwrench", bike)
        .Needs({"use_drivesprocket"})
        .Play(Sfx("aud_use_wheelwrench_backyard"),
              Meanwhile(Tween("spr_motorbike_nuts", Channel::alp, {{0, kLinear, 1}, {0.3, kEaseIn, 0}})),
              Tween("vid_motorbike_use_hex_2", Channel::alp, {{0, kLinear, 0}, {0.3, kEaseIn, 1}}),
              Movie("vid_motorbike_use_hex_2"))
        .Zz(Enable("obj_motorbike_use_chain"), Delete("obj_motorbike_use_wheelwrench", "spr_motorbike_nuts"),
            Pose("vid_motorbike_use_hex_2", 114));
    Use("use_chain", bike)
        .Needs({"use_wheelwrench"})
        .Play(Sfx("aud_use_chain_backyard"), Show("vid_motorbike_use_chain"),
              Movie("vid_motorbike_use_chain"))
        .Loc(Show("spr_backyard_motorbike_chain"), Delete("spr_backyard_motorbike_chain_old"))
        .Zz(Delete("obj_motorbike_use_chain"))
        .Then(Perform("see_outro2"));
  }

  // Chapter 3 begins at the river. The chapter and the room are set together, so that a record stored at
  // any moment from here on resumes where the story goes on.
  void DescribeEnding() {
    // Loading the river has to be asked for before the cut-scene step, which takes up the time the
    // loading needs.
    StoryScene("see_outro2")
        // The river comes out of black once its pictures are ready: they get ready while the outro plays.
        .Play([this] { level.LookAhead("rm_river"); },
              CutScene("vid_backyard_outro", {"aud_backyard_letsgooutro", "aud_backyard_letsgooutro_voc"}))
        .Then(Brightness(kRoom, 1), Remark("bbt_backyard_see_outro2"), [this] {
          // Held by reference: the chapter and room must be written into the profile itself, and
          // before LevelSwitch leaves this level.
          auto& record = profile_data.CurrentSet().common;
          record.chapter = LevelId::level3;
          record.currentroom = "rm_river";
          common().LevelSwitch(LevelId::level3);
        });
  }
};

}  // namespace

std::unique_ptr<Place> MakeBackyard(Level& level) { return std::make_unique<Backyard>(level); }

}  // namespace qm
