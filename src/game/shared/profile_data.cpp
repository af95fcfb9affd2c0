/*
 * Converts the record's enums to and from names, finds progress entries by event, decides which
 * help a game mode gives and resets a progress set. Lookups never add an entry: an absent event
 * gives null, or false from IsDone.
 */
#include "game/shared/profile_data.h"

namespace qm {
namespace {

// Indexed by LevelId, so the order must match the enum; ParseLevelId turns the index back into a
// level.
constexpr std::array<std::string_view, 6> kLevelNames{"menu",   "level1",   "level2",
                                                      "level3", "levelext", "levelscr"};
constexpr std::array<std::string_view, 3> progress_types{"std", "ext", "scr"};
constexpr std::array<std::string_view, 4> gamemode_types{"casual", "advanced", "hardcore", "custom"};

}  // namespace

std::string_view ToString(LevelId level) { return kLevelNames.at(static_cast<std::size_t>(level)); }
std::string_view ToString(SetId set) { return progress_types.at(static_cast<std::size_t>(set)); }
std::string_view ToString(GameMode mode) { return gamemode_types.at(static_cast<std::size_t>(mode)); }

std::optional<LevelId> ParseLevelId(std::string_view name) {
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
    if (kLevelNames[i] == name) return static_cast<LevelId>(i);
  }
  return {};
}

LevelId FirstChapter(SetId set) {
  if (set == SetId::ext) return LevelId::levelext;
  return set == SetId::scr ? LevelId::levelscr : LevelId::level1;
}

SetId SetOf(LevelId chapter) {
  if (chapter == LevelId::levelext) return SetId::ext;
  // The menu falls to `std` along with the story levels.
  return chapter == LevelId::levelscr ? SetId::scr : SetId::std;
}

ProgressEntry* ProgressSet::Find(std::string_view event) {
  const auto found = entries.find(event);
  return found == entries.end() ? nullptr : &found->second;
}

const ProgressEntry* ProgressSet::Find(std::string_view event) const {
  const auto found = entries.find(event);
  return found == entries.end() ? nullptr : &found->second;
}

bool ProgressSet::IsDone(std::string_view event) const {
  const ProgressEntry* entry = Find(event);
  return entry && entry->done;
}

bool ProfileData::Allows(bool CustomMode::*help) const {
  // Custom mode answers from its own switches alone; the rules below are for the three fixed
  // modes.
  if (gamemode == GameMode::custom) return gamemode_custom.*help;
  if (help == &CustomMode::tutorial) return gamemode == GameMode::casual;
  if (help == &CustomMode::tasks || help == &CustomMode::sparkle_area || help == &CustomMode::plus_inv)
    return true;
  // What is left, such as hints and skips, is given in casual and advanced.
  return gamemode != GameMode::hardcore;
}

void ProfileData::ProgressReset(SetId id, bool keep_win) {
  // Read before the next line replaces the set, which also ends any pointer into its entries.
  const bool gamewin = keep_win && Set(id).common.gamewin;
  Set(id) = ProgressSet(id);
  Set(id).common.gamewin = gamewin;
  // These fields belong to the whole profile, so resetting any one set clears them.
  see_tutorial.reset();
  if (id == SetId::std && keep_win) achievements.count.hard_mode.clear();
  investigation = 1;
  inventory_autohide = false;
}

}  // namespace qm
