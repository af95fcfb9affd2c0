// The heroine's remarks in the black bar, and the HUD's absence while someone speaks.
#pragma once

#include "game/shared/module.h"

namespace qm {

class Remarks : public Module {
 public:
  using Module::Module;

  // Every module's ShowBbt. With several variants it shows "<id>_<n>", in turn or at random.
  void Show(std::string_view text_id, int count = 1, bool at_random = false);
  // An item was dropped where it is of no use.
  void WrongApply();
  void WrongApplyAudio();

  void InterfaceSetVisible(bool visible);
};

}  // namespace qm
