/*
 * Reads the lamps and the hand from the scene into a Dial, searches breadth first for the fewest
 * presses that solve it, and plays them in order. The search and the game must agree on where each
 * press leaves the hand, since the dial is not read again between presses.
 */
#include "playtest/game/oldclock_solver.h"

#include <cmath>
#include <deque>
#include <map>

#include "game/levels/level3/mg_oldclock/clock_dial.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

using oldclock::Dial;

struct Press {
  Name button;
  oldclock::Button moves;
};
constexpr Press kPresses[] = {{"button_3_left", oldclock::kThreeLeft},
                              {"button_2_right", oldclock::kTwoRight}};

Dial ReadDial(GamePlayer& player, const std::string& prefix) {
  std::vector<int> lamps;
  for (int lamp = 1; lamp <= oldclock::kLamps; ++lamp)
    lamps.push_back(player.scene().Props(Cat("spr_", prefix, "circle_", lamp)).alp > 0.5 ? 1 : 0);
  const double ang = player.scene().Props(Cat("obj_", prefix, "arrow")).ang;
  // Takes the position whose angle is nearest to the drawn one, so small rounding in the angle
  // does no harm. On a tie the lower position stays.
  int hand = 1;
  for (int position = 2; position <= oldclock::kLamps; ++position) {
    if (std::abs(oldclock::AngleOf(position) - ang) < std::abs(oldclock::AngleOf(hand) - ang))
      hand = position;
  }
  const std::optional<Dial> dial = Dial::From(lamps, hand);
  if (!dial) throw PlayFailure("The dial shows no state of the clock");
  return *dial;
}

// A dial as one number, for the search.
int Key(const Dial& dial) {
  // Each lamp shifts the key by one bit. With nine lamps, hand 3 and all lit gives 3 * 512 + 511 =
  // 2047. The lamp count is fixed, so two different dials never share a key.
  int key = dial.Hand();
  for (const int lamp : dial.Lamps()) key = key * 2 + lamp;
  return key;
}

// The buttons to press, in turn, from `start` to all lamps lit.
std::vector<const Press*> ShortestWin(const Dial& start) {
  // Maps each key to the key before it and the press that led here. The start's null press ends
  // the walk back below.
  std::map<int, std::pair<int, const Press*>> came_from{{Key(start), {0, nullptr}}};
  std::deque<Dial> open{start};
  while (!open.empty()) {
    const Dial dial = open.front();
    open.pop_front();
    if (dial.IsSolved()) {
      std::vector<const Press*> presses;
      for (int key = Key(dial); came_from.at(key).second; key = came_from.at(key).first)
        presses.insert(presses.begin(), came_from.at(key).second);
      return presses;
    }
    for (const Press& press : kPresses) {
      Dial next = dial;
      // Only the last position of the swing matters here: that is where the hand stops.
      next.Stop(oldclock::Swing(dial.Hand(), press.moves).back());
      // emplace leaves a known key alone, so the first and shortest way to a dial is kept and the
      // search ends.
      if (came_from.emplace(Key(next), std::pair{Key(dial), &press}).second) open.push_back(next);
    }
  }
  throw PlayFailure("The clock cannot be won from here");
}

}  // namespace

void SolveOldClock(GamePlayer& player) {
  player.Settle();
  const std::string prefix = Cat(player.CurrentRoom().substr(std::size("mg_") - 1), "_");
  for (const Press* press : ShortestWin(ReadDial(player, prefix))) {
    player.Press(Cat("spr_", prefix, press->button));
    player.Settle();
  }
}

}  // namespace qm
