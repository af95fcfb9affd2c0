// Everything that lasts one level: its scene, the core, the interface, the game rules and the places.
// A level switch destroys it at the end of the tick and builds the next.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/shared/catalog.h"
#include "game/shared/chapter.h"
#include "game/shared/module.h"
#include "platform/scene/verbs.h"

namespace qm {

class SavedGame;
struct Rename;

class Level {
 public:
  Level(Host& host, SavedGame& saved, const Catalog& catalog);
  ~Level();

  // Builds the services and runs the level's own `Start`.
  void Start(const LevelRequest& request);
  // True for the whole of Start.
  bool IsLoadingQuery() const { return loading_; }

  // Loads the folder's scene.xml; its top-level nodes start detached.
  void MountModule(std::string_view folder);
  // Mounts, parks and initialises these places, in order. One that the catalog lacks is left out.
  void InitLevelModules(const std::vector<std::string>& names);
  // Null when this level has not loaded it.
  Place* FindPlace(Name name) const;
  // Whether the place's scene file was refused, so that it has nothing to show.
  bool IsRefused(Name place) const { return refused_.contains(place); }
  // Readies the pictures of a place of another level, where the player may go next: its nodes are mounted
  // parked, for their look alone, until this level ends. Nothing for a place that this level has.
  void LookAhead(Name place);
  // Readies the pictures of the interface's widgets that this level lacks, as LookAhead does a place's, so
  // that a chapter's first frame finds its HUD ready.
  void LookAheadAtInterface();
  // Reads the scene files of a chapter's places and of the interface's widgets in the background, so that
  // the chapter, when it is started, only builds their nodes.
  void ReadAhead(LevelId chapter);
  // What a press on a node of the scene files runs, as written there; null when it runs nothing.
  const std::string* PressLine(Name node) const;

  // Makes a module that lives as long as the level.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto module = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *module;
    modules_.push_back(std::move(module));
    return added;
  }

  // The switch happens at the end of the tick.
  void ChangeLevelScene(const LevelRequest& request) { next_ = request; }
  const std::optional<LevelRequest>& next() const { return next_; }
  const LevelRequest& request() const { return request_; }

  // Builds the developer tools anew, in a developer build.
  void CheaterReset();
  // Null without them.
  Cheater* cheater() const { return cheater_.get(); }

#define QM_ACCESSOR(Class, accessor) \
  Class& accessor() const { return *accessor##_; }
  QM_LEVEL_SERVICES(QM_ACCESSOR)
#undef QM_ACCESSOR

  Host& host;
  SavedGame& saved;
  const Catalog& catalog;
  Scene scene;
  Verbs verbs;
  ChapterTable game;  // Empty in the menu level.

 private:
  bool AwaitExpansionFiles();
  bool Mount(std::string_view folder, const std::optional<Rename>& rename);

#define QM_MEMBER(Class, accessor) std::unique_ptr<Class> accessor##_;
  QM_LEVEL_SERVICES(QM_MEMBER)
#undef QM_MEMBER

  std::vector<std::unique_ptr<Module>> modules_;
  NameMap<std::unique_ptr<Place>> places_;
  NameMap<std::string> press_lines_;
  std::set<std::string, std::less<>> refused_;
  std::unique_ptr<Cheater> cheater_;
  LevelRequest request_;
  std::optional<LevelRequest> next_;
  bool loading_ = false;
};

}  // namespace qm
