/*
 * Picks which wording of a remark to show, and takes the HUD away and brings it back. The choice
 * is kept per text id in profile_data, so Show carries on from the last variant, and WrongApply
 * does the same with a counter of its own before it goes through Show.
 */
#include "game/rules/remarks.h"

#include <algorithm>

#include "game/shared/interface/interface.h"
#include "platform/base/random.h"

namespace qm {

void Remarks::Show(std::string_view text_id, int count, bool at_random) {
  if (!profile_data.Allows(&CustomMode::text)) return;
  if (count <= 1) {
    interface().BBTShow(text_id);
    return;
  }
  int& kept = profile_data.bbt[std::string(text_id)];
  // Lifts a fresh 0 to 1, and pulls a kept number back into range if the count has become smaller.
  kept = std::clamp(kept, 1, count);
  const int variant = at_random ? random.IntOtherThan(1, count, kept) : kept;
  // In turn, this keeps the next variant: with a count of 3, showing 2 keeps 3, and showing 3
  // keeps 3 % 3 + 1 = 1. At random it keeps the one just shown, which the next draw is told to
  // avoid.
  kept = at_random ? variant : variant % count + 1;
  interface().BBTShow(Cat(text_id, "_", variant));
}

void Remarks::WrongApply() {
  constexpr int kVariants = 4;
  profile_data.wrongapply = random.IntOtherThan(1, kVariants, profile_data.wrongapply);
  // The number is already part of the id, so Show gets a count of 1 and adds no suffix. The sound
  // below plays even when the game mode forbids the text.
  Show(Cat("bbt_wrongapply_", profile_data.wrongapply));
  WrongApplyAudio();
}

void Remarks::WrongApplyAudio() { PlaySfx("common/audio/aud_wrongapply3"); }

void Remarks::InterfaceSetVisible(bool visible) {
  for (const Name widget : {"int_inventory", "int_button_hint", "int_pet", "int_button_map",
                            "int_button_menu", "int_button_guide"}) {
    if (!scene.Exists(widget)) continue;
    // Input goes off before the fade begins, so a widget that is still fading takes no clicks.
    scene.SetSceneProps(widget, {prop::input = visible});
    if (visible) {
      interface().WidgetSetVisible({widget}, true);
    } else {
      Fade(widget, 1, 0, 0.3);
    }
  }
}

}  // namespace qm
