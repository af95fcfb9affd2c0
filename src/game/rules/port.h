// Adaptations to touch screens and phones. All but the device tests run on every platform.
#pragma once

#include "game/shared/module.h"

namespace qm {

class Port : public Module {
 public:
  using Module::Module;

  void Init() override;

  bool inDevices() const;  // A phone or a tablet.
  bool isTablet() const;
  bool checkIphoneX() const;
  // "en", "de" or "fr".
  std::string ios_lang() const;

  // Swallows presses on the level for a while, then calls `end`.
  void TapDown(double seconds = 0.7, Callback end = {});
  void TapDownEnd();

  // Doubles the size of the place's videos that are kept at half size.
  void VideoResizeInRoom(Name place);
  // On phones, frees the pictures of a node that has left the screen.
  void ReleasePictures(Name node);

  // Makes what the parent's children do when hovered part of their press.
  void InventoryPopupInit(Name parent);
  // A popup shown by a tap goes by itself after a while, or when the view changes.
  void ShowPopUp();
  void HideTapPopup();
  bool active_popup() const { return active_popup_; }

  // Pinch zoom is only ever allowed in hidden-object scenes. The room defaults to the logical one.
  void Scale(bool enable, Name room = {});
  void fixUI();
  void fixGrmInput(Name room);

  // Android's back key: one step back from whatever is on screen.
  void AndroidBackPressed();
  void EnableAndroidBackButton(bool enabled) { back_key_enabled_ = enabled; }

  bool skip_mg = false;  // The skip button was pressed, for the report of the win.

 private:
  void GoBackFromRoom(const std::string& shown);

  bool active_popup_ = false;
  bool back_key_enabled_ = true;
};

}  // namespace qm
