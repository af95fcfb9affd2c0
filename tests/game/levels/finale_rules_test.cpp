// The finale's rules by themselves: the ghost's waves, the web's ropes, what a saved finale may hold and what
// an entry starts.
#include <gmock/gmock.h>

#include <set>

#include "game/levels/level3/mg_finale/finale_rules.h"
#include "game/shared/fields.h"
#include "platform/base/random.h"

namespace qm {
namespace {

using namespace finale;

TEST(FinaleFight, CatchesLightPairsAndAMissPutsTheLastOut) {
  Fight fight;
  EXPECT_EQ(fight.Catch().pair_on, 1);
  EXPECT_EQ(fight.Catch().pair_on, 2);
  // The miss names the pair lit last: two catches lit pairs 1 and 2, so 2 goes out and one catch
  // is left.
  const Landing miss = fight.Miss();
  EXPECT_EQ(miss.pair_off, 2);
  EXPECT_EQ(fight.catches(), 1);
  // One catch is still held here. The new wave has to clear it, or the next miss would put out
  // pair 1 instead of nothing.
  fight.StartWave();
  const Landing at_none = fight.Miss();
  EXPECT_EQ(fight.catches(), 0);
  EXPECT_FALSE(at_none.pair_off || at_none.pair_on);
}

TEST(FinaleFight, FiveCatchesWinAWaveAndThreeWavesTheFight) {
  Fight fight;
  for (int wave = 1; wave <= kWaves; ++wave) {
    // The flight shortens with each wave: 2.4 s, then 1.2 s, then 0.8 s.
    EXPECT_DOUBLE_EQ(FlightTime(wave), 2.4 / wave);
    fight.StartWave();
    for (int catches = 1; catches < kCatchesPerWave; ++catches) EXPECT_FALSE(fight.Catch().wave_won);
    const Landing last = fight.Catch();
    EXPECT_TRUE(last.wave_won);
    EXPECT_EQ(last.fight_won, wave == kWaves);
    // The winning catch itself moves the wave on, with no call of StartWave. After the last wave
    // the number is therefore one past kWaves, which is how a finished fight can be saved as wave
    // 4.
    EXPECT_EQ(fight.wave(), wave + 1);
  }
  EXPECT_TRUE(fight.IsWon());
}

TEST(FinaleFight, TargetsStayInTheGhostsReach) {
  Random random(7);
  std::set<double> xs;
  for (int k = 0; k < 4000; ++k) {
    const Point target = DrawTarget(random);
    ASSERT_GE(target.x, 250);
    ASSERT_LE(target.x, 1000);
    ASSERT_GE(target.y, 200);
    ASSERT_LE(target.y, 500);
    xs.insert(target.x);
  }
  // Compared exactly, so both ends of the range must be drawn themselves and not just approached.
  EXPECT_TRUE(xs.contains(250) && xs.contains(1000));
}

TEST(FinaleWeb, StartOrderShowsEighteenRedRopes) {
  const std::array<bool, kRopes> tangled = Tangled(kStartOrder);
  std::vector<int> green;
  for (int j = 0; j < kRopes; ++j) {
    // Ropes are numbered from 1 but indexed from 0: green rope 2 is tangled.at(1). Seven green and
    // eighteen red make 25.
    if (!tangled.at(j)) green.push_back(j + 1);
  }
  EXPECT_THAT(green, testing::ElementsAre(2, 4, 7, 8, 12, 15, 22));
  EXPECT_FALSE(IsSolved(kStartOrder));
}

// The turns and mirrorings of the two rings, with node 11 in the centre, are solved; a swap of any two
// nodes in any of them tangles the web again.
TEST(FinaleWeb, TheTurnsAndMirrorsOfTheRingsAreSolved) {
  // Each list gives the node on each spot, in spot order. Five turns and five mirrorings make ten,
  // and both rings move together: in a turn node 1 of the first ring keeps step with 6 of the
  // second, in a mirroring with 7.
  const Order solved[] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {5, 4, 3, 2, 1, 6, 10, 9, 8, 7, 11},
                          {1, 5, 4, 3, 2, 7, 6, 10, 9, 8, 11}, {5, 1, 2, 3, 4, 10, 6, 7, 8, 9, 11},
                          {2, 1, 5, 4, 3, 8, 7, 6, 10, 9, 11}, {4, 5, 1, 2, 3, 9, 10, 6, 7, 8, 11},
                          {3, 2, 1, 5, 4, 9, 8, 7, 6, 10, 11}, {3, 4, 5, 1, 2, 8, 9, 10, 6, 7, 11},
                          {2, 3, 4, 5, 1, 7, 8, 9, 10, 6, 11}, {4, 3, 2, 1, 5, 10, 9, 8, 7, 6, 11}};
  const std::set<Order> all(std::begin(solved), std::end(solved));
  for (const Order& order : solved) {
    EXPECT_TRUE(IsSolved(order));
    for (int a = 1; a <= kNodes; ++a) {
      // Starting at a + 1 tries each pair once: 55 swaps for eleven nodes.
      for (int b = a + 1; b <= kNodes; ++b) {
        Order swapped = order;
        Swap(swapped, a, b);
        // A swap that gave another solved order would rightly stay solved. Listed orders differ
        // from each other on at least eight spots, while a swap changes two.
        if (!all.contains(swapped)) {
          EXPECT_FALSE(IsSolved(swapped)) << a << " " << b;
        }
      }
    }
  }
}

TEST(FinaleWeb, CrossingIsStrictlyInsideBothRopes) {
  EXPECT_TRUE(Crosses({0, 0}, {10, 10}, {0, 10}, {10, 0}));
  // Ropes tied to the same node always meet there; if that counted as a crossing, no order could
  // be solved.
  EXPECT_FALSE(Crosses({0, 0}, {10, 10}, {10, 10}, {20, 0}));  // A shared end.
  EXPECT_FALSE(Crosses({0, 0}, {10, 0}, {5, 0}, {5, 10}));     // Touching at one rope's end.
  EXPECT_FALSE(Crosses({0, 0}, {10, 0}, {0, 5}, {10, 5}));     // Parallel.
  // The lines meet at (5, 5), but the first rope stops at (4, 4).
  EXPECT_FALSE(Crosses({0, 0}, {4, 4}, {0, 10}, {10, 0}));     // The lines meet beyond one rope.
}

TEST(FinaleWeb, PressesSelectDeselectAndSwap) {
  Web web;
  EXPECT_EQ(web.Click(3).kind, Press::kSelect);
  EXPECT_EQ(web.selected(), 3);
  EXPECT_EQ(web.Click(3).kind, Press::kDeselect);
  EXPECT_EQ(web.order(), kStartOrder);
  EXPECT_FALSE(web.selected());
  web.Click(3);
  const Pressed swap = web.Click(5);
  EXPECT_EQ(swap.kind, Press::kSwap);
  // The other node is the one selected before, not the one just pressed.
  EXPECT_EQ(swap.other, 3);
  EXPECT_FALSE(web.selected());
  // Click takes a node's number, not its spot: node 3 stood on spot 1 and node 5 on spot 2, and
  // now they have changed places.
  EXPECT_EQ(SpotOf(web.order(), 5), 1);
  EXPECT_EQ(SpotOf(web.order(), 3), 2);
}

TEST(FinaleWeb, FiveSwapsSolveIt) {
  Web web;
  const Order goal{1, 5, 4, 3, 2, 7, 6, 10, 9, 8, 11};
  // Each swap settles one spot for good, because a node still wanted cannot stand on a spot
  // already settled. The swaps are 3 with 1, 7 with 2, 9 with 10, 8 with 9 and 11 with 8.
  for (int spot = 1; spot <= kNodes; ++spot) {
    const int wanted = goal.at(spot - 1);
    const int there = web.order().at(spot - 1);
    if (wanted == there) continue;
    web.Click(there);
    web.Click(wanted);
  }
  EXPECT_EQ(web.order(), goal);
  EXPECT_TRUE(IsSolved(web.order()));
}

TEST(FinaleWeb, RopeHangsFromItsStart) {
  const RopeLay lay = Lay({100, 100}, {100, 40});
  EXPECT_DOUBLE_EQ(lay.x, 100);
  // The ends are 60 apart, and the scale is half that length.
  EXPECT_DOUBLE_EQ(lay.scale_x, 30);
  EXPECT_NEAR(lay.ang, std::acos(0.0), 1e-12);  // Up the screen is a positive turn.
}

// The level is a double so that a record can hold a broken value such as 2.5. The first_enter
// field takes the same value as win.
Fields FightRecord(double level, bool win) {
  Fields record;
  record.Set("first_enter", win);
  record.Set("level", level);
  record.Set("win", win);
  return record;
}

// A game closed between the last catch and the web's fade saved wave 4 with the fight not yet won.
TEST(FinaleSaved, AWavePastTheLastIsTheFightWon) {
  const Fields closed_at_the_end = FightRecord(4, false);
  const SavedFight fight = ReadFight(&closed_at_the_end);
  // Both flags were saved false, so the level alone must raise them.
  EXPECT_TRUE(fight.win);
  EXPECT_TRUE(fight.first_enter);
  EXPECT_EQ(fight.level, 4);
}

TEST(FinaleSaved, UnsoundRecordsStartAfresh) {
  // Levels 1 to 4 are sound, so 0 and 5 lie just outside. The record also claims a win, which must
  // be dropped along with its level.
  for (const double level : {0.0, 5.0, -1.0, 2.5}) {
    const Fields record = FightRecord(level, true);
    const SavedFight fight = ReadFight(&record);
    EXPECT_FALSE(fight.win) << level;
    EXPECT_EQ(fight.level, 1) << level;
  }
  const Fields wave_two = FightRecord(2, false);
  EXPECT_EQ(ReadFight(&wave_two).level, 2);
  EXPECT_EQ(ReadFight(nullptr).level, 1);

  Fields web;
  WriteWeb(web, {.current_list = {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, .win = false});
  // A sound list must come back as saved, or the fallback below would prove nothing.
  EXPECT_EQ(ReadWeb(&web).current_list.at(0), 2);
  // The first list has the right length but holds 1 twice and lacks 2; the second has no repeats
  // but is too short.
  for (const std::vector<int>& list :
       {std::vector<int>{1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}, std::vector<int>{1, 2, 3}}) {
    web.Set("current_list", list);
    EXPECT_EQ(ReadWeb(&web).current_list, kStartOrder);
  }
}

// A game closed while the credits rolled saved the outro seen and the finale to resume in.
TEST(FinaleEntry, EachStageStartsWhatItShould) {
  struct Case {
    Progress progress;
    bool reincarnation;
    Entry then;
  };
  // Each row has one more stage done than the row before, and the furthest stage decides what
  // starts. Until the device is used nothing follows, whether or not the reincarnation has been
  // seen.
  const Case cases[] = {
      {{}, true, Entry::kNothing},
      {{.reincarnation_seen = true}, false, Entry::kNothing},
      {{.reincarnation_seen = true, .device_used = true}, false, Entry::kFight},
      {{.reincarnation_seen = true, .device_used = true, .won = true}, false, Entry::kOutro},
      {{.reincarnation_seen = true, .device_used = true, .won = true, .outro_seen = true},
       false,
       Entry::kCredits},
  };
  for (const Case& c : cases) {
    const EntryPlan plan = PlanEntry(c.progress);
    EXPECT_EQ(plan.reincarnation, c.reincarnation);
    EXPECT_EQ(plan.then, c.then);
  }
}

}  // namespace
}  // namespace qm
