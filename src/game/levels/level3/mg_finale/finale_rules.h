// The finale's two puzzles apart from their scene: the ghost's waves of skulls caught with the amulet, and
// the web of eleven glowing nodes whose ropes must be untangled. Also what a saved finale may hold, and what
// an entry into the finale starts.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/base/geometry.h"

namespace qm {
class Fields;
class Random;
}  // namespace qm

namespace qm::finale {

// ---- The ghost fight.

inline constexpr int kWaves = 3;
inline constexpr int kCatchesPerWave = 5;
inline constexpr int kLights = 11;  // Five pairs for the catches, and one more lit by the later waves.
inline constexpr double kRising = 2.98;
inline constexpr Point kThrowPoint{437, 312};

// How long a skull of the wave flies: each wave throws faster.
double FlightTime(int wave);
// Where a skull lands: anywhere in the ghost's reach, both edges included.
Point DrawTarget(Random& random);

// What a landing changes.
struct Landing {
  std::optional<int> pair_on;   // The pair of catch lights to light, 1 to 5.
  std::optional<int> pair_off;  // The pair to put out.
  bool wave_won = false;
  bool fight_won = false;  // The third wave has been won.
};

class Fight {
 public:
  // The wave under way, 1 to 3, or 4 once the last has been won.
  int wave() const { return wave_; }
  int catches() const { return catches_; }
  bool IsWon() const { return wave_ > kWaves; }

  // A wave begins again with no catches; the lights stay as they are.
  void StartWave() { catches_ = 0; }
  void SetWave(int wave) { wave_ = wave; }

  Landing Catch();
  // A miss takes a catch back, never below none.
  Landing Miss();

 private:
  int wave_ = 1;
  int catches_ = 0;
};

// ---- The web.

inline constexpr int kNodes = 11;
inline constexpr int kRopes = 25;
using Spot = std::array<int, 2>;
// Where the nodes stand: an outer ring, an inner ring and the centre.
inline constexpr std::array<Spot, kNodes> kSpots{{{254, 304},
                                                  {510, 146},
                                                  {763, 301},
                                                  {684, 548},
                                                  {331, 546},
                                                  {364, 403},
                                                  {414, 270},
                                                  {600, 270},
                                                  {650, 420},
                                                  {505, 497},
                                                  {504, 369}}};
// The two nodes that each rope joins.
inline constexpr std::array<std::array<int, 2>, kRopes> kRopeEnds{
    {{1, 2},  {2, 3},  {3, 4},  {4, 5},  {5, 1},  {1, 6},  {1, 7},  {2, 7}, {2, 8},
     {3, 8},  {3, 9},  {4, 9},  {4, 10}, {5, 10}, {5, 6},  {6, 7},  {7, 8}, {8, 9},
     {9, 10}, {6, 10}, {6, 11}, {7, 11}, {8, 11}, {9, 11}, {10, 11}}};

// The node standing on each spot, spot by spot.
using Order = std::array<int, kNodes>;
inline constexpr Order kStartOrder{3, 5, 4, 1, 7, 2, 6, 9, 8, 11, 10};

// The spot, 1 to 11, on which the node stands.
int SpotOf(const Order& order, int node);
Point SpotPoint(int spot);
Point NodePoint(const Order& order, int node);

// Two segments cross only inside both: a meeting at an end, as at a shared node, is no crossing, and
// parallel segments never cross.
bool Crosses(Spot p1, Spot p2, Spot p3, Spot p4);
// For each rope, whether it crosses another.
std::array<bool, kRopes> Tangled(const Order& order);
bool IsSolved(const Order& order);
void Swap(Order& order, int node_a, int node_b);

// A rope picture is 2 units long at scale 1 and hangs from its start.
struct RopeLay {
  double x = 0;
  double y = 0;
  double ang = 0;
  double scale_x = 1;
};
RopeLay Lay(Point from, Point to);

// What a press on a node does.
enum class Press { kSelect, kDeselect, kSwap };
struct Pressed {
  Press kind = Press::kSelect;
  int other = 0;  // For a swap, the node that was selected.
};

class Web {
 public:
  const Order& order() const { return order_; }
  const std::optional<int>& selected() const { return selected_; }

  // With a node selected, a press on another swaps the two and leaves none selected.
  Pressed Click(int node);
  void Reset() {
    order_ = kStartOrder;
    selected_.reset();
  }
  void Load(const Order& order) {
    order_ = order;
    selected_.reset();
  }

 private:
  Order order_ = kStartOrder;
  std::optional<int> selected_;
};

// ---- The saved finale.

struct SavedFight {
  bool first_enter = false;
  int level = 1;
  bool win = false;
};
struct SavedWeb {
  Order current_list = kStartOrder;
  bool win = false;
};

// A record of another shape, or a wave out of range, is a fight not yet begun. A wave past the last is the
// fight won: a game closed in the moment between the last catch and the web resumes at the web.
SavedFight ReadFight(const Fields* record);
// An order that is not the eleven nodes, each once, is the start order.
SavedWeb ReadWeb(const Fields* record);
void WriteFight(Fields& record, const SavedFight& fight);
void WriteWeb(Fields& record, const SavedWeb& web);

// ---- What an entry starts.

struct Progress {
  bool reincarnation_seen = false;
  bool device_used = false;
  bool won = false;
  bool outro_seen = false;
};
enum class Entry {
  kNothing,  // The ghost waits for the device.
  kFight,    // The fight, or the web, goes on.
  kOutro,    // The game was closed during the outro: it plays again from its start.
  kCredits,  // The story is over: a game closed during the credits rolls them again.
};
struct EntryPlan {
  bool reincarnation = false;  // The first entry's cut-scene comes first.
  Entry then = Entry::kNothing;
};
EntryPlan PlanEntry(const Progress& progress);

}  // namespace qm::finale
