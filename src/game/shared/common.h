// The core: loading a chapter, changing rooms and levels, and routing the bus's messages to the game rules.
#pragma once

#include <optional>

#include "game/shared/catalog.h"
#include "game/shared/module.h"

namespace qm {

struct ScreenModeEvent;

enum class LogLevel { kUnknown, kInfo, kMessage, kWarning, kError };

class Common : public Module {
 public:
  using Module::Module;

  void Init() override;

  // Loads `places`, those of `level.game` that the chapter can open before it reads the record, and the menu
  // rooms, then reads the record, replays it and enters a room. A saved room of `level.game` that is not
  // among `places` is loaded once the record is read.
  void LevelLoad(Name start_room, const std::vector<std::string>& places,
                 const std::vector<std::string>& menu_moduls);
  // To a chapter. One that this build lacks leads back to the menu.
  void LevelSwitch(LevelId chapter, std::optional<int> key_f_id = {});
  // To the menu level.
  void LevelSwitch(MenuEntry from);
  // The player leaves the chapter for the main menu: the HUD's charges are written first.
  void LeaveForMenu();

  // Every module's GotoRoom. With `dontsave` it is a visit: the logical room, the saved room and the event
  // queue stay as they are.
  void EnterRoom(Name room, bool dontsave);
  // The logical room: where the player has been sent. Empty in the menu level.
  const std::string& GetCurrentRoom() const { return currentroom_; }
  const std::string& GetPrevRoom() const { return previousroom_; }

  // Writes the HUD's charges into the record and ends a dialogue's ducking.
  void ApplicationClose();

  // Written only by a developer build inside the authoring tool.
  void LogTrace(std::string_view text, LogLevel log_level = LogLevel::kUnknown) const;

  bool is_inmenunow = false;

 private:
  void SubscribeEvents();
  void OnScreenMode(const ScreenModeEvent& event);
  void OnDevKey(int key);
  void JumpToStart(int key_f_id);
  void SaveInterfaceTimers();
  void Switch(const LevelRequest& request);

  std::string currentroom_;
  std::string previousroom_;
};

}  // namespace qm
