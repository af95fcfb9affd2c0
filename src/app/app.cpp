#include "app/app.h"

#include <fmt/format.h>

#include <chrono>

#include "game/shared/level.h"
#include "game/shared/profile_data.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {

App::App(Host& host, Catalog catalog) : host_(host), catalog_(std::move(catalog)), saved_(host) {
  StartLevel({});
}

App::~App() = default;

Scene& App::CurrentScene() { return level_->scene; }

void App::Tick(Duration step) {
  level_->scene.Tick(std::chrono::duration_cast<Duration>(step * host_.dev.ClockScale()));
  if (const std::optional<LevelRequest> next = level_->next()) {
    // The next level reads the record back, so nothing done since the last store may be left out.
    saved_.StoreProfiles();
    StartLevel(*next);
  }
}

std::optional<Duration> App::NextChange() {
  // A level asked for is started by the next tick.
  if (level_->next()) return Duration::zero();
  const double scale = host_.dev.ClockScale();
  const std::optional<Duration> change = level_->scene.NextChange();
  if (!change || scale <= 0) return std::nullopt;
  // Rounded up, so that the window does not wake just before it is due.
  return std::chrono::ceil<Duration>(std::chrono::duration<double, Duration::period>(*change) / scale);
}

void App::Close() {
  host_.bus.BusSend(AppClosingEvent{});
  saved_.StoreProfiles();
  host_.StoreSettings();
}

void App::StartLevel(const LevelRequest& request) {
  const auto began = std::chrono::steady_clock::now();
  const std::optional<Point> pointer = level_ ? std::optional(level_->scene.PointerFieldPos()) : std::nullopt;
  const bool pictures_watched =
      level_ ? level_->scene.PicturesWatched() : host_.display.WindowReadiesPictures();
  level_.reset();
  host_.sound.StopAllSound();
  level_ = std::make_unique<Level>(host_, saved_, catalog_);
  if (pointer) level_->scene.InjectPointerEvent(*pointer, PointerEvent::kMove);
  // The window that readied the last level's pictures, or that is open as the game begins, readies this
  // one's, so that its first place waits for them as any other does.
  if (pictures_watched) level_->scene.SetPicturesReadying({});
  level_->Start(request);
  // The level's own share of the time that the window logs as the time to show it.
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  host_.diagnostics.HostLog(
      fmt::format("Level {} loaded in {:.3f} s", ToString(request.level), took.count()));
}

}  // namespace qm
