// The saved side of a hidden-object scene or a small search, and its ending.
// A scene is named by its short name: "inplane", "car".
#pragma once

#include "game/shared/module.h"

namespace qm {

class HiddenObjects : public Module {
 public:
  using Module::Module;

  // Begins the scene afresh.
  void InitHo(Name name);
  // Destroys the objects that were found earlier.
  void ProcessHoStart(Name name);

  // A find in the scene on screen, or in the close-up `place`.
  void HoTaskFind(Name object, Name task, bool no_animation = false);
  void MiniHoTaskFind(Name object, Name task, Name place, bool no_animation = false);
  bool HoTaskIsFound(Name name, Name object) const;
  bool IsFound(Name name, Name task) const;

  void SetMarkedTask(Name name, Name task);
  void UnmarkTask(Name name, Name task);
  bool IsUnmarkedTask(Name name, Name task) const;

  // Marks the win. From now on a saved game resumes in the exit room, if the scene has one.
  void MarkWon(Name name);
  // The list is complete; then the player has closed the completion dialog.
  void DialogHo_Show(Name ho_name);
  void DialogHo_Hide(Name ho_name);

 private:
  ProgressEntry& WinEntry(Name name) const { return Entry(Cat("win_", name)); }
  void Record(Name name, Name object, Name task);
  bool PlayHoVideo(const std::string& place);
  std::string ExitRoom(Name name) const;
};

}  // namespace qm
