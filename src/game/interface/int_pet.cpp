#include "game/interface/int_pet.h"

#include <algorithm>

#include "game/rules/audio.h"
#include "game/rules/remarks.h"
#include "game/shared/interface/hover_glow.h"
#include "platform/base/random.h"

namespace qm {
namespace {

using Style = IntPet::Style;

constexpr Name kPanel = "obj_int_pet";
constexpr Name kUseObject = "obj_int_pet_use";
constexpr Name kPets[] = {"raccoon", "falcon"};
constexpr Style kStyles[] = {Style::normal, Style::lock, Style::none};
constexpr Name kAnimations[] = {"static", "static2", "ready",  "ready2", "use",
                                "return", "cancel",  "signal", "wrong"};
constexpr int kVariantOdds = 4;
constexpr double kIdleRoundSeconds = 3;

Name NameOf(Style style) {
  return style == Style::normal ? "normal" : style == Style::lock ? "lock" : "none";
}
std::string ClickArea(Name pet, Style style) { return Cat("obj_", pet, "_clk_", NameOf(style)); }
HoverGlow SlotGlow() { return {.focus = "anm_int_pet_1_focus", .in = kLinear, .out = kLinear}; }

}  // namespace

void IntPet::Init() {
  for (const Name pet : kPets) {
    for (const Style style : kStyles) {
      SetDefFunc(pet, style);
      (style == Style::normal ? SlotGlow() : HoverGlow{}).Bind(*this, ClickArea(pet, style));
    }
  }
}

void IntPet::WideScreenUpdate() { scene.SetSceneProps(root(), {prop::pos_x = -WideOffset()}); }

void IntPet::AddPet(Name pet, Style style) {
  if (!pet_.empty()) {
    StopAll(pet_);
    scene.SetNodeParent("obj_int_pet_" + pet_, "obj_int_pet_storage");
  }
  pet_ = pet;
  scene.SetNodeParent("obj_int_pet_" + pet_, "obj_int_pet_1");
  SetStyle(pet, style);
}

void IntPet::SetStyle(Name pet, Style style) {
  StopAll(pet);
  pet_style_[std::string(pet)] = style;
  for (const Style each : kStyles) {
    SetLive(Cat("obj_", pet, "_", NameOf(each)), each == style);
    SetLive(ClickArea(pet, each), each == style);
  }
  Idle(pet);
}

void IntPet::FuncUse(Callback func) {
  if (!func) return;
  scene.SetSceneProps(kUseObject, {prop::event_dragdrop = [this, func = std::move(func)] {
                        Drop();
                        func();
                      }});
}

void IntPet::PickUp() {
  SlotGlow().Leave(*this);
  Hold();
  scene.BeginNodeDrag(kUseObject);
  Input(false);
  Play(pet_, "ready", [this] {
    Input(true);
    Play(pet_, "ready2");
  });
  PlaySfx(Sound("clk_pet"));
}

void IntPet::Hold() {
  is_held_ = true;
  SelectPointerImage(CURSOR_NULL);
  scene.SetNodeParent(kUseObject, HudRoot);
  scene.SetScenePropsBatch(
      {{kUseObject, {prop::visible = true}}, {Cat("spr_", pet_, "_cursor"), {prop::visible = true}}});
}

void IntPet::Drop() {
  // It stays where it was dropped, for the use function's hit tests.
  const Point position = scene.GetNodePosition(kUseObject, kPanel);
  scene.SetNodeParent(kUseObject, kPanel);
  scene.SetScenePropsBatch(
      {{kUseObject, {prop::pos_x = position.x, prop::pos_y = position.y, prop::visible = false}},
       {Cat("spr_", pet_, "_cursor"), {prop::visible = false}}});
  SelectPointerImage(CURSOR_DEFAULT);
  is_held_ = false;
  // A quick drop cuts short the animation whose end gives the input back.
  Input(true);
  audio().StopAudio(AudioChannel::env, Cat("common/audio/aud_", pet_, "_inv_env"));
  audio().StopAudio(AudioChannel::sfx, Sound("clk_pet"));
}

void IntPet::DoNotDrop() {
  const Point position = scene.GetNodePosition(kUseObject);
  Hold();
  scene.SetSceneProps(kUseObject, {prop::pos_x = position.x, prop::pos_y = position.y});
  Play(pet_, "ready2");
}

void IntPet::PetFly(Callback endfunc) {
  Play(pet_, "use", std::move(endfunc));
  FadeShadow(1, 0);
}

void IntPet::PetReturn(Callback func_after) {
  PlaySfx(Sound("pet_comes_back"));
  FadeShadow(0, 1);
  Interlude(pet_, "return", std::move(func_after));
}

void IntPet::PetWrongUse() {
  PlaySfx(Sound("declk_pet"));
  is_held_ = false;
  if (scene.NodesOverlap(kUseObject, ClickArea(pet_, StyleOf(pet_)))) return Interlude(pet_, "cancel");
  remarks().WrongApply();
  PlaySfx(Sound("pet_wrong_action"));
  Interlude(pet_, "wrong");
}

void IntPet::PetSignal(Name pet) {
  if (pet.empty()) pet = pet_;
  if (StyleOf(pet) == Style::normal) PetDisturbed(pet);
}

void IntPet::PetDisturbed(Name pet, Callback func_after) {
  if (is_held_ || is_signal_) return;
  PlaySfx(Sound("pet_signals"));
  Interlude(pet, "signal", std::move(func_after));
  is_signal_ = true;
}

void IntPet::Interlude(Name pet, Name kind, Callback end) {
  Input(false);
  Play(pet, kind, [this, pet = std::string(pet), end = std::move(end)] {
    Input(true);
    Idle(pet);
    if (end) end();
  });
}

// The idle clip loops by itself. After each round its variant may play instead, but only ever once.
void IntPet::Idle(Name pet) {
  const auto again = [this, pet = std::string(pet)] { Idle(pet); };
  const bool has_variant = !variant_played_ && scene.Exists(Animation(pet, "static2"));
  if (has_variant && random.Int(1, kVariantOdds) == 1) {
    variant_played_ = true;
    return Play(pet, "static2", again);
  }
  Play(pet, "static");
  if (!has_variant) return;
  const auto if_still_idle = [this, again, clip = Animation(pet, "static")] {
    if (scene.Props(clip).visible) again();
  };
  DelayFunc(kIdleRoundSeconds, if_still_idle, root(), "tmr_int_pet_idle");
}

void IntPet::Play(Name pet, Name kind, Callback end) {
  StopAll(pet);
  const std::string animation = Animation(pet, kind);
  // A locked or absent pet is a still picture.
  if (!scene.Exists(animation)) return end ? DelayFunc(0, std::move(end), root()) : void();
  scene.SetSceneProps(animation, {prop::visible = true});
  scene.PlayClip(animation, "DoAnim", std::move(end));
}

void IntPet::StopAll(Name pet) {
  is_signal_ = false;
  for (const Name kind : kAnimations) {
    const std::string animation = Animation(pet, kind);
    if (!scene.Exists(animation)) continue;
    scene.StopClip(animation);
    scene.SetSceneProps(animation, {prop::visible = false});
  }
}

void IntPet::FadeShadow(double from, double to) {
  scene.TweenProperty(Cat("spr_int_pet_", pet_, "_shadow"), Channel::alp,
                      {{0, kLinear, from}, {0.4, kLinear, from}, {0.8, kLinear, to}});
}

void IntPet::Input(bool state) {
  scene.SetScenePropsBatch(
      {{kPanel, {prop::input = state}}, {"obj_int_pet_input_dummy", {prop::input = !state}}});
}

void IntPet::Active(bool state) { SetLive(kPanel, state); }

void IntPet::SetCustomFunc(Name pet, Style style, Callback func) {
  OnPress(ClickArea(pet, style), std::move(func));
}

void IntPet::SetDefFunc(Name pet, Style style) {
  if (style == Style::normal) return SetCustomFunc(pet, style, [this] { PickUp(); });
  SetCustomFunc(pet, style, [this, remark = Cat("bbt_", pet, "_", NameOf(style))] { ShowBbt(remark); });
}

void IntPet::SetFreeze(bool frozen) { scene.SetSceneProps("spr_int_pet_freeze", {prop::visible = frozen}); }

Name IntPet::GetUseObj() const { return kUseObject; }

std::string IntPet::GetHintObj(Name pet) const {
  return std::ranges::count(kPets, pet) > 0 ? ClickArea(pet, Style::normal) : "";
}

Style IntPet::StyleOf(Name pet) const {
  const auto found = pet_style_.find(pet);
  return found == pet_style_.end() ? Style::none : found->second;
}

std::string IntPet::Animation(Name pet, Name kind) const {
  return Cat("anm_", pet, "_", kind, "_", NameOf(StyleOf(pet)));
}

std::string IntPet::Sound(Name name) const {
  return Cat("common/audio/aud_", name, profile_data.currentprogress == SetId::std ? "" : "1");
}

}  // namespace qm
