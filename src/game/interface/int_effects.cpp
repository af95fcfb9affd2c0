/*
 * Answers a hint command by playing a copy of the sparkle at each position it names, and destroys
 * the copy three seconds later.
 */
#include "game/interface/int_effects.h"

#include "game/shared/messages.h"

namespace qm {

void IntEffects::Init() {
  Subscribe<Command_Effect_ShowHoHint>([this](const auto& command) {
    for (const auto& target : command.hint) HoHintShowAnim(target.obj_name, {target.pos_x, target.pos_y});
  });
}

void IntEffects::HoHintShowAnim(const std::string& target, Point position) {
  constexpr double kSeconds = 3;
  constexpr double kScale = 1.4;
  // The suffix ties the copy and its timer to one object: for "spr_key" the copy is
  // "anm_hint_inventory_ho_hint_spr_key". A hint repeated while that copy exists plays its clip
  // again where it stands.
  const std::string suffix = "_ho_hint_" + target;
  const std::string sparkle = "anm_hint_inventory" + suffix;
  if (!scene.Exists(sparkle)) {
    scene.DuplicateNode("anm_hint_inventory", suffix, /*deep=*/true, "obj_int_effects_impl");
    scene.SetSceneProps(sparkle, {prop::pos_x = position.x, prop::pos_y = position.y, prop::scale_x = kScale,
                                  prop::scale_y = kScale});
  }
  scene.PlayClip(sparkle, "DoAnim");
  DelayFunc(
      kSeconds, [this, sparkle] { scene.DestroySceneNode(sparkle); }, sparkle, "tmr_int_effects" + suffix);
}

}  // namespace qm
