#include "platform/desktop/frame_loop.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "platform/desktop/cursors.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/process_clock.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/virtual_keys.h"
#include "platform/desktop/window.h"
#include "platform/host.h"
#include "platform/messages.h"
#include "platform/system_events.h"

namespace qm {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr Duration kLongestStep = 100ms;
// Frames are paced by sleeping where there is no vsync; where there is, the sleep must end before it.
constexpr Duration kPacingSlack = 1ms;
constexpr int kMinimisedPollMilliseconds = 250;

class FrameLoop {
 public:
  FrameLoop(Host& host, const Boot& boot);
  int Run();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void SendPointer(int x, int y, PointerEvent event);
  void SetMinimised(bool minimised);
  void Draw();
  // The log tells how long the game takes to appear, and to show a level once it has been asked for.
  void NoteTimes();
  Scene& scene() { return application_->CurrentScene(); }

  Host& host_;
  Window window_;
  Renderer renderer_;
  Cursors cursors_;
  Mixer mixer_;
  Subscription on_screenshot_;
  Subscription on_loading_;
  std::unique_ptr<Application> application_;
  bool minimised_ = false;
  bool screenshot_wanted_ = false;
  bool first_frame_shown_ = false;
  std::optional<Clock::time_point> level_asked_at_;
};

FrameLoop::FrameLoop(Host& host, const Boot& boot)
    : host_(host),
      window_(host.display),
      renderer_(host.assets, window_.sdl_renderer()),
      cursors_(host.assets),
      mixer_(host.sound, host.diagnostics) {
  host.desktop.SetBrowser([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  on_screenshot_ = host.bus.BusSubscribe<TakeScreenshotCommand>([this] { screenshot_wanted_ = true; });
  // A level loads between two frames, so all there is to show is the cursor; the next frame takes it back.
  on_loading_ = host.bus.BusSubscribe<LoadingScreenCommand>([this](const LoadingScreenCommand& command) {
    if (!command.visible) return;
    cursors_.ShowBusy();
    level_asked_at_ = Clock::now();
  });
  application_ = boot(host);
}

int FrameLoop::Run() {
  Clock::time_point last_frame = Clock::now();
  while (!host_.ExitStatus()) {
    if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const Clock::time_point now = Clock::now();
    const auto elapsed = std::chrono::duration_cast<Duration>(now - std::exchange(last_frame, now));
    if (minimised_) continue;

    application_->Tick(std::min(elapsed, kLongestStep));
    mixer_.Update();
    Draw();
    host_.dev.NoteFrame(std::chrono::duration<double>(elapsed).count(), renderer_.DrawCallCount());
    std::this_thread::sleep_until(now + Duration(1s) / window_.RefreshRate() - kPacingSlack);
  }
  application_->Close();
  return *host_.ExitStatus();
}

void FrameLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      host_.ExitApplication();
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEMOTION:
      SendPointer(event.motion.x, event.motion.y, PointerEvent::kMove);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      SendPointer(event.button.x, event.button.y,
                  event.button.state == SDL_PRESSED ? PointerEvent::kPress : PointerEvent::kRelease);
      break;
    case SDL_KEYDOWN:
      if (const int key = VirtualKey(event.key.keysym.sym)) {
        SendKey(host_, scene(), key, (event.key.keysym.mod & KMOD_ALT) != 0);
      }
      break;
    case SDL_TEXTINPUT:
      scene().TypeText(event.text.text);
      break;
    case SDL_RENDER_DEVICE_RESET:
      renderer_.ReleaseTextures();
      break;
    default:
      break;
  }
}

void FrameLoop::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      SetMinimised(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      SetMinimised(false);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      scene().InjectPointerEvent(scene().PointerFieldPos(), PointerEvent::kLeave);
      break;
    default:
      break;
  }
}

void FrameLoop::SendPointer(int x, int y, PointerEvent event) {
  const Point position = renderer_.PixelToField(window_.ToPixel(x, y));
  // Nothing is shown on the letterbox's bars, so nothing can be pressed there.
  if (event == PointerEvent::kPress && !host_.display.VisibleField().Contains(position)) return;
  scene().InjectPointerEvent(position, event);
}

void FrameLoop::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  mixer_.Suspend(minimised);
  SendPaused(host_, minimised);
}

void FrameLoop::Draw() {
  const Display& display = host_.display;
  renderer_.SetLayoutWidth(display.LayoutWidth());
  renderer_.SetGamma(display.QueryGamma());
  renderer_.DrawFrame(scene());
  if (std::exchange(screenshot_wanted_, false)) {
    SaveScreenshot(host_, [this](const std::string& file) { return renderer_.SavePng(file); });
  }
  SDL_RenderPresent(window_.sdl_renderer());
  NoteTimes();
  // Between frames, so that a place about to be shown is rasterised while the fade goes on.
  renderer_.PrepareHinted(scene());

  const double pixels_per_unit = renderer_.FieldToPixel({1, 0}).x - renderer_.FieldToPixel({0, 0}).x;
  cursors_.Show(display.SelectedPointerImage(), pixels_per_unit);
}

void FrameLoop::NoteTimes() {
  if (!std::exchange(first_frame_shown_, true)) {
    if (const std::optional<double> seconds = SecondsSinceProcessStart()) {
      host_.diagnostics.HostLog(fmt::format("First frame shown {:.2f} s after the start", *seconds));
    }
    if (host_.config.ReadFlag("display.quit_after_first_frame")) host_.ExitApplication();
  }
  if (level_asked_at_) {
    const std::chrono::duration<double> waited = Clock::now() - *std::exchange(level_asked_at_, std::nullopt);
    host_.diagnostics.HostLog(fmt::format("Level shown {:.2f} s after it was asked for", waited.count()));
  }
}

}  // namespace

int RunWindow(Host& host, const Boot& boot) {
  // Pictures are rasterised into large buffers on several threads. Above this size each buffer is mapped, and
  // given back when it is freed; otherwise glibc raises the threshold as buffers are freed, and then keeps
  // them in each thread's arena, so that a chapter took 80 MB more.
  constexpr int kMappedBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kMappedBytes);
  return FrameLoop(host, boot).Run();
}

}  // namespace qm
