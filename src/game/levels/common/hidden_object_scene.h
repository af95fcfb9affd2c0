// The life of a hidden-object scene, from its first opening to its reward.
#pragma once

#include "game/levels/common/replayable_place.h"
#include "game/shared/interface/task_list.h"

namespace qm {

class HiddenObjectScene : public ReplayablePlace {
 public:
  struct Facts {
    Name base;               // Names its texts, pictures and sounds: "inplane".
    Name room;               // The short name of the room that it lies in.
    Name reward;             // The item that winning gives in the story.
    bool own_panel = false;  // It shows "obj_<id>_taskpanel" in place of the text rows.
    Name win_cue;            // Music for the last find, if any.
  };

  HiddenObjectScene(Level& level, Variant variant, const Facts& facts);

  void Init() final;
  void PreOpen() final;
  void PreClose() final;
  void Close() final;
  void HoComplete() final;

 protected:
  // The scene's own share of each step.
  virtual void BindHandlers() = 0;
  virtual TaskList Tasks() const = 0;
  // Once, with an empty entry.
  virtual void OnFirstOpening() {}
  // Brings a scene that was begun before this level was loaded up to date. Its found objects are gone by
  // then.
  virtual void Restore() {}
  // Every visit, with the list up.
  virtual void OnEnter() {}
  virtual void OnLeave() {}

  // A task is named after its object.
  std::string ObjectOf(Name task) const { return Node("spr", task); }
  // A task that the hint shows by the first of `before` that takes input, and then by its object.
  TaskRecord Task(Name task, const std::vector<std::string>& before = {}) const;

  int FoundCount() const { return static_cast<int>(entry().found.size()); }
  bool IsFound(Name task) const;
  void Find(Name task, bool no_animation = false);

 private:
  void InitStoryRole();

  Facts facts_;
  bool win_cue_playing_ = false;  // Since the last find, until the player has left.
};

// Enters "ho_<base>" of this chapter in the catalog, and its replay.
void AddHiddenObjectScene(Catalog& catalog, LevelId chapter, Name base, MakeReplayablePlace make);

}  // namespace qm
