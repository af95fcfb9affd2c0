// The game as a whole: the saved record, and the level that is running.
#pragma once

#include <memory>

#include "game/shared/catalog.h"
#include "game/shared/saved_game.h"
#include "platform/application.h"

namespace qm {

class App : public Application {
 public:
  // Boots into the menu level of the catalog.
  App(Host& host, Catalog catalog);
  ~App() override;

  Scene& CurrentScene() override;
  void Tick(Duration step) override;
  std::optional<Duration> NextChange() override;
  void Close() override;

  Level& level() { return *level_; }

 private:
  void StartLevel(const LevelRequest& request);

  Host& host_;
  Catalog catalog_;
  SavedGame saved_;
  std::unique_ptr<Level> level_;
};

}  // namespace qm
