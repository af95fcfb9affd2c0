// The glow that a hint puts on an object of the scene or on an item of the inventory.
#pragma once

#include "game/shared/module.h"

namespace qm {

class HintEffects : public Module {
 public:
  using Module::Module;

  // `deploy` is for targets inside a complex item. A target that is missing or already glows is passed over.
  void HintShowAnim(Name target, bool deploy = false, bool with_sound = true);
  void HintShowAnimEnd(Name target);
  // Removes the latest effect, as the player moves on.
  void DeleteHintFx();

 private:
  void CreateHolder(const std::string& target, Name model, Name parent, Point position);
  void CreateHintObj(const std::string& target, bool deploy);
  void CreateInvHintPartSys(const std::string& item, bool with_sound);

  std::string latest_target_;
};

}  // namespace qm
