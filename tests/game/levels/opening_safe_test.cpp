// The safe in the quarters: its track by itself, and the mini-game played by pointer in the story, entered
// from a stand-in for the quarters once its dial and stethoscope are on, and as a replay, with the same
// presses.
#include <gmock/gmock.h>

#include <queue>

#include "game/levels/levelext/mg_openingsafeext/safe_track.h"
#include "game/levels/levelext_mini_game.h"
#include "platform/desktop/renderer.h"
#include "platform/host.h"
#include "playtest/game/openingsafe_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The fewest pushes from the start to each point.
std::vector<int> Distances(const safe::Track& track) {
  // A breadth-first walk over the track. Points count from 1, so slot 0 stays unused, and -1 means
  // not reached yet.
  std::vector<int> distance(safe::kPoints + 1, -1);
  std::queue<int> waiting;
  distance[safe::kStartPoint] = 0;
  waiting.push(safe::kStartPoint);
  while (!waiting.empty()) {
    const int at = waiting.front();
    waiting.pop();
    for (const safe::Direction direction : {safe::kRight, safe::kDown, safe::kLeft, safe::kUp}) {
      const int to = safe::WayFrom(track, at, direction);
      // WayFrom gives 0 where there is no way. A point is taken up the first time it is met, which
      // is by the fewest pushes, and is never queued again, so the walk ends even though the track
      // has loops.
      if (to != 0 && distance[to] < 0) {
        distance[to] = distance[at] + 1;
        waiting.push(to);
      }
    }
  }
  return distance;
}

TEST(SafeTrack, TheDialTurnsRoundAndEveryPointCanBeReached) {
  int turn = safe::kStartTurn;
  std::vector<int> rights(4);
  // Each step stores the new turn both as the running value and in the list. From 5 the right
  // turns give 6, 7, 8 and then 5 again.
  for (int& after : rights) after = turn = safe::Turned(turn, true);
  EXPECT_THAT(rights, ElementsAre(6, 7, 8, 5)) << "a full turn is the start again";
  EXPECT_EQ(safe::Turned(5, false), 4);
  // To the left the turn goes 4, 3, 2 and then 5. The same direction can thus have two numbers: 4
  // and 8 both face up, one turn left or three turns right of the start.
  EXPECT_EQ(safe::Turned(2, false), 5);
  EXPECT_EQ(safe::DirectionOf(6), safe::kDown);
  EXPECT_EQ(safe::DirectionOf(4), safe::kUp);
  EXPECT_EQ(safe::DirectionOf(8), safe::kUp);

  const std::vector<int> story = Distances(safe::StoryTrack());
  EXPECT_EQ(std::ranges::count(story, -1), 1) << "every point but the unused 0 is reached";
  // These three points carry the locks. The fewest pushes from the start are 9 to the first lock,
  // 12 to the third and 15 to the second.
  EXPECT_EQ(story[8], 9);
  EXPECT_EQ(story[23], 12);
  EXPECT_EQ(story[19], 15);
  EXPECT_EQ(std::ranges::count(Distances(safe::ReplayTrack()), -1), 1);

  // From 6 there is no way down, though 15 leads up to it; the replay goes down from 11 to 14.
  EXPECT_EQ(safe::WayFrom(safe::StoryTrack(), 6, safe::kDown), 0);
  EXPECT_EQ(safe::WayFrom(safe::StoryTrack(), 15, safe::kUp), 6);
  EXPECT_EQ(safe::WayFrom(safe::StoryTrack(), 11, safe::kDown), 13);
  EXPECT_EQ(safe::WayFrom(safe::ReplayTrack(), 11, safe::kDown), 14);
  // LockAt turns a point into the number of its lock, with 0 for a point that has none, such as 9.
  EXPECT_THAT((std::vector{safe::LockAt(8), safe::LockAt(19), safe::LockAt(23), safe::LockAt(9)}),
              ElementsAre(1, 2, 3, 0));
}

class OpeningSafe : public testing::TestWithParam<Variant> {
 protected:
  // The body can use player_ although it is declared further down, because members are initialised
  // before a constructor's body runs. The replay needs none of these steps.
  OpeningSafe() {
    if (GetParam() == Variant::kReplay) return;
    // The story's safe is armed first: the piece taken, the dial mounted and the stethoscope on the door.
    player_.Do("spr_openingsafeext_casechip_4_1ext");
    for (const Name item : {"inv_safedialext", "inv_stethoscopeext"})
      player_.level().interface().InventoryItemAdd(item);
    player_.Settle();
    player_.Drag("inv_safedialext", "obj_openingsafeext_use_safedialext");
    player_.Settle();
    player_.Drag("inv_stethoscopeext", "obj_openingsafeext_use_stethoscopeext");
    player_.Settle();
  }

  BonusChapterPuzzle player_{
      "openingsafeext", {"temporarydtquartersext"}, "rm_temporarydtquartersext", GetParam()};

  const safe::Track& Track() const { return player_.IsReplay() ? safe::ReplayTrack() : safe::StoryTrack(); }
  const NodeProps& Props(const std::string& node) { return player_.scene().Props(player_.Named(node)); }
  Point Slider() { return {Props("spr_%_slider").pos_x, Props("spr_%_slider").pos_y}; }
  void Right(int presses = 1) {
    for (int press = 0; press < presses; ++press) player_.Do("obj_%_button_right");
  }
  void Left() { player_.Do("obj_%_button_left"); }
  void Push() { player_.Do("spr_%_button_up"); }
  // A field that is missing or outside 0 to 100 reads as -1, which is no turn and no point, so a
  // check on it fails with a value that can be seen.
  int Saved(Name field) { return player_.Saved().Int(field, 0, 100).value_or(-1); }
  std::vector<int> Locks() { return player_.Saved().Ints("lock", 0, 1, 3).value_or(std::vector<int>{}); }
  // Counts the right turns needed, with 4 added so that the remainder is not negative. Three
  // rights are replaced by one left: facing down and wanting right gives 3, so Left is pressed
  // once. A count of 0 presses nothing.
  void Face(safe::Direction way) {
    const int rights = (way - safe::DirectionOf(Saved("slider_ang")) + 4) % 4;
    if (rights == 3) {
      Left();
    } else {
      Right(rights);
    }
  }
  // Faces each way in turn, and pushes.
  void Go(const std::vector<safe::Direction>& ways) {
    // The turn is read from the save before every push, so each move has to be finished before the
    // next begins.
    for (const safe::Direction way : ways) {
      Face(way);
      Push();
    }
  }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, OpeningSafe, testing::Values(Variant::kStory, Variant::kReplay),
                         [](const auto& test) { return test.param == Variant::kStory ? "Story" : "Replay"; });

using enum safe::Direction;

TEST_P(OpeningSafe, TheButtonsTurnTheSliderAndThePushFollowsTheTrack) {
  EXPECT_EQ(Slider(), (Point{240, 140}));
  EXPECT_EQ(Saved("slider_ang"), 5);
  // Four right turns make a full circle. The saved turn and the slider's angle are back at their
  // start values, while the dial is left at -6.28, which looks the same.
  Right(4);
  EXPECT_EQ(Saved("slider_ang"), 5);
  EXPECT_EQ(Props("spr_%_slider").ang, 0);
  EXPECT_DOUBLE_EQ(Props("spr_%_safe_lock").ang, -6.28) << "the dial keeps its full turn";

  // Facing down at the start there is no way: nothing is held, and the slider only knocks against the stop
  // it faces and settles back, so that the push is seen to have met the way's end.
  Right();
  player_.Press(player_.Named("spr_%_button_up"));
  EXPECT_TRUE(player_.InputIsFree());
  // At 0.08 s the knock is under way: the slider is off its place in the direction it faces, down
  // being larger y. After another 0.3 s it is back, and the saved point has not changed.
  player_.Wait(0.08);
  EXPECT_GT(Slider().y, 140);
  EXPECT_EQ(Slider().x, 240);
  player_.Wait(0.3);
  EXPECT_EQ(Saved("slider_point"), 1);
  EXPECT_EQ(Slider(), (Point{240, 140}));

  // Facing right it slides to 2 in 1.9 s; the point is stored as it arrives.
  Left();
  player_.Press(player_.Named("spr_%_button_up"));
  // Looked at twice: after 1.0 s the slider is between the two points with the input held and
  // point 1 still saved, and after 2.0 s the slide of 1.9 s is over.
  player_.Wait(1.0);
  EXPECT_FALSE(player_.InputIsFree());
  EXPECT_EQ(Saved("slider_point"), 1);
  EXPECT_GT(Slider().x, 240);
  EXPECT_LT(Slider().x, 430);
  player_.Wait(1.0);
  EXPECT_EQ(Slider(), (Point{430, 140}));
  EXPECT_EQ(Saved("slider_point"), 2);
  EXPECT_TRUE(player_.InputIsFree());
}

// Where a way bends between two points, the slider slides along one coordinate and is set on the point.
TEST_P(OpeningSafe, EachPushLeavesTheSliderOnItsPoint) {
  const std::vector<safe::Direction> route = {kRight, kDown, kRight, kUp, kDown, kDown,
                                              kLeft,  kUp,   kLeft,  kUp, kDown, kRight};
  std::vector<int> stops;
  // One push at a time, so that the place is checked at each stop and not just at the end. It must
  // be exactly the point's own position, with no remainder from the slide to add up over the
  // route.
  for (const safe::Direction way : route) {
    Go({way});
    stops.push_back(Saved("slider_point"));
    EXPECT_EQ(Slider(), safe::PointOf(Track(), stops.back()).at) << "on point " << stops.back();
  }
  EXPECT_THAT(stops, ElementsAre(2, 3, 4, 5, 4, 14, 13, 11, 10, 9, 10, 11));
  // The two tracks part at point 11: down leads to 14 in the replay, but to 13 in the story.
  if (player_.IsReplay()) {
    Go({kDown});
    EXPECT_EQ(Saved("slider_point"), 14);
    EXPECT_EQ(Slider(), (Point{552, 420}));
  }
}

TEST_P(OpeningSafe, ALockOpensAsTheSliderReachesItsPointAndIsStoredAfterTheBolt) {
  // Eight pushes lead by 2, 3, 4, 14, 13, 11 and 10 to point 9. The ninth, to the left, reaches
  // point 8 with the first lock, and is made by hand below so that it can be watched.
  Go({kRight, kDown, kRight, kDown, kLeft, kUp, kLeft, kUp});
  ASSERT_EQ(Saved("slider_point"), 9);
  Face(kLeft);
  player_.Press(player_.Named("spr_%_button_up"));
  // By this time the slider is on its point and the lock's closed part has its full turn of -1,
  // but the lock is still saved as shut. A game left at this moment would find it unopened.
  player_.Wait(0.86 + 0.3 + 0.1);
  EXPECT_EQ(Slider().x, 240);
  EXPECT_DOUBLE_EQ(Props("spr_%_lock_closed_in_1").ang, -1);
  EXPECT_THAT(Locks(), ElementsAre(0, 0, 0)) << "not while the bolt slides";
  player_.Settle();
  EXPECT_EQ(Props("spr_%_lock_open_in_1").pos_x, 80);
  EXPECT_THAT(Locks(), ElementsAre(1, 0, 0));
  EXPECT_EQ(Saved("slider_point"), 8);

  // Coming back to an open lock's point is a plain move.
  Go({kRight, kLeft});
  EXPECT_THAT(Locks(), ElementsAre(1, 0, 0));
  // One lock of the three does not win.
  EXPECT_FALSE(player_.Entry().done);
}

TEST_P(OpeningSafe, IsTakenUpAgainAfterLeavingAndARestartAndWon) {
  Go({kRight, kDown, kRight, kDown, kLeft, kUp, kLeft, kUp, kLeft});
  // Turned away from the start's facing so that the angles compared after the restart are not 0.
  // The check on facing below guards this: with 0 a lost angle would pass unnoticed.
  Right();
  // The stethoscope is put down elsewhere, showing the track round it while it is held.
  player_.Hover(player_.Named("obj_%_stethoscope"));
  // The drag is done in separate steps because the track's picture is shown while the button is
  // down and is gone again once it is released.
  player_.ButtonDown();
  player_.Glide(Point{400, 250});
  EXPECT_EQ(Props("obj_%_field").alp, 1);
  EXPECT_TRUE(Props("obj_%_field").croprect_init);
  // The shown piece of the track is cut out round the stethoscope, its left edge 148 to the left.
  // The margin of 2 allows for where on the stethoscope the pointer took hold.
  EXPECT_NEAR(Props("obj_%_field").croprect_x, 400 - 148, 2);
  player_.ButtonUp();
  player_.Settle();
  EXPECT_EQ(Props("obj_%_field").alp, 0);
  const std::vector<int> put = player_.Saved().Ints("pos_xy", 0, 1000, 2).value_or(std::vector<int>{});
  ASSERT_EQ(put.size(), 2U);
  EXPECT_NEAR(put[0], 400, 2);

  player_.Do("grm_%_temporarydtquartersext");
  player_.ComeBack();
  const double facing = safe::AngleOf(Saved("slider_ang"));
  EXPECT_NE(facing, 0);
  player_.Restart();
  player_.Enter();
  // This is point 8, where the first lock was opened. The open lock, the facing of slider and
  // dial, and the place of the stethoscope must all be rebuilt from the save.
  EXPECT_EQ(Slider(), (Point{240, 230}));
  EXPECT_DOUBLE_EQ(Props("spr_%_slider").ang, facing);
  EXPECT_DOUBLE_EQ(Props("spr_%_safe_lock").ang, facing);
  EXPECT_EQ(Props("spr_%_lock_open_in_1").pos_x, 80);
  EXPECT_DOUBLE_EQ(Props("spr_%_lock_closed_in_1").ang, -1);
  EXPECT_NEAR(Props("obj_%_stethoscope").pos_x, 400, 2);
  EXPECT_NEAR(Props("obj_%_stethoscope_dummy").pos_x, 400, 2);

  // The solver takes over from here, with one lock open and the slider away from its start, so it
  // cannot count on a fresh safe.
  SolveOpeningSafe(player_);
  EXPECT_TRUE(player_.Entry().done);
  // The replay goes back after the win. The story stays in the room, where the door is gone, the
  // folder can be taken and the push button no longer answers.
  if (player_.IsReplay()) {
    EXPECT_TRUE(player_.IsBackFromTheWin());
    return;
  }
  // The story's safe stays open.
  EXPECT_EQ(player_.CurrentRoom(), "mg_openingsafeext");
  EXPECT_FALSE(player_.scene().Exists("anm_openingsafeext_door_hh"));
  EXPECT_TRUE(player_.CanPress("spr_openingsafeext_secretfolderext"));
  EXPECT_FALSE(player_.CanPress("spr_openingsafeext_button_up"));
}

// The stethoscope shows the track around it; the middle of its lens, where the player looks, is left clear.
TEST_P(OpeningSafe, TheStethoscopeLeavesTheMiddleOfItsLensClear) {
  // The frame below is drawn and measured in the wide layout, so the scene has to be in it as
  // well.
  ASSERT_TRUE(player_.host().display.QueryWideLayout());
  Renderer renderer(player_.host().assets, static_cast<int>(kWideLayoutWidth),
                    static_cast<int>(kFieldHeight));
  const std::string stethoscope = player_.Named("obj_%_stethoscope_dummy");
  // Outside a drag the track's picture is invisible, so it is made visible here by hand.
  player_.scene().SetSceneProps(player_.Named("obj_%_field"), {prop::alp = 1});
  // Draws the scene twice with nothing changed but the stethoscope's opacity. A pixel that differs
  // between the two is one that the stethoscope covers.
  const auto frame = [&](double shown) {
    player_.scene().SetSceneProps(stethoscope, {prop::alp = shown});
    // The property was changed directly, so the renderer is told to draw the frame anew before it
    // is read.
    renderer.Invalidate();
    renderer.DrawFrame(player_.scene());
    return renderer.ReadFrame();
  };
  const Bitmap with = frame(1);
  const Bitmap without = frame(0);
  const NodeProps& at = Props("obj_%_stethoscope_dummy");
  // Scene positions count from the left edge of the field, which lies centred in the wide frame,
  // so half of the extra width is added. The height needs no such step.
  const int middle_x = static_cast<int>(at.pos_x + ((kWideLayoutWidth - kFieldWidth) / 2));
  const int middle_y = static_cast<int>(at.pos_y);
  int hidden = 0;
  // A square of 17 by 17 pixels round the centre, read row by row from the flat pixel list.
  for (int y = middle_y - 8; y <= middle_y + 8; ++y) {
    for (int x = middle_x - 8; x <= middle_x + 8; ++x) {
      const auto pixel =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(with.width)) + static_cast<std::size_t>(x);
      if (with.pixels.at(pixel) != without.pixels.at(pixel)) ++hidden;
    }
  }
  EXPECT_EQ(hidden, 0) << "pixels of the track under the lens's middle";
}

// Once the stethoscope is on the door, the mark of where it goes is gone, so that nothing is left there to
// take for the stethoscope once it is moved away.
TEST_P(OpeningSafe, NoMarkStaysWhereTheStethoscopeWasPut) {
  player_.Drag(player_.Named("obj_%_stethoscope"), Point{330, 460});
  player_.Settle();
  // Makes sure the stethoscope really left, since otherwise its own picture would be counted as
  // the mark.
  ASSERT_LT(Props("obj_%_stethoscope_dummy").pos_x, 400);
  Renderer renderer(player_.host().assets, static_cast<int>(kWideLayoutWidth),
                    static_cast<int>(kFieldHeight));
  renderer.DrawFrame(player_.scene());
  const Bitmap frame = renderer.ReadFrame();
  // Takes field positions and adds the margin at the left of the wide frame. A position outside
  // the picture throws instead of reading a wrong pixel.
  const auto pixel = [&](int x, int y) {
    return frame.pixels.at((static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width)) +
                           static_cast<std::size_t>(x + ((kWideLayoutWidth - kFieldWidth) / 2)));
  };
  // The bare door just above the place.
  const std::uint32_t door = pixel(540, 290);
  int marked = 0;
  // Every second point of a square centred across on 540, where the stethoscope hangs at first,
  // which makes 51 by 51 samples.
  for (int y = 310; y <= 410; y += 2) {
    for (int x = 490; x <= 590; x += 2) {
      // The three colour channels are compared one by one, and a difference above 40 in one of
      // them is enough. The break keeps a point from being counted more than once, and smaller
      // differences pass as shading of the door.
      for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((pixel(x, y) >> shift) & 0xff) -
                     static_cast<int>((door >> shift) & 0xff)) > 40) {
          ++marked;
          break;
        }
      }
    }
  }
  EXPECT_EQ(marked, 0) << "points of a mark on the door where the stethoscope went";
}

TEST_P(OpeningSafe, IsWonWithTheStethoscopeLeftLyingOnAButton) {
  player_.Drag(player_.Named("obj_%_stethoscope"), player_.PointOn(player_.Named("obj_%_button_right")));
  player_.Settle();
  // Confirms that the button is covered, so the win below starts with a right button that cannot
  // be pressed.
  ASSERT_FALSE(player_.CanPress(player_.Named("obj_%_button_right")));
  SolveOpeningSafe(player_);
  EXPECT_TRUE(player_.Entry().done);
}

TEST_P(OpeningSafe, ResetClosesTheLocksAndSkipOpensTheDoorWhereItStands) {
  Go({kRight, kDown, kRight, kDown, kLeft, kUp, kLeft, kUp, kLeft});
  ASSERT_THAT(Locks(), ElementsAre(1, 0, 0));
  // The slider is on point 8 with one lock open at this moment. Reset has to undo all of it, the
  // pictures as well as the save, and also hangs the stethoscope back at 540.
  player_.Do("obj_int_button_reset_impl");
  EXPECT_THAT(Locks(), ElementsAre(0, 0, 0));
  EXPECT_EQ(Saved("slider_point"), 1);
  EXPECT_EQ(Saved("slider_ang"), 5);
  EXPECT_EQ(Slider(), (Point{240, 140}));
  EXPECT_EQ(Props("spr_%_slider").ang, 0);
  EXPECT_EQ(Props("spr_%_safe_lock").ang, 0);
  EXPECT_EQ(Props("spr_%_lock_open_in_1").pos_x, 0);
  EXPECT_EQ(Props("spr_%_lock_closed_in_1").ang, 0);
  EXPECT_EQ(Props("obj_%_stethoscope").pos_x, 540);

  // One push puts the slider on point 2, so the skip is tried from a place that is neither the
  // start nor a lock.
  Go({kRight});
  player_.Skip();
  // After 0.2 s the door already shows open while the first lock is still drawn shut: the skip
  // does not play the locks first.
  player_.Wait(0.2);
  EXPECT_EQ(Props("anm_%_door_open").alp, 1);
  EXPECT_EQ(Props("spr_%_lock_open_in_1").pos_x, 0) << "the locks are not drawn open";
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
  if (player_.IsReplay()) {
    EXPECT_TRUE(player_.IsBackFromTheWin());
  }
}

TEST_P(OpeningSafe, AnUnsoundSaveStartsAfresh) {
  const auto unsound = [](Fields& saved) {
    // Both fields are unsound: the point is not on the track, and there are two locks where three
    // are needed. The safe starts again from point 1 with every lock shut.
    saved.Set("slider_point", 28);
    saved.Set("lock", std::vector<int>{1, 1});
  };
  unsound(player_.Saved());
  player_.Restart();
  player_.Enter();
  EXPECT_EQ(Saved("slider_point"), 1);
  EXPECT_THAT(Locks(), ElementsAre(0, 0, 0));
  EXPECT_EQ(Slider(), (Point{240, 140}));
  // A turn of 9 lies one full turn past 5 and is taken as 5. The sound point beside it is kept, so
  // this save is put right and not thrown away.
  player_.Saved().Set("slider_ang", 9);
  player_.Saved().Set("slider_point", 4);
  player_.Restart();
  player_.Enter();
  EXPECT_EQ(Saved("slider_ang"), 5) << "a full turn is the start again";
  EXPECT_EQ(Slider(), safe::PointOf(Track(), 4).at);
  EXPECT_THAT(player_.ContentFaults(), IsEmpty());
}

// The quarters stand in bare, with the safe's pictures that the safe changes there.
class OpeningSafeStory : public testing::Test {
 protected:
  void Furnish() {
    Scene& scene = player_.scene();
    for (const Name node :
         {"spr_temporarydtquartersext_safe_runner", "spr_temporarydtquartersext_safe_door_closed",
          "spr_temporarydtquartersext_safe_door_opened", "spr_temporarydtquartersext_safe_book_small",
          "gmg_temporarydtquartersext_openingsafeext"}) {
      // Nodes that exist are left alone, so this can be called again after a restart without
      // making doubles or hiding what the safe has already shown.
      if (scene.Exists(node)) continue;
      scene.CreateSceneNode(node, NodeKind::spr);
      // Made invisible, so that an opacity of 1 seen later must come from the safe.
      scene.SetSceneProps(node, {prop::alp = 0});
    }
  }
  void Bring(Name item) {
    player_.level().interface().InventoryItemAdd(item);
    player_.Settle();
  }
  // The push button stands for the whole puzzle: it can be pressed once both items are on.
  bool CanUse() { return player_.CanPress("spr_openingsafeext_button_up"); }

  BonusChapterPuzzle player_{
      "openingsafeext", {"temporarydtquartersext"}, "rm_temporarydtquartersext", Variant::kStory};
};

TEST_F(OpeningSafeStory, TheDialWaitsForThePieceAndThePuzzleForBothItems) {
  Furnish();
  EXPECT_FALSE(CanUse());
  EXPECT_FALSE(player_.Entry().start) << "no buttons, no stopwatch";
  Bring("inv_safedialext");
  Bring("inv_stethoscopeext");

  // A knock on the door before the stethoscope is on it.
  player_.Do("obj_openingsafeext_use_stethoscopeext");
  EXPECT_NE(player_.scene().Props("txt_int_blackbartext").text, "");
  // The piece still lies in the dial's place, so the dial goes back to the inventory. The same
  // drag works further down, after the piece is taken.
  player_.Drag("inv_safedialext", "obj_openingsafeext_use_safedialext");
  player_.Settle();
  EXPECT_THAT(player_.Inventory(), Contains("inv_safedialext")) << "not before the piece is taken";

  player_.Do("spr_openingsafeext_casechip_4_1ext");
  EXPECT_THAT(player_.Inventory(), Contains("inv_casechip22ext"));
  EXPECT_EQ(player_.scene().Props("txt_inv_casechip22ext_count").text, "1");
  // The stethoscope goes on first here, the reverse of the order in OpeningSafe, so the puzzle
  // must wait for both items whichever comes second.
  player_.Drag("inv_stethoscopeext", "obj_openingsafeext_use_stethoscopeext");
  player_.Settle();
  EXPECT_FALSE(CanUse()) << "the stethoscope alone arms nothing";
  EXPECT_FALSE(player_.Entry().start);
  EXPECT_TRUE(player_.scene().Exists("spr_openingsafeext_buttons_off")) << "and the buttons look dead";

  player_.Drag("inv_safedialext", "obj_openingsafeext_use_safedialext");
  player_.Settle();
  EXPECT_THAT(player_.Inventory(), Not(Contains("inv_safedialext")));
  EXPECT_THAT(player_.Inventory(), Not(Contains("inv_stethoscopeext")));
  // The change reaches the picture of the safe in the quarters while the player is still in front
  // of the safe itself.
  EXPECT_EQ(player_.scene().Props("spr_temporarydtquartersext_safe_runner").alp, 1);
  EXPECT_TRUE(CanUse());
  EXPECT_TRUE(player_.Entry().start) << "the buttons came as the second item went on";
  EXPECT_FALSE(player_.scene().Exists("spr_openingsafeext_buttons_off"));
  EXPECT_TRUE(player_.CanPress("obj_int_button_reset_impl"));

  // After a reload the scene is rebuilt from the saved steps.
  player_.Restart();
  // No item is brought again: the mounted dial and stethoscope, the live buttons and the missing
  // drop place must come from what was saved.
  player_.Enter();
  EXPECT_TRUE(CanUse());
  EXPECT_FALSE(player_.scene().Exists("obj_openingsafeext_use_safedialext"));
  EXPECT_EQ(player_.scene().Props("spr_openingsafeext_safe_lock").alp, 1);
  EXPECT_EQ(player_.scene().Props("obj_openingsafeext_stethoscope_dummy").alp, 1);
  EXPECT_FALSE(player_.scene().Exists("spr_openingsafeext_buttons_off"));
  EXPECT_THAT(player_.ContentFaults(), IsEmpty());
}

TEST_F(OpeningSafeStory, TheOpenSafeGivesThePunchCardAndClosesForGood) {
  Furnish();
  player_.Do("spr_openingsafeext_casechip_4_1ext");
  for (const Name item : {"inv_safedialext", "inv_stethoscopeext", "inv_sealext"}) Bring(item);
  player_.Drag("inv_safedialext", "obj_openingsafeext_use_safedialext");
  player_.Settle();
  player_.Drag("inv_stethoscopeext", "obj_openingsafeext_use_stethoscopeext");
  player_.Settle();
  // Makes the skip ready at once, so that the press on the next line is taken.
  player_.level().interface().ButtonSkipReload(0);
  player_.Press("obj_int_button_skip_button");
  player_.Settle();
  ASSERT_TRUE(player_.Entry().done);
  EXPECT_EQ(player_.CurrentRoom(), "mg_openingsafeext");
  // The quarters are changed at the win, before the player goes back: the closed door is removed
  // and the open one shown.
  EXPECT_FALSE(player_.scene().Exists("spr_temporarydtquartersext_safe_door_closed"));
  EXPECT_EQ(player_.scene().Props("spr_temporarydtquartersext_safe_door_opened").alp, 1);
  EXPECT_FALSE(player_.CanPress("obj_int_button_reset_impl")) << "the buttons went with the win";

  player_.Drag("inv_sealext", "obj_openingsafeext_use_sealext");
  player_.Settle();
  EXPECT_THAT(player_.Inventory(), Contains("inv_sealext")) << "not on the closed folder";
  // Opening the folder does not yet free the punch card. It can be taken after the seal has been
  // put on the open folder.
  player_.Do("spr_openingsafeext_secretfolderext");
  EXPECT_FALSE(player_.scene().Exists("spr_openingsafeext_secretfolderext"));
  EXPECT_FALSE(player_.CanPress("spr_openingsafeext_punchcardext"));

  // A reload shows the folder open, and the seal goes on it.
  player_.Restart();
  player_.Enter();
  Furnish();
  EXPECT_FALSE(player_.scene().Exists("anm_openingsafeext_door_hh"));
  EXPECT_EQ(player_.scene().Props("anm_openingsafeext_stamp").alp, 1);
  Bring("inv_sealext");
  player_.Drag("inv_sealext", "obj_openingsafeext_use_sealext");
  player_.Settle();
  EXPECT_THAT(player_.Inventory(), Not(Contains("inv_sealext")));
  // Taking the card ends the visit: the player is returned to the quarters, and the gate to the
  // safe and the small book are removed, so there is no way back in.
  player_.Do("spr_openingsafeext_punchcardext");
  EXPECT_THAT(player_.Inventory(), Contains("inv_punchcardext"));
  EXPECT_EQ(player_.CurrentRoom(), "rm_temporarydtquartersext");
  EXPECT_FALSE(player_.scene().Exists("gmg_temporarydtquartersext_openingsafeext"));
  EXPECT_FALSE(player_.scene().Exists("spr_temporarydtquartersext_safe_book_small"));
  EXPECT_THAT(player_.ContentFaults(), IsEmpty());
}

}  // namespace
}  // namespace qm
