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
// The longest sleep on a still screen, so that nothing the scene could not foresee waits long.
constexpr Duration kLongestWait = 1s;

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
  // When the next frame may begin, on the refresh rate's beat, and when it must: at once while anything
  // moves, else when the scene is next due or input comes.
  struct Wake {
    Clock::time_point beat;
    Clock::time_point due;
  };
  Wake NextWake(Clock::time_point now);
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
  bool vsync_ = false;
  // On the refresh rate's beat, which a frame late or early does not shift.
  Clock::time_point next_frame_;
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
  // A frame never waits for the background: a view that is not ready yet stays behind its fade, or the
  // loading screen, while frames go on.
  renderer_.SetWaitsForPictures(false);
  host.display.SetWindowReadiesPictures(true);
  application_ = boot(host);
  SDL_RendererInfo info{};
  vsync_ =
      SDL_GetRendererInfo(window_.sdl_renderer(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

int FrameLoop::Run() {
  // What the boot has hinted at is rasterised behind the first frame too.
  renderer_.PrepareHinted(scene());
  Clock::time_point last_frame = Clock::now();
  next_frame_ = last_frame;
  Wake wake{last_frame, last_frame};
  while (!host_.ExitStatus()) {
    if (minimised_) {
      SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
    } else {
      std::this_thread::sleep_until(wake.beat);
      // On a still screen, input ends the sleep at once.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(wake.due - Clock::now());
      if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);

    const Clock::time_point now = Clock::now();
    const auto elapsed = std::chrono::duration_cast<Duration>(now - last_frame);
    // What was slept on purpose is no stall: the clock makes it up, so that timers end when they would have.
    const auto planned = std::chrono::duration_cast<Duration>(std::max(wake.due, last_frame) - last_frame);
    last_frame = now;
    if (minimised_) {
      wake = {now, now};
      continue;
    }

    application_->Tick(std::min(elapsed, planned + kLongestStep));
    mixer_.Update();
    Draw();
    host_.dev.NoteFrame(std::chrono::duration<double>(elapsed).count(), renderer_.DrawCallCount());
    wake = NextWake(now);
  }
  application_->Close();
  return *host_.ExitStatus();
}

FrameLoop::Wake FrameLoop::NextWake(Clock::time_point now) {
  const Duration period = std::chrono::duration_cast<Duration>(Duration(1s) / window_.RefreshRate());
  // Each beat is one period after the last, however long the sleep took to end, so that the frames come at
  // the refresh rate. Behind it, a new beat begins instead of a hurry to catch up.
  next_frame_ += period;
  if (next_frame_ <= now) next_frame_ = now + period;
  const Clock::time_point beat = vsync_ ? next_frame_ - kPacingSlack : next_frame_;
  if (renderer_.WantsFrames()) return {beat, beat};
  const Duration change = std::min(application_->NextChange().value_or(kLongestWait), kLongestWait);
  return {beat, std::max(beat, now + change)};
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
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      renderer_.Invalidate();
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
  const bool drawn = renderer_.DrawFrame(scene());
  if (std::exchange(screenshot_wanted_, false)) {
    SaveScreenshot(host_, [this](const std::string& file) { return renderer_.SavePng(file); });
  }
  // What the window shows is still right.
  if (drawn) renderer_.Present();
  if (renderer_.FrameIsWhole()) NoteTimes();
  // Between frames, so that a place about to be shown is rasterised while the fade goes on.
  renderer_.PrepareHinted(scene());

  // The busy pointer stays until the level's first frame is shown.
  if (level_asked_at_) return;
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
