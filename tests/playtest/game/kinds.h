// Faults that a player meets by eye and hand, looked for in the scene as it stands still: what a view draws
// past its frame, what lies under the HUD, a close-up without a close button to press, a press at the middle
// of a picture that another thing takes, a press beside an exit's arrow that is not the exit, an item
// that looks one way in the room and another in the bar, a sparkle where no press is taken, and a thing to
// press that the screen's edge cuts.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/shared/chapter.h"
#include "playtest/game/game_player.h"

namespace qm {

enum class Kind {
  kOutsideFrame,  // Drawn outside the frame of an open close-up or item view.
  kUnderHud,      // A pressable thing of the view lies under the bar or a button.
  kCloseButton,   // A close-up that may be closed shows no close button that a press reaches.
  kMissedMiddle,  // A press at the middle of what a thing draws reaches something else.
  kBesideExit,    // Something other than an exit takes a press near an exit's arrow.
  kItemArt,       // An item's picture in the bar is other art than its picture in the room.
  kIdleSparkle,   // A gate into a close-up, scene or mini-game sparkles while it takes no press.
  kPastEdge,      // A pressable thing of the view is cut by the edge of the screen.
};

std::string_view ToString(Kind kind);

struct KindFault {
  std::string view;
  std::string node;
  Kind kind;
  std::string what;

  std::string Line() const;  // "view | node | kind | what is wrong"
};

class KindChecks {
 public:
  explicit KindChecks(GamePlayer& player) : player_(player) {}

  // The view on top as it stands still now: a place, a close-up or an item view.
  void Look(const std::string& view);
  // Only what an open close-up or item view draws outside its frame, as it moves.
  void Glance(const std::string& view);
  // Before the walker acts by the record: a take's thing is on the screen.
  void BeforeAct(const HintRecord& record);
  // Once the step is done: what the take has put into the bar.
  void AfterStep();

  // Each fault once, in the order met.
  const std::vector<KindFault>& Faults() const { return faults_; }

 private:
  void Add(KindFault fault);

  struct Take {
    std::string view;
    std::string node;
    std::vector<std::string> pictures;  // What the thing draws.
    std::vector<std::string> carried;   // The bar before.
  };

  GamePlayer& player_;
  std::optional<Take> take_;
  std::vector<KindFault> faults_;
  std::set<std::tuple<std::string, std::string, Kind>> met_;
};

// The faults met that are not on the list of those still to be mended, and the entries of that list that
// were not met in a walk that looked at their view.
struct KindVerdict {
  std::vector<KindFault> new_faults;
  std::vector<std::string> mended;
};
KindVerdict Judge(const std::vector<KindFault>& faults, bool wide, const std::set<std::string>& views_seen);

}  // namespace qm
