/*
 * Builds a one-profile data folder around the given record, boots the game on it and plays through
 * the menu. The constructor tells a refused record by the file set aside for it. Continue needs
 * the live player and CloseAndReread destroys it, so that call comes last.
 */
#include "fuzz/saved_game_run.h"

#include <filesystem>

#include "game/shared/room.h"
#include "platform/base/diagnostics.h"
#include "platform/store/profile_store.h"
#include "playtest/game/front_end.h"

namespace qm {
namespace {

constexpr std::string_view kProfileList =
    R"({"active": "PLAYER", "profiles": [{"name": "PLAYER", "number": 1}]})";
constexpr const char* kRecordFile = "profile-1.json";
constexpr double kSecondsInTheRoom = 1;

}  // namespace

PlayerOptions SavedGameRun::Prepare(const TempDir& data, std::string_view record, PlayerOptions options) {
  data.Write("profiles.json", std::string(kProfileList));
  data.Write(kRecordFile, std::string(record));
  options.data_dir = data.path();
  return options;
}

// data_ and record_ are declared before player_, so the folder exists and Prepare has filled it
// before the game boots.
SavedGameRun::SavedGameRun(std::string_view record, PlayerOptions options)
    : record_(record), player_(std::in_place, Prepare(data_, record, std::move(options))) {
  const std::string aside = std::string(kRecordFile) + ".damaged-1";
  if (!std::filesystem::exists(data_ / aside)) return;
  accepted_ = false;
  if (data_.Read(aside) != record_) throw PlayFailure("The refused record was not kept as it was");
}

void SavedGameRun::Continue() {
  GamePlayer& player = *player_;
  // Copied before any menu press, so the branches below go by the record as it stood then.
  const SetCommon story = player.Record().Set(SetId::std).common;
  ReachMainMenu(player);
  PressWhenReady(player, "menu_but_play");
  if (!story.gamestart && !story.gamewin) {
    EnterChapter(player, "dialog_gamemode_button_center");
  } else if (story.gamestart && player.level().catalog.levels.contains(story.chapter)) {
    // Taken whenever gamestart is set and the catalog has the chapter, even if gamewin is set too.
    EnterChapter(player, "dialog_playchoice_std_button_play");
  } else {
    // A story that is won and not begun again has only a message to show, and a chapter that this build
    // lacks leads back to the menu.
    PressWhenReady(player, "dialog_playchoice_std_button_play");
    player.Settle();
    if (player.level().request().level != LevelId::menu) throw PlayFailure("The story started");
    return;
  }
  player.Settle();
  player.Wait(kSecondsInTheRoom);
}

void SavedGameRun::CloseAndReread() {
  player_->Close();
  player_.reset();  // It lets go of the data folder.
  Diagnostics diagnostics;
  DataFolder folder(data_.path(), diagnostics);
  ProfileStore store(folder);
  const StoredText stored = store.ReadActiveProfile();
  // The outcome is tested first, so the text is parsed only after a successful read.
  if (stored.outcome != StoredText::Outcome::kRead || !ParseProfileData(stored.text))
    throw PlayFailure("The game stored a record that it cannot read back");
}

}  // namespace qm
