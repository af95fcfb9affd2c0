/*
 * Drives the scene's clock by hand and checks when timers, tweens, clips and videos move nodes and
 * call back. A test builds nodes, starts things that take time and calls Tick, while the callbacks
 * add lines to the fixture's journal. Reading the journal empties it, so one comparison shows
 * which callbacks ran since the last reading and in what order. A single step may span several
 * ends, because what falls due within it still runs by due time.
 */
#include "platform/scene/scene_fixture.h"

namespace qm {
namespace {

using enum NodeKind;

class TimeTest : public SceneTest {
 protected:
  // The timer counts down from `seconds` and calls `end` at zero. Arming a name in use replaces
  // the old timer, which the tests that loop rely on.
  void Arm(const std::string& name, double seconds, Callback end, Name parent = LevelContentRoot) {
    Add(timer, name, {prop::time = seconds, prop::playing = true, prop::endtrig = std::move(end)}, parent);
  }
  double LidX() { return scene.Props("box_lid").pos_x; }
};

TEST_F(TimeTest, ASegmentTakesTheCurveOfItsEndKeyAndEndsExactly) {
  Add(obj, "a");
  // The shares are the curves at t = 0.25: t, t², 1-(1-t)² and 3t²-2t³. The first key's kEaseIn
  // has no effect, or linear would not give 0.25.
  for (const auto& [curve, share] :
       {std::pair{kLinear, 0.25}, {kEaseIn, 0.0625}, {kEaseOut, 0.4375}, {kEaseBoth, 0.15625}}) {
    scene.TweenProperty("a", Channel::pos_xy, {{0, kEaseIn, 0, 0.7}, {1, curve, 1, 0.1}});
    EXPECT_EQ(scene.Props("a").pos_y, 0.7);
    scene.Tick(250ms);
    EXPECT_DOUBLE_EQ(scene.Props("a").pos_x, share);
    // 250 + 777 ms oversteps the one-second end. The check is exact because 0.7 + (0.1 - 0.7) in
    // doubles can miss 0.1, so the end has to be the key's own value.
    scene.Tick(777ms);
    EXPECT_EQ(scene.Props("a").pos_y, 0.1);
  }
}

TEST_F(TimeTest, EndsRunByDueTimeThenAnimationsThenStartOrder) {
  Add(Box("box"));
  Arm("late", 1.1, Note("late timer"));
  Arm("tied", 1, Note("tied timer"));
  scene.PlayClip("box", "open", Note("clip"));
  Fade("box", 1, Note("tween"));
  // At 0.5 s the lid would be at x 60, yet the callback reads 110: the poses for the whole step
  // are set before the first callback runs.
  Arm("early", 0.5, [this] { journal.emplace_back(LidX() == 110 ? "early timer" : "before the last pose"); });
  EXPECT_TRUE(scene.IsAnimating());
  // Three ends tie at 1 s. The clip and the tween go first, as started, and the timer follows
  // although it was armed before them.
  EXPECT_EQ(Tick(2s), (Lines{"early timer", "clip", "tween", "tied timer", "late timer"}));
  EXPECT_FALSE(scene.IsAnimating());
}

// `first` fires at 0.5 s and must silence three ends due at 1 s in the same step, so what is due
// has to be checked again after each callback. It destroys the box, whose child `shot` goes too,
// or stops all three, or restarts them to end later.
TEST_F(TimeTest, AnEarlierCallbackCancelsWhatFellDueInTheSameTick) {
  const std::vector<Callback> cancellations{[&] { scene.DestroySceneNode("box"); },
                                            [&] {
                                              scene.StopTween("box", Channel::alp);
                                              scene.StopClip("box");
                                              scene.SetSceneProps("shot", {prop::playing = false});
                                            },
                                            [&] {
                                              Fade("box", 9, {});
                                              scene.PlayClip("box", "open");
                                              scene.SetSceneProps("shot", {prop::time = 9});
                                            }};
  for (const Callback& cancel : cancellations) {
    Add(Box("box"));
    Fade("box", 1, Note("tween"));
    scene.PlayClip("box", "open", Note("clip"));
    Arm("shot", 1, Note("timer"), "box");
    Arm("first", 0.5, cancel);
    EXPECT_EQ(Tick(1s), Lines{});
  }
}

TEST_F(TimeTest, WhatTakesNoTimeOrCannotStartCallsBackOnTheNextTick) {
  Add(Box("box"));
  // Even a tween of zero seconds never calls back from inside the call that starts it. One started
  // by a callback waits for the tick after, so a chain of them cannot spin within one tick.
  Fade("box", 0, [this] { Fade("box", 0, Note("chained")); });
  Fade("gone", 5, Note("tween"));
  scene.PlayMovie("gone", Note("movie"));
  scene.PlayClip("box", "shut", Note("clip"));
  scene.FlyItemCommand({.obj_name = "gone", .end_trig = Note("flight")});
  EXPECT_EQ(Noted(), Lines{});
  EXPECT_EQ(Tick(1ms), (Lines{"tween", "movie", "clip", "flight"}));
  EXPECT_EQ(Tick(1ms), Lines{"chained"});
  // Three calls name `gone`, but it is reported once.
  EXPECT_EQ(diagnostics.ContentFaults(), (Lines{"missing node: gone", "missing clip: box shut"}));
}

TEST_F(TimeTest, AHandlerThatThrowsIsReportedAndTheRestRun) {
  const auto faults =
      bus.BusSubscribe<ScriptFaultEvent>([this](const auto& e) { journal.push_back(e.error); });
  // Both timers fall due together; the exception is caught and published with its text, and does
  // not cost `b` its turn.
  Arm("a", 1, [] { throw std::runtime_error("broken"); });
  Arm("b", 1, Note("b"));
  EXPECT_EQ(Tick(1s), (Lines{"broken", "b"}));
}

TEST_F(TimeTest, OffScreenWhatEndsRunsOnAndLoopsRest) {
  // AddNodes alone gives a node no parent, so all three boxes are off screen, and this one is
  // hidden and inactive as well.
  scene.AddNodes(Box("box", {prop::visible = false, prop::active = false}));
  scene.AddNodes(Box("fan", {prop::animfunc = "spin", prop::playing = true, prop::pos_x = 5}));
  scene.AddNodes(Box("intro", {prop::playing = true, prop::endtrig = Note("intro")}));
  scene.TweenProperty("fan", Channel::pos_x, {{0}, {2, kLinear, 20}}, Note("loop"),
                      {.loop = true, .offset = true});
  scene.PlayClip("box", "open", Note("clip"));
  Fade("box", 1, Note("tween"));
  Arm("shot", 1, Note("timer"), "box");
  // The clip, tween and timer started by calls still end on time. `intro`, started by its playing
  // property, has not called back after the same second.
  EXPECT_EQ(Tick(1s), (Lines{"clip", "tween", "timer"}));
  EXPECT_EQ(scene.Props("fan_lid").ang, 0);

  scene.SetNodeParent("fan", HudRoot);
  scene.SetNodeParent("intro", HudRoot);
  // The loop passes its end at 2 s without calling back.
  EXPECT_EQ(Tick(2500ms), Lines{"intro"});
  scene.SetSceneProps(HudRoot, {prop::active = false});
  // With the first second not counted, 2.5 s is 0.5 s into the second round: a quarter of 20,
  // added to the starting x of 5.
  EXPECT_EQ(scene.Props("fan").pos_x, 10);
  scene.Tick(1s);
  // The spin also stands at 0.5 s, a quarter of its 4. Another second of running would have made
  // it 3.
  EXPECT_EQ(scene.Props("fan_lid").ang, 1);
}

TEST_F(TimeTest, ATimerReadsItsTimeAndCarriesItsOvershoot) {
  Arm("beat", 1, [this] {
    EXPECT_EQ(scene.Props("beat").time, 0);
    EXPECT_FALSE(scene.Props("beat").playing);
    journal.emplace_back("beat");
    // Rearming here counts from the moment the timer was due, not from the end of the step: of
    // 1250 ms, 250 are already spent and 0.75 s remain.
    scene.SetSceneProps("beat", {prop::playing = true, prop::time = 1});
  });
  Add(timer, "watch", {prop::time = 5, prop::infinite = true, prop::playing = true});
  EXPECT_EQ(Tick(1250ms), Lines{"beat"});
  scene.SetSceneProps("beat", {prop::active = false});
  EXPECT_EQ(Tick(3s), Lines{});
  scene.SetSceneProps("beat", {prop::active = true});
  scene.Tick(250ms);
  // The 3 s spent inactive do not count, so 0.75 - 0.25 is left.
  EXPECT_EQ(scene.Props("beat").time, 0.5);
  // An infinite timer counts up: 5 + 1.25 + 3 + 0.25.
  EXPECT_EQ(scene.Props("watch").time, 9.5);
}

TEST_F(TimeTest, AFreezeHoldsTheLevelExceptTweensStartedInIt) {
  const std::vector<std::function<void(bool)>> holds{
      [&](bool held) { scene.FreezeLevel(held); },
      [&](bool held) { scene.SetSceneProps(LevelRoot, {prop::active = !held}); }};
  Add(Box("box"));
  for (const auto& hold : holds) {
    Fade("box", 1, Note("tween"));
    scene.PlayClip("box", "open", Note("clip"));
    Arm("shot", 1, Note("timer"));
    Arm("hud", 1, Note("hud"), HudRoot);
    hold(true);
    // Holds are not counted: two are undone by a single release.
    hold(true);
    Fade("box_lid", 1, Note("started frozen"));
    // Both are due at 1 s, and a tween goes before a timer. The HUD is outside the level, so its
    // timer runs on.
    EXPECT_EQ(Tick(5s), (Lines{"started frozen", "hud"}));
    hold(false);
    // None of the 5 s was charged to what was held, so each still needs its full second.
    EXPECT_EQ(Tick(1s), (Lines{"tween", "clip", "timer"}));
  }
}

TEST_F(TimeTest, FrameSeeksAndPlayingStartsFromAFrameJustWritten) {
  Add(Box("box", {prop::endtrig = Note("end")}));
  // The frame is clamped to the clip's last, 30 for one second. Seeking poses the lid but neither
  // plays nor calls the end handler.
  scene.SetSceneProps("box", {prop::frame = 600});
  EXPECT_EQ(LidX(), 110);
  EXPECT_EQ(scene.Props("box").frame, 30);
  scene.Tick(1s);
  // Playing from the last frame starts over at the first.
  scene.SetSceneProps("box", {prop::playing = true});
  EXPECT_EQ(LidX(), 10);

  // A frame written in the same call is kept as the start, though it is listed after `playing`: 15
  // of 30 puts the lid at 10 + 50.
  scene.SetSceneProps("box", {prop::playing = true, prop::frame = 15, prop::animfunc = "open"});
  EXPECT_EQ(LidX(), 60);
  EXPECT_EQ(Tick(500ms), Lines{"end"});
  EXPECT_FALSE(scene.Props("box").playing);

  // A callback given to PlayClip stands in for the node's endtrig during that play only.
  scene.PlayClip("box", "open", Note("own end"));
  EXPECT_EQ(Tick(1s), Lines{"own end"});
  scene.PlayClip("box", "open");
  EXPECT_EQ(Tick(1s), Lines{"end"});
}

TEST_F(TimeTest, TracksLetGoOfWhatLeavesAndTakeWhatIsTagged) {
  NodeDescription box = Box("box");
  box.clips[0].tagged_tracks = {
      {.tag = "lips", .channel = TrackChannel::pos, .keys = {{0, 1, 2}, {1, 3, 4}}}};
  Add(box);
  // The tag, not the name, ties `mouth` to the track, and it takes the pose at time 0 on joining,
  // with no clip playing.
  Add(obj, "mouth", {prop::anim_tag = "lips"}, "box");
  EXPECT_EQ(scene.GetNodePosition("mouth"), (Point{1, 2}));
  scene.PlayClip("box", "open");
  // Once outside the box the lid is no longer moved by its clip and stays at 10.
  scene.SetNodeParent("box_lid", HudRoot);
  scene.Tick(1s);
  EXPECT_EQ(scene.GetNodePosition("mouth"), (Point{3, 4}));
  EXPECT_EQ(LidX(), 10);
}

TEST_F(TimeTest, AVideoPausesAndNeverLeavesASubtitleBehind) {
  const auto subtitles = bus.BusSubscribe<SubtitleCommand>(
      [this](const auto& command) { journal.push_back(command.show ? command.text_id : "hide"); });
  // The cue would last until 9 s but the film ends at 3 s, so the subtitle must be hidden then,
  // before the end callback.
  Add({.kind = video, .name = "film", .clips = {{.length = 3}}, .cues = {{1, 9, "hello"}}});
  scene.PlayMovie("film", Note("end"));
  EXPECT_EQ(Tick(1s), Lines{"hello"});
  scene.PauseMovie("film", true);
  EXPECT_EQ(Tick(9s), Lines{});
  scene.PauseMovie("film", false);
  EXPECT_EQ(Tick(2s), (Lines{"hide", "end"}));

  scene.PlayMovie("film", Note("end"));
  EXPECT_EQ(Tick(1s), Lines{"hello"});
  scene.DestroySceneNode("film");
  // Destroying the film hides its subtitle and drops its end callback.
  EXPECT_EQ(Tick(9s), Lines{"hide"});
}

// A window sleeps for as long as this says, so an answer too late would be a timer missed.
TEST_F(TimeTest, NextChangeSaysHowLongTheSceneStaysAsItIs) {
  EXPECT_EQ(scene.NextChange(), std::nullopt);
  Arm("shot", 2, Note("timer"));
  Add(timer, "watch", {prop::infinite = true, prop::playing = true});
  // Both keys hold the value 1, so nothing changes until the tween ends at 3 s. The endless
  // `watch` does not count as a change either.
  scene.TweenProperty("shot", Channel::alp, {{0, kLinear, 1}, {3, kLinear, 1}}, Note("delay"));
  scene.Tick(500ms);
  EXPECT_EQ(scene.NextChange(), 1500ms);
  scene.FreezeLevel(true);
  EXPECT_EQ(scene.NextChange(), std::nullopt);
  scene.FreezeLevel(false);
  EXPECT_EQ(Tick(1500ms), Lines{"timer"});
  EXPECT_EQ(scene.NextChange(), 1s) << "the delay's end";

  // Each of these changes the picture continuously, so the answer is zero: draw again at once.
  const std::vector<std::function<void()>> movers{
      [&] { Fade("shot", 1, {}); },
      [&] {
        Add(Box("fan", {prop::animfunc = "spin", prop::playing = true}));
      },
      [&] { Add(Box("box")), scene.PlayClip("box", "open"); },
      [&] { Add(partsys, "sparks", {prop::res = "burst"}); },
      [&] {
        scene.TweenProperty("shot", Channel::pos_x, {{0}, {2, kLinear, 20}}, {}, {.loop = true});
      },
  };
  for (const auto& move : movers) {
    move();
    EXPECT_EQ(scene.NextChange(), Duration::zero()) << &move - movers.data();
    scene.Tick(5s);
    scene.Tick(5s);
    // Loops never end by themselves, so the fan and the looping tween are removed by hand; ten
    // seconds outlast the rest.
    scene.DestroySceneNode("fan");
    scene.StopTween("shot", Channel::pos_x);
    EXPECT_EQ(scene.NextChange(), std::nullopt) << "all has come to rest " << &move - movers.data();
  }

  // A loop that is not seen moves nothing.
  Add(Box("fan", {prop::animfunc = "spin", prop::playing = true, prop::visible = false}));
  EXPECT_EQ(scene.NextChange(), std::nullopt);
  Add(textedit, "entry");
  // The default of 1 s makes a missing answer fail the upper bound below.
  const std::optional<Duration> blink = scene.NextChange();
  EXPECT_GT(blink.value_or(1s), Duration::zero()) << "the caret's blink";
  EXPECT_LE(blink.value_or(1s), 530ms);
}

}  // namespace
}  // namespace qm
