/*
 * Counts wins, times scenes and puzzles, and turns both into achievements. Count compares a
 * counter with the thresholds in LIST, while awards for speed or slowness are given by name.
 * Either way GiveAchiev puts the name in a queue, from which CheckAnimAchiev shows one award at a
 * time. A stopwatch is a timer node in the scene, and its time is copied to the "win_" progress
 * entry when it stops or the record is stored, so a later start goes on from there. A win reads
 * the stopwatch one last time and removes it.
 */
#include "game/rules/achievements.h"

#include <algorithm>
#include <utility>

#include "game/rules/mini_games.h"
#include "game/rules/port.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"
#include "game/shared/room.h"

namespace qm {
namespace {

using Counts = AchievementCounts;

struct Achievement {
  std::string_view name;
  int badge = 0;
  Achievements::Counter counter = nullptr;  // None for those that are awarded by name.
  int threshold = 0;
};

// The badges 1 to 22 each occur once, so a badge leads back to a single row. The rows are not in
// badge order.
constexpr Achievement LIST[kAchievementCount] = {
    {"not_skip_mg_1", 7, &Counts::win_mg, 3},
    {"not_skip_mg_2", 22, &Counts::win_mg, 5},
    {"not_skip_mg_3", 21, &Counts::win_mg, 10},
    {"not_skip_mg_4", 20, &Counts::win_mg, 22},
    {"not_skip_mg_5", 2, &Counts::win_mg, 1},
    {"not_skip_ho_1", 13, &Counts::win_ho, 3},
    {"not_skip_ho_2", 12, &Counts::win_ho, 5},
    {"not_skip_ho_3", 11, &Counts::win_ho, 10},
    {"not_skip_ho_4", 10, &Counts::win_ho, 14},
    {"not_skip_ho_5", 1, &Counts::win_ho, 1},
    {"ho_three_1", 18, &Counts::ho_3, 3},
    {"ho_three_2", 19, &Counts::ho_3, 5},
    {"ho_three_3", 17, &Counts::ho_3, 10},
    {"ho_three_obj_three", 4},
    {"ho_five_obj_five", 16},
    {"ho_ten_obj_ten", 8},
    {"ho_ten_min", 15},
    {"ho_one_min", 14},
    {"mg_one_min_1", 9, &Counts::win_mg_one_min, 1},
    {"get_collect_2", 5, &Counts::get_collect, 12},
    {"get_morph_collect", 6, &Counts::get_morph_collect, 27},
    {"get_collect2_2", 3, &Counts::get_collect2, kPuzzlePieceCount},
};

// So many objects in as many seconds.
constexpr std::pair<int, std::string_view> kQuickPicks[] = {
    {3, "ho_three_obj_three"}, {5, "ho_five_obj_five"}, {10, "ho_ten_obj_ten"}};

constexpr double kFastWinSeconds = 60;
constexpr double kQuickSceneSeconds = 180;
constexpr double kSlowSceneSeconds = 600;

constexpr Name kAwardTimer = "tmr_int_achievement_give";
constexpr double kAwardGapSeconds = 0.5;

std::string StopwatchOf(Name name) { return Cat("tmr_achiev_", name); }

}  // namespace

int GetPosAchiev(std::string_view name) {
  const auto* row = std::ranges::find(LIST, name, &Achievement::name);
  return row == std::end(LIST) ? -1 : row->badge;
}

std::string_view GetNameAchiev(int badge) {
  const auto* row = std::ranges::find(LIST, badge, &Achievement::badge);
  return row == std::end(LIST) ? "" : row->name;
}

void Achievements::Init() {
  Subscribe<RecordStoringEvent>([this] {
    // The queue ends with the level, but what waits in it has been earned.
    RecordWaitingAwards();
    // The game may be closed in the middle of a search, and the next sitting goes on from this time.
    for (const std::string& name : stopwatches_) {
      // A name whose timer node no longer exists gives no reading, and its entry keeps the time it
      // had.
      if (const auto seconds = ReadStopwatch(name)) Entry(Cat("win_", name)).time_passing = *seconds;
    }
  });
}

// Uses find, so that asking about a name adds no entry to the saved map.
bool Achievements::IsEarned(std::string_view name) const {
  const auto found = profile_data.achievements.done.find(name);
  return found != profile_data.achievements.done.end() && found->second;
}

void Achievements::Count(Counter counter) {
  const int value = ++(profile_data.achievements.count.*counter);
  if (profile_data.currentprogress == SetId::scr) return;
  // Passed thresholds count too, so that what replays have counted is awarded at the next win of the story.
  for (const Achievement& row : LIST) {
    // When win_mg goes from 2 to 3, both not_skip_mg_1 and not_skip_mg_5 match. GiveAchiev drops
    // the one that was given before.
    if (row.counter == counter && value >= row.threshold) GiveAchiev(row.name);
  }
}

void Achievements::CountHardMode(GameMode mode) {
  std::vector<GameMode>& modes = profile_data.achievements.count.hard_mode;
  // Until the std set has its game started, earlier modes are forgotten. After that each new mode
  // is added once.
  if (!profile_data.Set(SetId::std).common.gamestart) modes.clear();
  if (std::ranges::count(modes, mode) == 0) modes.push_back(mode);
}

void Achievements::GiveAchiev(std::string_view name) {
  if (IsEarned(name) || std::ranges::count(waiting_, name) > 0) return;
  // Marks the names already in the queue, not the new one. That one is marked when it is shown,
  // when another award follows, or when the record is stored.
  RecordWaitingAwards();
  waiting_.emplace_back(name);
  // If the timer exists, a round is already pending and will find the new name. Otherwise the
  // award is shown at once.
  if (!scene.Exists(kAwardTimer)) CheckAnimAchiev();
}

// Sets itself up again before it looks at the queue, so it keeps checking every half second even
// when nothing waits. Three awards given together appear at about 0, 0.5 and 1 second.
void Achievements::CheckAnimAchiev() {
  DelayFunc(
      kAwardGapSeconds, [this] { CheckAnimAchiev(); }, {}, kAwardTimer);
  if (waiting_.empty()) return;
  const std::string name = std::move(waiting_.front());
  waiting_.pop_front();
  profile_data.achievements.done[name] = true;
  interface().ShowAchievements(name);
}

void Achievements::RecordWaitingAwards() {
  for (const std::string& name : waiting_) profile_data.achievements.done[name] = true;
}

void Achievements::PassingHoStart(Name given) {
  const std::string place = PlaceOrShown(given);
  // The finds start from 0 only with a new stopwatch. A resumed one keeps its count, which also
  // numbers the timers of the single finds.
  if (StartStopwatch(GetObjectName(place), place)) finds_[place] = 0;
}

void Achievements::PassingHoStop(Name place) { StopStopwatch(GetObjectName(PlaceOrShown(place))); }

// Each find starts a timer of its own, numbered from 0, so that any run of finds can be measured.
// For three objects, the third find reads the scene's stopwatch. The fourth reads timer 1, started
// at the second find, so finds two to four must fall within 3 seconds.
void Achievements::PassingHoCheck(Name given) {
  const std::string place = PlaceOrShown(given);
  const std::string name = GetObjectName(place);
  int& finds = finds_[place];
  RunStopwatch(Cat(name, "_", finds++), place, 0);
  for (const auto& [objects, award] : kQuickPicks) {
    if (finds < objects) continue;
    const auto seconds = ReadStopwatch(finds == objects ? name : Cat(name, "_", finds - objects));
    if (seconds && *seconds <= objects) GiveAchiev(award);
  }
}

void Achievements::PassingHoWin(Name place) {
  const std::string name = GetObjectName(PlaceOrShown(place));
  // A win with a hint is not counted here, but it can still earn the awards for time below.
  if (!Entry("win_" + name).hint_clk) Count(&Counts::win_ho);
  const auto seconds = FinishStopwatch(name);
  if (!seconds) return;
  if (*seconds <= kQuickSceneSeconds) {
    Count(&Counts::ho_3);
  } else if (profile_data.currentprogress != SetId::scr) {
    // Makes ho_3 a count of quick scenes in a row: 120 seconds raises it, and 200 seconds in the
    // story sets it back to 0. A slow replay does not break the row.
    profile_data.achievements.count.ho_3 = 0;
  }
  if (*seconds > kSlowSceneSeconds) GiveAchiev("ho_ten_min");
  // Exactly 60 seconds earns nothing here, whereas a puzzle won in exactly 60 seconds does count
  // as fast.
  if (*seconds < kFastWinSeconds) GiveAchiev("ho_one_min");
}

void Achievements::PassingMgStart(Name name) { StartStopwatch(PuzzleOrShown(name), room().GetCurrent()); }

void Achievements::PassingMgStop(Name name) { StopStopwatch(PuzzleOrShown(name)); }

void Achievements::PassingMgWin(Name given) {
  PlaySfx("common/audio/aud_mg_win");
  const std::string name = PuzzleOrShown(given.empty() ? mini_games().current_mg().value_or("") : given);
  // The exchange also clears the flag, so a skip is reported for one puzzle and not for the next.
  ReportAnalytics(kAnalyticsPuzzleWon, name, std::exchange(port().skip_mg, false) ? "yes" : "no");
  // Comes before the test for a skip, so that a skipped puzzle's stopwatch is removed as well.
  const auto seconds = FinishStopwatch(name);
  if (Entry("win_" + name).skip_clk) return;
  Count(&Counts::win_mg);
  if (seconds && *seconds <= kFastWinSeconds) Count(&Counts::win_mg_one_min);
}

std::string Achievements::PlaceOrShown(Name place) const {
  return place.empty() ? room().GetCurrent() : std::string(place);
}

std::string Achievements::PuzzleOrShown(Name name) const {
  return name.empty() ? room().CurrentShortName() : std::string(name);
}

bool Achievements::StartStopwatch(Name name, Name parent) {
  if (scene.Exists(StopwatchOf(name))) {
    scene.SetSceneProps(StopwatchOf(name), {prop::playing = true});
    return false;
  }
  // A new stopwatch takes up the stored time: with 42 seconds in the entry it starts at 42.
  RunStopwatch(name, parent, Entry(Cat("win_", name)).time_passing);
  stopwatches_.emplace(name);
  return true;
}

// A timer that already exists keeps its parent and is set to the given time.
void Achievements::RunStopwatch(Name name, Name parent, double from_seconds) {
  const std::string timer = StopwatchOf(name);
  if (!scene.Exists(timer)) {
    scene.CreateSceneNode(timer, NodeKind::timer);
    scene.SetNodeParent(timer, parent);
  }
  scene.SetSceneProps(timer, {prop::infinite = true, prop::time = from_seconds, prop::playing = true});
}

// Saves the time and pauses the timer but keeps the node, which lets StartStopwatch resume it.
// Without a timer nothing is saved.
void Achievements::StopStopwatch(Name name) {
  const auto seconds = ReadStopwatch(name);
  if (!seconds) return;
  Entry(Cat("win_", name)).time_passing = *seconds;
  scene.SetSceneProps(StopwatchOf(name), {prop::playing = false});
}

std::optional<double> Achievements::ReadStopwatch(Name name) const {
  const NodeProps* timer = scene.GetSceneProps(StopwatchOf(name));
  return timer ? std::optional(timer->time) : std::nullopt;
}

std::optional<double> Achievements::FinishStopwatch(Name name) {
  const auto seconds = ReadStopwatch(name);
  if (seconds) scene.DestroySceneNode(StopwatchOf(name));
  // The name goes even if the node was already gone, so storing the record no longer looks for
  // this stopwatch.
  stopwatches_.erase(std::string(name));
  return seconds;
}

}  // namespace qm
