// What the game tells the developer tools. Only the developer build has any.
#pragma once

#include "platform/scene/scene.h"

namespace qm {

class Cheater {
 public:
  virtual ~Cheater() = default;

  virtual void Step() = 0;
  virtual void SetLock(bool locked) = 0;
  virtual void UpdateRoom(Name room) = 0;
  // Empty when none is open.
  virtual void StartUpdateSubroom(Name close_up) = 0;

  // The tools are marking events done, and what those give should not fly.
  bool is_progress_executing_now = false;
};

}  // namespace qm
