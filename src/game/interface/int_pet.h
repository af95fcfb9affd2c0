// A companion animal, "raccoon" or "falcon", that the player picks up and drops on the scene.
// The chapter's use function answers a drop with PetFly, PetWrongUse or DoNotDrop.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntPet : public Widget {
 public:
  // Only a normal pet can be picked up; the others are shown locked, or absent.
  enum class Style { normal, lock, none };

  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override;

  // Makes it the active pet, in place of any other.
  void AddPet(Name pet, Style style);
  void SetStyle(Name pet, Style style);
  void FuncUse(Callback func);

  void DoNotDrop();
  void PetFly(Callback endfunc);
  void PetReturn(Callback func_after = {});
  void PetWrongUse();
  // By default the active pet. Only a normal one signals.
  void PetSignal(Name pet = {});
  // Does nothing, and drops `func_after`, while the pet is held or already signals.
  void PetDisturbed(Name pet, Callback func_after = {});

  void Input(bool state);
  void Active(bool state);
  // Replaces what a press on the pet does, and puts it back.
  void SetCustomFunc(Name pet, Style style, Callback func);
  void SetDefFunc(Name pet, Style style);
  void SetFreeze(bool frozen);

  Name GetUseObj() const;
  // What a hint points at; empty for an unknown pet.
  std::string GetHintObj(Name pet) const;
  const std::string& GetCurrentPet() const { return pet_; }
  bool IsGetPet() const { return is_held_; }

 private:
  void PickUp();
  void Hold();
  void Drop();
  void Idle(Name pet);
  // Plays an animation during which the panel takes no input, and goes back to idling.
  void Interlude(Name pet, Name kind, Callback end = {});
  void Play(Name pet, Name kind, Callback end = {});
  void StopAll(Name pet);
  void FadeShadow(double from, double to);
  Style StyleOf(Name pet) const;
  std::string Animation(Name pet, Name kind) const;
  std::string Sound(Name name) const;

  std::string pet_;
  NameMap<Style> pet_style_;
  bool is_held_ = false;
  bool is_signal_ = false;
  bool variant_played_ = false;
};

inline constexpr WidgetType<IntPet> InterfaceWidget_Pet{{"int_pet"}};

}  // namespace qm
