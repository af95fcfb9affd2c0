/*
 * Keeps an input-catching node for each lock name under the widget's root, copied from the plain
 * one on first use; the widget counts as locked while any child there takes input.
 */
#include "game/interface/int_lock.h"

#include <algorithm>

namespace qm {

void IntLock::Set(bool locked, Name lock) {
  constexpr Name kPlain = "obj_int_lock";
  const std::string suffix = lock.empty() ? "" : Cat("_", lock);
  const std::string catcher = Cat(kPlain, suffix);
  if (!scene.Exists(catcher)) scene.DuplicateNode(kPlain, suffix, /*deep=*/true, root());
  scene.SetSceneProps(catcher, {prop::input = locked});
}

bool IntLock::IsLocked() const {
  return std::ranges::any_of(scene.GetNodeFamily(root()).children,
                             [this](Name lock) { return scene.Props(lock).input; });
}

}  // namespace qm
