// The life of a hidden-object scene, from its first opening to its reward. Each scene is written once and
// serves both its chapter and the replays, so it makes its node names with Node() and never spells one out.
#pragma once

#include <memory>

#include "game/shared/catalog.h"
#include "game/shared/interface/task_list.h"
#include "game/shared/place.h"

namespace qm {

enum class HoVariant { kStory, kReplay };

class HiddenObjectScene : public Place {
 public:
  struct Facts {
    Name base;               // Names its texts, pictures and sounds: "inplane".
    Name room;               // The short name of the room that it lies in.
    Name reward;             // The item that winning gives in the story.
    bool own_panel = false;  // It shows "obj_<id>_taskpanel" in place of the text rows.
    Name win_cue;            // Music for the last find, if any.
  };

  HiddenObjectScene(Level& level, HoVariant variant, const Facts& facts);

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

  // "inplane", or "inplane_scr" in a replay.
  const std::string& id() const { return id_; }
  bool IsReplay() const { return variant_ == HoVariant::kReplay; }
  // Node("spr", "part_", 3) is "spr_<id>_part_3".
  template <class... Parts>
  std::string Node(Name kind, const Parts&... rest) const {
    return Cat(kind, "_", id_, "_", rest...);
  }
  // A task is named after its object.
  std::string ObjectOf(Name task) const { return Node("spr", task); }
  // A task that the hint shows by the first of `before` that takes input, and then by its object.
  TaskRecord Task(Name task, const std::vector<std::string>& before = {}) const;

  ProgressEntry& entry() const { return Entry("win_" + id_); }
  int FoundCount() const { return static_cast<int>(entry().found.size()); }
  bool IsFound(Name task) const;
  void Find(Name task, bool no_animation = false);
  void SetInput(Name node, bool input) const;

 private:
  void InitStoryRole();

  HoVariant variant_;
  Facts facts_;
  std::string id_;
};

using MakeHiddenObjectScene = std::unique_ptr<Place> (*)(Level&, HoVariant);

// Enters "ho_<base>" of this chapter in the catalog, and its replay.
void AddHiddenObjectScene(Catalog& catalog, LevelId chapter, const std::string& base,
                          MakeHiddenObjectScene make);

}  // namespace qm
