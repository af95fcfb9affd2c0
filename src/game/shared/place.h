// A place fills the screen on its own: a room ("rm_"), a hidden-object scene ("ho_") or a mini-game ("mg_").
// Its root node bears its name.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shared/module.h"

namespace qm {

class Place : public Module {
 public:
  Place(Level& level, std::string name) : Module(level), name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  // Once a level, with the scene mounted and before the record is read: it must not look at progress.
  void Init() override = 0;
  // Once a chapter, after the record is read.
  virtual void Load() {}

  // Every visit: at full black, once the black has gone, as the player leaves, and at full black again.
  virtual void PreOpen() {}
  virtual void Open() {}
  virtual void PreClose() {}
  virtual void Close() {}

  // The mini-game buttons, with the puzzle's "win_" event.
  virtual void Skip(Name /*event*/) {}
  virtual void Reset(Name /*event*/) {}
  // The ending of the rules text's id, for a puzzle with stages.
  virtual std::optional<std::string> GetInfo() const { return {}; }
  virtual void ChangeDifficult(Name /*event*/) {}

  // The last object of the scene's list has been found.
  virtual void HoComplete() {}
  // True when the scene plays an ending of its own in place of the completion dialog.
  virtual bool PlayHoVideo() { return false; }
  // True when the place takes the hint press over; it may call `repeat` later to have the usual hint.
  virtual bool AnmForHint(const Callback& /*repeat*/) { return false; }

  // What the back key does in a front-end room that has its own way out.
  virtual void GoBack() {}

  // The events done inside each close-up; once all are done its gate goes.
  NameMap<std::vector<std::string>> room_events;

 private:
  std::string name_;
};

// What a room does as one of its close-ups, or a complex item as its view, opens and closes. All are
// optional.
struct ViewHooks {
  Callback PreOpen;
  Callback Open;
  Callback PreClose;
  Callback Close;

  // For a view that holds a small search: its last find, and an ending in place of the completion dialog.
  Callback MiniHoComplete;
  Callback PlayHoVideo;
};

}  // namespace qm
