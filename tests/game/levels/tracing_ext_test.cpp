// The crystal's trail under the main street's ice: the maze by itself, and the mini-game played by pointer in
// the story, where its win leaves the untuned detector, and as a replay, with the same presses.
#include <gmock/gmock.h>

#include "game/levels/levelext/mg_tracingext/trail_maze.h"
#include "game/levels/levelext_mini_game.h"
#include "playtest/game/tracingext_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Direction = TrailMaze::Direction;

constexpr Direction D = TrailMaze::kDown, L = TrailMaze::kLeft, U = TrailMaze::kUp, R = TrailMaze::kRight;
// The one way through.
const std::vector<Direction> kWay{U, L, U, R, U, L, D, L, D, L, U, L, U, L};

// Lets the link check ask the far node for the way back. It covers the four values of kDirections.
Direction Opposite(Direction direction) {
  switch (direction) {
    case D:
      return U;
    case U:
      return D;
    case L:
      return R;
    case R:
      return L;
  }
  // No case reaches this return; it only gives the function a value on the path after the switch.
  return D;
}

// Each link is met twice, once from either end, hence the 2 * 57. A link that led one way only
// would fail the check inside the loop. With 11 nodes unlinked, 45 of the 56 can ever be walked
// on.
TEST(TrailMaze, Has57LinksEachStandingAtBothEndsAndElevenNodesWithout) {
  int links = 0;
  int without = 0;
  for (int node = 1; node <= TrailMaze::kNodes; ++node) {
    int own = 0;
    for (const Direction direction : TrailMaze::kDirections) {
      const std::optional<int> next = TrailMaze::Linked(node, direction);
      if (!next) continue;
      ++own;
      ++links;
      EXPECT_EQ(TrailMaze::Linked(*next, Opposite(direction)), node) << node << " to " << *next;
    }
    without += own == 0 ? 1 : 0;
  }
  EXPECT_EQ(links, 2 * 57);
  EXPECT_EQ(without, 11);
  // The first and last nodes pin the grid: eight columns 56 apart and seven rows 55 apart,
  // numbered row by row from the top left. Node 56 therefore lies at 316 + 7 * 56 = 708 across.
  EXPECT_EQ(TrailMaze::X(1), 316);
  EXPECT_EQ(TrailMaze::Y(56), 508);
}

// Slide only lists the nodes a move would pass, in order, and leaves the token where it is, so all
// four calls answer for node 56. Move is what carries the token and closes nodes.
TEST(TrailMaze, SlidesAsFarAsTheLinksAndTheOpenNodesLead) {
  TrailMaze maze;
  EXPECT_THAT(maze.Slide(L), ElementsAre(55, 54, 53, 52, 51, 50, 49));
  EXPECT_THAT(maze.Slide(U), ElementsAre(48, 40));
  EXPECT_THAT(maze.Slide(D), IsEmpty());
  EXPECT_THAT(maze.Slide(R), IsEmpty());

  // Left, up, right, up, left, down ends on node 14, between closed nodes.
  for (const Direction direction : {L, U, R, U, L, D}) maze.Move(direction);
  EXPECT_EQ(maze.token(), 14);
  for (const Direction direction : TrailMaze::kDirections) EXPECT_THAT(maze.Slide(direction), IsEmpty());

  // The first maze is stuck by now, so the way through needs a new one. The assertion before each
  // move also shows that none of the first 13 moves wins early.
  TrailMaze through;
  for (const Direction direction : kWay) {
    ASSERT_FALSE(through.IsWon());
    through.Move(direction);
  }
  EXPECT_TRUE(through.IsWon());
}

// Moving up from 56 slides over 48 to 40. The start, the node passed and the node reached all end
// up closed.
TEST(TrailMaze, IsSavedAsTheTokensNodeAndAFlagForEachNode) {
  TrailMaze maze;
  maze.Move(U);
  Fields saved;
  maze.Save(saved);
  EXPECT_EQ(saved.Int("state", 1, 56), 40);
  const auto read = TrailMaze::FromSaved(saved);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->token(), 40);
  EXPECT_FALSE(read->IsOpen(48));
  EXPECT_TRUE(read->IsOpen(55));
  // One for an open node, nought for a closed one; a save from before, of true and false, reads the same.
  std::vector<int> ones(56, 1);
  // The list counts from nought, so nodes 40, 48 and 56 are at 39, 47 and 55.
  ones[39] = ones[47] = ones[55] = 0;
  EXPECT_EQ(saved.Ints("mas", 0, 1, 56), ones);
  Fields before;
  before.Set("state", 40);
  before.Set("mas", std::vector<bool>(ones.begin(), ones.end()));
  const auto old = TrailMaze::FromSaved(before);
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->IsOpen(48));
  EXPECT_TRUE(old->IsOpen(55));
  EXPECT_EQ(old->token(), 40);

  // Only node 56 is closed here, which makes state 56 the one sound position. Each refusal below
  // breaks one rule: the state lies outside 1 to 56, the token's own node is open, or the list is
  // one flag short.
  std::vector<bool> flags(56, true);
  flags[55] = false;
  const auto unsound = [&](int state, const std::vector<bool>& mas) {
    Fields fields;
    fields.Set("state", state);
    fields.Set("mas", mas);
    return !TrailMaze::FromSaved(fields);
  };
  EXPECT_FALSE(unsound(56, flags));
  EXPECT_TRUE(unsound(0, flags));
  EXPECT_TRUE(unsound(57, flags));
  EXPECT_TRUE(unsound(40, flags)) << "the token stands on a closed node";
  EXPECT_TRUE(unsound(56, std::vector<bool>(55, false)));
}

// Runs every test once in the story and once as a replay. Token, Offered and IsClosed read what
// the scene shows, while State and Mas read what is saved, so the tests can tell the two apart
// during a slide.
class TracingExt : public testing::TestWithParam<Variant> {
 protected:
  // The main street uses what other places give, and the detector is the win's.
  BonusChapterPuzzle player_{"tracingext",
                             "mainstreetext",
                             GetParam(),
                             {"inv_fileext", "inv_crossdiverext", "inv_gearkeyext", "inv_gramophonehornext",
                              "inv_registerkeyext", "inv_adjusteddeviceext", "inv_untuneddetectorext"}};

  Fields& Saved() { return player_.Entry().fields; }
  std::optional<int> State() { return Saved().Int("state", 1, 56); }
  std::optional<std::vector<bool>> Mas() { return Saved().Flags("mas", 56); }
  Point Token() {
    const NodeProps& token = player_.scene().Props(player_.Named("obj_%_dero"));
    return {token.pos_x, token.pos_y};
  }
  std::string ArrowNode(Direction direction) {
    // The direction's number is part of the node's name, so renumbering the enumeration would make
    // the tests look for the wrong arrows.
    return player_.Named(Cat("obj_%_arrows_", static_cast<int>(direction)));
  }
  // The result follows the order of kDirections, not the order of the arrows on screen, and
  // ElementsAre depends on it: left comes before up and right.
  std::vector<Direction> Offered() {
    std::vector<Direction> offered;
    for (const Direction direction : TrailMaze::kDirections)
      if (player_.CanPress(ArrowNode(direction))) offered.push_back(direction);
    return offered;
  }
  bool IsClosed(int node) {
    // Despite the name ending in open, a frame past the first means that the node is closed.
    return player_.scene().Props(player_.Named(Cat("anm_%_way_", node, "_open"))).frame > 0;
  }
  // Do returns once the slide has ended, so State can be read straight after. Tests that look into
  // the middle of a slide use Press and Wait instead.
  void Move(Direction direction) { player_.Do(ArrowNode(direction)); }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, TracingExt, testing::Values(Variant::kStory, Variant::kReplay),
                         [](const auto& test) { return test.param == Variant::kStory ? "Story" : "Replay"; });

TEST_P(TracingExt, AFreshMazeOffersLeftAndUpAndAMoveSlidesOverEveryOpenNode) {
  EXPECT_EQ(Token(), (Point{708, 508}));
  EXPECT_THAT(Offered(), ElementsAre(L, U));
  EXPECT_EQ(State(), 56);

  player_.Press(ArrowNode(L));
  // Seven nodes in 2.352 s make 0.336 s a node. At 2.3 s the token is still moving and the saved
  // state is still 56; the further 0.1 s takes it past the end.
  player_.Wait(2.3);
  EXPECT_FALSE(player_.InputIsFree()) << "the slide over seven nodes takes 2.352 s";
  EXPECT_EQ(State(), 56);
  player_.Wait(0.1);
  player_.Settle();
  EXPECT_EQ(Token(), (Point{316, 508}));
  EXPECT_EQ(State(), 49);
  for (int node = 49; node <= 55; ++node) EXPECT_TRUE(IsClosed(node)) << node;
  EXPECT_FALSE(IsClosed(48));
  EXPECT_FALSE(Mas()->at(54));
  EXPECT_THAT(Offered(), ElementsAre(U));
}

// A game closed mid-slide once kept the slide's closed nodes with the token still on its first node: a board
// that no way leads on from.
TEST_P(TracingExt, AGameClosedMidSlideKeepsTheBoardFromBeforeTheMove) {
  Move(U);
  ASSERT_EQ(State(), 40);
  player_.Press(ArrowNode(L));
  // The slide from 40 to 39 has begun but not ended at 0.2 s, going by 0.336 s a node.
  player_.Wait(0.2);
  player_.Reload();
  EXPECT_EQ(State(), 40);
  EXPECT_TRUE(Mas()->at(38)) << "node 39 is open again";
  EXPECT_EQ(Token(), (Point{708, 398}));
  EXPECT_FALSE(IsClosed(39));
  EXPECT_THAT(Offered(), ElementsAre(L));
  SolveTracingExt(player_);
  EXPECT_TRUE(player_.Entry().done);
}

TEST_P(TracingExt, IsTakenUpAgainAfterLeavingAndAReloadAndAStuckMazeWaitsForTheReset) {
  // Up passes 48 to 40, left reaches 39, and up passes 31 to 23. Node 23 is in the seventh column
  // of the third row, at 316 + 6 * 56 = 652 across.
  for (const Direction direction : {U, L, U}) Move(direction);
  player_.LeaveAndComeBack();
  EXPECT_EQ(State(), 23);
  player_.Reload();
  EXPECT_EQ(Token(), (Point{652, 288}));
  for (const int node : {48, 40, 39, 31, 23}) EXPECT_TRUE(IsClosed(node)) << node;
  EXPECT_THAT(Offered(), ElementsAre(L, R)) << "node 31 below is closed";

  player_.Do("obj_int_button_reset_impl");
  for (const Direction direction : {L, U, R, U, L, D}) Move(direction);
  EXPECT_EQ(State(), 14);
  EXPECT_THAT(Offered(), IsEmpty()) << "stuck";
  player_.Reload();
  EXPECT_THAT(Offered(), IsEmpty());
  // The stuck board survives the reload, so the reset has to work on a board read from the save.
  // It opens node 14 again and closes 56, where the token stands once more.
  player_.Do("obj_int_button_reset_impl");
  EXPECT_EQ(State(), 56);
  EXPECT_TRUE(Mas()->at(13));
  EXPECT_FALSE(IsClosed(14));
  EXPECT_TRUE(IsClosed(56));
  EXPECT_THAT(Offered(), ElementsAre(L, U));

  for (const Direction direction : kWay) Move(direction);
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
  // A replay ends here, because the event and the detector belong to the story's win.
  if (player_.IsReplay()) return;
  EXPECT_TRUE(player_.level().common().IsEventDone("get_untuneddetectorext"));
  EXPECT_THAT(player_.Inventory(), Contains("inv_untuneddetectorext"));
  EXPECT_FALSE(player_.scene().Props("inv_untuneddetectorext").drag);
  player_.Continue();
  EXPECT_EQ(player_.CurrentRoom(), "rm_mainstreetext");
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_THAT(player_.Inventory(), Contains("inv_untuneddetectorext"));
}

// The skip moves the token to node 1, the end of the trail, without walking there. Node 48, closed
// by the move up, is still closed afterwards, so the board is not reset first.
TEST_P(TracingExt, SkipSetsTheTokenOnTheLastNodeAndWins) {
  Move(U);
  player_.Skip();
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_EQ(State(), 1);
  EXPECT_FALSE(Mas()->at(47)) << "the closed nodes stay";
  EXPECT_TRUE(player_.IsBackFromTheWin());
  if (player_.IsReplay()) return;
  EXPECT_THAT(player_.Inventory(), Contains("inv_untuneddetectorext"));
}

}  // namespace
}  // namespace qm
