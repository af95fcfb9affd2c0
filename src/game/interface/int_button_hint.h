// The lantern that gives a hint.
#pragma once

#include "game/interface/recharge_button.h"

namespace qm {

// Fits the general recharge button to hints by passing it the hint's custom-mode fields and
// overriding its time, glow and sound.
class IntButtonHint : public RechargeButton {
 public:
  IntButtonHint(Level& level, Name module)
      : RechargeButton(level, module, {&CustomMode::hint, &CustomMode::hint_value, 'H'}) {}

  void MouseDown() override;
  // Changes only the picture; the charge is not touched here.
  void SetFreeze(bool frozen) { scene.SetSceneProps("spr_int_button_hint_freeze", {prop::visible = frozen}); }

 private:
  double ConfiguredSeconds() const override;
  bool GlowsOnHover() const override;
  void OnCharged() override { PlaySfx("common/audio/aud_hinton_sfx"); }
};

}  // namespace qm
