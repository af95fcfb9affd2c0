// The room manager: one place is shown, the others are parked, and a change goes through black.
#pragma once

#include <chrono>
#include <optional>

#include "game/shared/module.h"

namespace qm {

class Place;

inline constexpr Name kRoomHub = "room_hub";

class RoomManager : public Module {
 public:
  using Module::Module;

  // Parks a place's or close-up's node.
  void Define(Name node);
  // The transition alone; the game changes rooms with GotoRoom.
  void Switch(Name newroom);

  // The place on screen, empty when none. It changes at full black.
  const std::string& GetCurrent() const { return current_; }
  // Its short name, and its module (null when none).
  std::string CurrentShortName() const { return GetObjectName(current_); }
  Place* CurrentPlace() const;
  bool IsSwitching() const { return stage_ != Stage::kShown; }
  // Where the transition under way ends, or ended last.
  const std::string& Destination() const { return newroom_; }
  // Whether the black between places covers them wholly, as it does while a place waits for its pictures.
  bool AtFullBlack() const;

  // While on, every transition stores the profiles.
  void SetAutosave(bool on) { is_autosave_ = on; }
  void SetCurrentRoomActive(bool active);
  void SetCurrentRoomInput(bool input);

 private:
  enum class Stage { kShown, kHiding, kShowing };

  void WaitAtFullBlack();
  void ChangeAtFullBlack();
  void FinishShowing();
  void Run(void (Place::*step)());

  std::string current_;
  std::string newroom_;
  Stage stage_ = Stage::kShown;
  bool is_autosave_ = false;
  int changes_at_black_ = 0;  // So that a lift of the black that the player has left behind does nothing.
  // For the log: when the place being switched to was asked for, by the wall clock, and how long its fades
  // take on the game's.
  std::optional<std::chrono::steady_clock::time_point> asked_at_;
  double fading_seconds_ = 0;
};

}  // namespace qm
