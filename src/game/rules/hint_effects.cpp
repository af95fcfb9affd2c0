/*
 * Shows a hint by copying an animation model into a temporary holder node named after the target,
 * and fading that holder. The holder's name doubles as the record that the effect is running, so a
 * second request for the same target is dropped. The tween's end removes the holder, and
 * DeleteHintFx can remove the most recent one sooner.
 */
#include "game/rules/hint_effects.h"

#include "game/rules/tutorial.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

constexpr double kFadeSeconds = 0.4;
// Seconds until an effect starts to fade.
constexpr double kHoldInRoom = 2.5;
constexpr double kHoldInCloseUp = 2.3;
constexpr double kItemFadeSeconds = 0.3;

// An effect runs for as long as its holder exists.
std::string HolderOf(Name target) { return Cat("obj_hint_", target); }

}  // namespace

void HintEffects::HintShowAnim(Name target_name, bool deploy, bool with_sound) {
  const std::string target(target_name);
  if (!scene.Exists(target) || scene.Exists(HolderOf(target))) return;
  // Only the last target is remembered. When two effects start together, DeleteHintFx ends the
  // second and the first runs out by its own tween.
  latest_target_ = target;
  if (target.starts_with("inv_")) {
    CreateInvHintPartSys(target, with_sound);
  } else {
    CreateHintObj(target, deploy);
  }
}

void HintEffects::CreateHintObj(const std::string& target, bool deploy) {
  const std::string top = subroom().GetCurrentSubRoom();
  // The holder goes into the open complex item if asked, else into the top close-up, else into the
  // room.
  const std::string parent = deploy ? interface().GetCurrentInv() : top.empty() ? room().GetCurrent() : top;
  const bool leads_out = target == CloseButtonOf(top) || target == kWayOut;
  // Inside a close-up the glow starts to fade at 2.3 s and is gone at 2.7. In the room, or on
  // something that leads out of the close-up, these are 2.5 and 2.9.
  const double hold = parent == top && !leads_out ? kHoldInCloseUp : kHoldInRoom;
  // The position is taken relative to the same parent that the holder is attached to, and the two
  // must stay matched.
  CreateHolder(target, "anm_hint", parent, scene.GetNodePosition(target, parent));
  scene.TweenProperty(
      HolderOf(target), Channel::alp,
      {{0, kLinear, 0}, {kFadeSeconds, kLinear, 1}, {hold, kLinear, 1}, {hold + kFadeSeconds, kLinear, 0}},
      [this, target] { HintShowAnimEnd(target); });
}

void HintEffects::CreateInvHintPartSys(const std::string& item, bool with_sound) {
  interface().InventoryOpen();
  interface().InventoryShowObject(item);
  // The item itself is the parent here, so the holder needs no offset.
  CreateHolder(item, "anm_hint_inventory", item, {});
  // Unlike the glow in a scene, this starts at full strength. It holds for 2.5 s and is gone at
  // 2.8.
  scene.TweenProperty(
      HolderOf(item), Channel::alp,
      {{0, kLinear, 1}, {kHoldInRoom, kLinear, 1}, {kHoldInRoom + kItemFadeSeconds, kLinear, 0}},
      [this, item] {
        tutorial().save_autohide = false;
        HintShowAnimEnd(item);
      });
  if (with_sound) PlaySfx("common/audio/aud_teleport");
}

void HintEffects::CreateHolder(const std::string& target, Name model, Name parent, Point position) {
  const std::string holder = HolderOf(target);
  scene.CreateSceneNode(holder, NodeKind::obj);
  // Input is off so that the glow, drawn in front, does not take the press meant for its target.
  scene.SetSceneProps(
      holder, {prop::pos_x = position.x, prop::pos_y = position.y, prop::pos_z = 1000, prop::input = false});
  scene.SetNodeParent(holder, parent);
  // The suffix keeps copies apart: for the target "grm_street_yard" the clip played below is
  // "anm_hint_grm_street_yard".
  scene.DuplicateNode(model, "_" + target, /*deep=*/true, holder);
  scene.PlayClip(Cat(model, "_", target), "DoAnim");
}

void HintEffects::HintShowAnimEnd(Name target) {
  if (const std::string holder = HolderOf(target); scene.Exists(holder)) scene.DestroySceneNode(holder);
}

void HintEffects::DeleteHintFx() {
  HintShowAnimEnd(latest_target_);
  latest_target_.clear();
}

}  // namespace qm
