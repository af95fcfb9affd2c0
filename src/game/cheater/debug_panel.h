// The overlay behind Alt+F1: status lines, control buttons, and the lists of rooms and of quest steps.
#pragma once

#include "game/cheater/quest_stepper.h"
#include "game/cheater/record_list.h"

namespace qm {

class DebugPanel : public Tool {
 public:
  DebugPanel(Level& level, QuestStepper& stepper) : Tool(level), stepper_(stepper) {}
  ~DebugPanel() override;

  // Mounts the scene data of all the tools.
  void Init() override;

  // An empty name leaves the remembered room.
  void UpdateRoom(Name room);
  void StartUpdateSubroom(Name close_up);
  void SetLock(bool locked);
  void SkipVideo();

 private:
  void BindButtons();
  void ApplyButtonHeight();
  void ShowStatus();
  void ShowFps();
  void SoundOnOff();

  // Opens or closes the list "room", "progress" or "execute", and closes the others.
  void ButtonDown(Name key);
  void Close();
  void ShowRooms();
  void ShowProgress();
  void ProgressCheckDown();
  void ProgressMouseOver(int number, bool entering);

  QuestStepper& stepper_;
  RecordList rooms_{level, "room"};
  RecordList steps_{level, "progress"};
  bool tall_buttons_ = false;
  bool show_done_ = false;
  bool sound_on_ = true;
};

}  // namespace qm
