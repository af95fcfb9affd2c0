/*
 * Takes the menu level from loading to a chosen profile. MenuLoad replaces a record that it cannot
 * use and enters the start room, while the boot checks wait for OnMenuOpen and lead on to
 * ProfileSet. ProfileSet makes the record a blank placeholder first and adopts it last, so that a
 * store in between writes only the profile list.
 */
#include "game/shared/start_up.h"

#include <fmt/core.h>

#include <utility>

#include "game/rules/game_modes.h"
#include "game/rules/timers.h"
#include "game/shared/common.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kFrameRateTimer = "tmr_common_fps";
constexpr double kFrameRateCheckSeconds = 1;

}  // namespace

// Only the space character counts, and a name of nothing else gives an empty string. For "  Ann ",
// first is 2 and the last non-space is 4, so 4 - 2 + 1 = 3 characters are kept.
std::string ProfileNameTrim(std::string_view name) {
  const std::size_t first = name.find_first_not_of(' ');
  if (first == name.npos) return {};
  return std::string(name.substr(first, name.find_last_not_of(' ') - first + 1));
}

void StartUp::MenuLoad(const std::vector<std::string>& modules) {
  const SavedGame::Read read = level.saved.ReadActiveProfile();
  const std::string profile = host.profiles.ActiveProfileName();
  if (read != SavedGame::Read::kRead && profile != NoProfilesStatus && profile != ProfileListDamagedStatus) {
    // ProfileSet stores a fresh record over the damaged one, so a later read may succeed; this
    // flag lets ProfileCheck still report the damage.
    record_was_damaged_ = read == SavedGame::Read::kFailed;
    common().LogTrace(record_was_damaged_ ? "The current profile is damaged."
                                          : "The current profile is empty.");
    ProfileSet(profile, /*fresh=*/true);
  }

  level.InitLevelModules(modules);
  SelectPointerImage(CURSOR_DEFAULT);
  common().is_inmenunow = true;
  is_enabled_show_window = false;
  checks_pending_ = MenuGetFirstPlay();

  // Indexed by the MenuEntry value, so the rows must stay in the order of its enumerators.
  static constexpr std::pair<Name, Name> kEntries[] = {
      {"rm_intro", "nil"}, {"rm_menu", "game"}, {"rm_mysteryroom", "mysteryroom"}};
  const auto& [start_room, from] = kEntries[static_cast<int>(level.request().from)];
  HostLog(Cat("MenuLoad startroom = ", start_room, "; is_fromgame = ", from));
  GotoRoom(start_room);
}

void StartUp::ProjectSet() {
  if (MenuGetFirstPlay()) {
    const ProjectRecord project = Project();
    const std::string rule(92, '*');
    HostLog(rule);
    HostLog(fmt::format("Project < {} > version: {} ( {}).", project.name, project.version,
                        host.dev.IsDevMode() ? "CHEATER " : ""));
    HostLog(rule);
  }
  level.CheaterReset();
}

ProjectRecord StartUp::Project() const {
  return {host.assets.LookupString("str_window_title"), host.config.ReadGameVersion()};
}

bool StartUp::MenuGetFirstPlay() const { return level.request().from == MenuEntry::boot; }

void StartUp::OnMenuOpen() {
  // The exchange lets the checks start once; later openings, and a menu entered from a game,
  // return here.
  if (!std::exchange(checks_pending_, false)) return;
  scene.SetNodeParent(kFrameRateTimer, kSharedTimers);
  is_enabled_show_window = true;
  if (host.display.FullscreenForcedAtStart()) {
    dialog().ShowFullscreenNotice();
  } else {
    SoundDeviceCheck();
  }
}

void StartUp::SoundDeviceCheck() {
  is_sounddevicechecked = true;
  if (!host.sound.AudioDeviceMissing() || !MenuGetFirstPlay()) {
    ProfileSetCurrent();
    return;
  }
  common().LogTrace("There is no sound device.", LogLevel::kWarning);
  is_enabled_show_window = false;
  dialog().ShowMessage("noaudio");
  ProfileInit();
}

void StartUp::ProfileSetCurrent() { ProfileSet(host.profiles.ActiveProfileName()); }

// SelectProfile comes before ProfileCheck, which reads whichever profile is active. A fresh
// profile skips that check, so record_was_damaged_ stays set for the next one.
void StartUp::ProfileSet(std::string_view profile, bool fresh) {
  common().LogTrace(Cat("Profile set: ", profile));
  host.profiles.SelectProfile(profile);
  ProfileInit();
  if (!fresh) ProfileCheck();
  level.saved.Adopt();
  level.saved.StoreProfiles();
}

void StartUp::ProfileInit() {
  profile_data = {.project = Project()};
  level.saved.MarkPlaceholder();
}

void StartUp::ProfileCheck() {
  const std::string profile = host.profiles.ActiveProfileName();
  if (profile == NoProfilesStatus) {
    dialog().ShowNewProfile();
    return;
  }
  // With a damaged list, || stops before the record is read. A profile never stored passes, and
  // keeps the blank record from ProfileInit.
  const bool unreadable =
      profile == ProfileListDamagedStatus || level.saved.ReadActiveProfile() == SavedGame::Read::kFailed;
  // The exchange stands first so that the flag is cleared even when unreadable is true.
  if (std::exchange(record_was_damaged_, false) || unreadable) {
    common().LogTrace(Cat("Damaged: ", profile), LogLevel::kError);
    dialog().ShowMessage("corrupt");
    return;
  }
  game_modes().UpdateGameMode();
  game_modes().UpdatePerformanceMode();
  scene.SetSceneProps(kFrameRateTimer, {prop::time = kFrameRateCheckSeconds,
                                        prop::endtrig = [this] { Check(); }, prop::playing = true});
}

void StartUp::Check() { scene.DestroySceneNode(kFrameRateTimer); }

}  // namespace qm
