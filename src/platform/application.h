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
  // Sends AppClosingEvent, then stores. Called once, however the run ends.
  virtual void Close() = 0;
};

// Starts an application, once the host has its window and mixer, if it is to have any.
using Boot = std::function<std::unique_ptr<Application>(Host&)>;

}  // namespace qm
