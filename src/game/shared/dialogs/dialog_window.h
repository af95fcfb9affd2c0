// What the windows share: their place on the window stack, and their buttons, check boxes and sliders.
// The window of a kind is the node "wnd_dialog_<kind>", and its controls are "dialog_<kind>_...".
#pragma once

#include "game/shared/dialogs/dialog_windows.h"

namespace qm {

class DialogWindow : public Module {
 public:
  DialogWindow(Level& level, Name kind);

  void Hide() const;

 protected:
  // Hears of a slider's value, from 0 to 1.
  struct SliderHandlers {
    std::function<void(double)> set;
    Callback drag;
    Callback drop;
  };

  void Show(From from, Point place = kFieldCentre);
  virtual void OnBack() { Hide(); }
  DialogWindows::Kinds& kinds() const { return dialog().kinds(); }

  // "dialog_<kind>_<part>", after a prefix such as "spr_".
  std::string Node(Name prefix, Name part) const;
  // A control that clicks when pressed and glows under the pointer.
  void Control(Name part, Callback action) const;
  void Button(Name name, Callback action) const { Control(Cat("button_", name), std::move(action)); }
  void CheckBox(Name name, Callback action) const { Control(Cat(name, "_check"), std::move(action)); }
  void Glow(Name part) const;
  void SetLight(Name check, bool lit) const;
  // Shows the centre button alone, or else the left and the right one.
  void ButtonsSet(bool centre_only) const;
  void SetEnabled(Name part, bool enabled) const;
  void Slider(Name name, const SliderHandlers& handlers) const;
  void SetKnob(Name slider, double value) const;
  // Sizes a message's frame to the window's text.
  void FitFrameToText() const;

 private:
  std::string kind_;
};

}  // namespace qm
