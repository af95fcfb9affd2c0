// What a window, or a test without one, runs.
#pragma once

#include <functional>
#include <memory>

#include "platform/scene/scene.h"

namespace qm {

class Host;

class Application {
 public:
  virtual ~Application() = default;

  // A tick may replace the scene, so ask again after each.
  virtual Scene& CurrentScene() = 0;
  virtual void Tick(Duration step) = 0;
  // How long, on the wall clock, nothing will change without input: zero while anything moves, nullopt for
  // as long as nothing is due.
  virtual std::optional<Duration> NextChange() { return CurrentScene().NextChange(); }
  // Sends AppClosingEvent, then stores. Called once, however the run ends.
  virtual void Close() = 0;
};

// Starts an application, once the host has its window and mixer, if it is to have any.
using Boot = std::function<std::unique_ptr<Application>(Host&)>;

}  // namespace qm
