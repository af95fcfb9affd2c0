/*
 * Keeps the player's display choices in the shared Settings, and the registered pointer images in
 * a list of its own. A change of fullscreen goes to the backend first and is stored only if that
 * succeeds, while the other choices are stored directly. Both mode changes report their outcome on
 * the bus, even when they were refused.
 */
#include "platform/services/display.h"

#include <algorithm>

#include "platform/messages.h"
#include "platform/scene/bus.h"
#include "platform/services/config.h"
#include "platform/store/settings.h"

namespace qm {

Display::Display(Settings& settings, const Config& config, Bus& bus)
    : settings_(settings),
      config_(config),
      bus_(bus),
      fullscreen_forced_(!settings.fullscreen && config.ReadFlag("display.force_fullscreen")) {
  // The initializer has read the old value by now, so fullscreen_forced_ is true only when the
  // settings had fullscreen off and the key switched it on.
  if (fullscreen_forced_) settings_.fullscreen = true;
}

bool Display::QueryFullscreen() const { return settings_.fullscreen; }

void Display::ApplyFullscreen(bool fullscreen) {
  // The fixed key is tested first, so a refused change never reaches the backend. Without a
  // backend the change counts as done.
  const bool done = !config_.ReadFlag("display.fixed") && (!backend_ || backend_->SetFullscreen(fullscreen));
  if (done) settings_.fullscreen = fullscreen;
  bus_.BusSend(ScreenModeEvent{.togglefullscreen = done});
}

bool Display::QueryWideLayout() const { return settings_.wide_layout; }

void Display::ApplyWideLayout(bool wide) {
  const bool done = !config_.ReadFlag("display.fixed");
  if (done) {
    settings_.wide_layout = wide;
    // Sent after the setting is stored, so a listener that asks for LayoutWidth gets the new
    // width.
    bus_.BusSend(LayoutChangedEvent{});
  }
  bus_.BusSend(ScreenModeEvent{.togglewidescreen = done});
}

double Display::LayoutWidth() const { return settings_.wide_layout ? kWideLayoutWidth : kFieldWidth; }

Rect Display::VisibleField() const {
  // The layout is centred on the field. For a field 800 wide and a layout 1000 wide, x would be
  // -100, with 100 more on each side.
  return {(kFieldWidth - LayoutWidth()) / 2, 0, LayoutWidth(), kFieldHeight};
}

Size Display::ScreenPixelSize() const {
  const Size real = backend_ ? backend_->ScreenPixelSize() : Size{kWideLayoutWidth, kFieldHeight};
  // Each key overrides its own dimension, even when a backend reports a real size.
  return {config_.ReadNumber("display.screen_width", real.w),
          config_.ReadNumber("display.screen_height", real.h)};
}

// The size keys reach this value only when there is no backend.
Size Display::AppPixelSize() const { return backend_ ? backend_->AppPixelSize() : ScreenPixelSize(); }

bool Display::QueryLowEffects() const { return settings_.low_effects; }

void Display::ApplyLowEffects(bool low) { settings_.low_effects = low; }

double Display::QueryGamma() const { return settings_.gamma; }

void Display::ApplyGamma(double gamma) { settings_.gamma = std::clamp(gamma, kMinGamma, kMaxGamma); }

bool Display::QuerySystemPointer() const { return settings_.system_pointer; }

void Display::ApplySystemPointer(bool system) { settings_.system_pointer = system; }

int Display::RegisterPointerImage(std::string_view res, SystemCursor fallback) {
  pointers_.push_back({std::string(res), fallback});
  return static_cast<int>(pointers_.size()) - 1;
}

PointerImage Display::SelectedPointerImage() const {
  // Id 0 is tested before the range, so it hides the pointer even when nothing is registered. An
  // unknown id gives the default arrow.
  if (pointer_id_ == 0) return {.fallback = SystemCursor::kNone};
  if (pointer_id_ < 0 || pointer_id_ >= std::ssize(pointers_)) return {};
  const PointerImage& image = pointers_[pointer_id_];
  return settings_.system_pointer ? PointerImage{.fallback = image.fallback} : image;
}

void Display::ForgetPointerImages() {
  pointers_.clear();
  // Ids are indexes into the list, so an old one would select an unrelated image after new
  // registrations.
  pointer_id_ = kNoPointerSelected;
}

}  // namespace qm
