// The screen mode, the layout and the pointer's look. The state is here; a window, if there is one, shows it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"

namespace qm {

class Bus;
class Config;
struct Settings;

// The system cursor that stands in for a pointer picture.
enum class SystemCursor { kNone = 0, kArrow = 2, kHand = 4, kMove = 10, kUp = 14 };

struct PointerImage {
  std::string res;  // May be empty.
  SystemCursor fallback = SystemCursor::kArrow;

  friend bool operator==(const PointerImage&, const PointerImage&) = default;
};

class DisplayBackend {
 public:
  virtual ~DisplayBackend() = default;

  // False when the change could not be made.
  virtual bool SetFullscreen(bool fullscreen) = 0;
  virtual Size ScreenPixelSize() const = 0;
  virtual Size AppPixelSize() const = 0;
};

class Display {
 public:
  Display(Settings& settings, const Config& config, Bus& bus);

  // Null takes it away again.
  void SetBackend(DisplayBackend* backend) { backend_ = backend; }

  // ApplyFullscreen and ApplyWideLayout send ScreenModeEvent before they return.
  bool QueryFullscreen() const;
  void ApplyFullscreen(bool fullscreen);
  bool FullscreenForcedAtStart() const { return fullscreen_forced_; }
  bool QueryWideLayout() const;
  void ApplyWideLayout(bool wide);  // Also sends LayoutChangedEvent.
  double LayoutWidth() const;
  // The part of the field that is shown.
  Rect VisibleField() const;
  Size ScreenPixelSize() const;
  Size AppPixelSize() const;

  bool QueryLowEffects() const;
  void ApplyLowEffects(bool low);
  double QueryGamma() const;
  void ApplyGamma(double gamma);

  bool QuerySystemPointer() const;
  void ApplySystemPointer(bool system);
  // The id is the order of registration, from 0.
  int RegisterPointerImage(std::string_view res, SystemCursor fallback);
  // Id 0 hides the pointer.
  void SelectPointerImage(int id) { pointer_id_ = id; }
  int SelectedPointerId() const { return pointer_id_; }
  PointerImage SelectedPointerImage() const;
  // At a level switch: the numbering starts again.
  void ForgetPointerImages();

  void SetPinchInput(bool on) { pinch_input_ = on; }
  // Whether a finger drags the field. A puzzle that is played by dragging switches it off.
  void SetTouchDragMode(bool on) { touch_drag_ = on; }
  bool TouchDragMode() const { return touch_drag_; }
  bool PinchInput() const { return pinch_input_; }

  // Said by a window before the game begins: it readies the pictures that the scene hints at between its
  // frames, and tells the scene which it is still readying, so that the game's first place waits for them at
  // black as any later one does.
  void SetWindowReadiesPictures(bool readies) { window_readies_pictures_ = readies; }
  bool WindowReadiesPictures() const { return window_readies_pictures_; }

 private:
  static constexpr int kNoPointerSelected = -1;

  Settings& settings_;
  const Config& config_;
  Bus& bus_;
  DisplayBackend* backend_ = nullptr;
  bool fullscreen_forced_ = false;
  std::vector<PointerImage> pointers_;
  int pointer_id_ = kNoPointerSelected;
  bool pinch_input_ = false;
  bool touch_drag_ = true;
  bool window_readies_pictures_ = false;
};

}  // namespace qm
