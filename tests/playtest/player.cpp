/*
 * Runs an application on a host of its own, one fixed frame at a time. Pointer input goes through
 * Inject, which sends an event to the scene at pointer_, and Step then ticks the application. Step
 * also handles a requested screenshot, the game's own exit and the faults gathered on the host, so
 * the gestures and waits built on it stop at the frame that went wrong. Start builds the host
 * before the application, and Restart takes them down in the reverse order.
 */
#include "playtest/player.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "platform/desktop/renderer.h"
#include "platform/messages.h"
#include "platform/services/folders.h"
#include "platform/system_events.h"
#include "playtest/reach.h"

namespace qm {
namespace {

constexpr int kGlideFrames = 20;
// One animation's end often starts the next a tick later, so one free frame does not say enough.
constexpr int kFreeFramesToSettle = 3;

// Rounds up, so 2.5 frames are waited for as 3. The small deduction keeps a quotient such as
// 3.0000000001, meant as 3, from becoming 4.
long FramesIn(double seconds) {
  return std::lround(std::ceil(std::chrono::duration<double>(seconds) / Player::kFrame - 1e-6));
}

}  // namespace

HostOptions MakeHostOptions(const PlayerOptions& options, const TempDir& scratch) {
  HostOptions host{.asset_roots = options.asset_roots,
                   .sounds_dir = ShareDir() + "/sounds",
                   .data_dir = options.data_dir.empty() ? scratch / "data" : options.data_dir,
                   .documents_dir = scratch / "documents",
                   .config = options.config,
                   .seed = options.seed,
                   .developer = options.developer,
                   .log = options.log};
  host.asset_roots.push_back(ShareDir());
  host.asset_roots.push_back(ShareDir() + "-tests");
  return host;
}

// scratch_ is declared before host_options_, so it is already constructed when the options take
// paths below it.
Player::Player(Boot boot, const PlayerOptions& options)
    : boot_(std::move(boot)),
      host_options_(MakeHostOptions(options, scratch_)),
      fail_on_content_fault_(options.fail_on_content_fault),
      window_readies_pictures_(options.window_readies_pictures) {
  Start();
}

Player::~Player() = default;

void Player::Start() {
  host_ = std::make_unique<Host>(host_options_);
  // Subscribed before the boot, so that the ThrowOnFault below also notices a handler that throws
  // during it. Only the first message is kept until it is thrown.
  on_script_fault_ = host_->bus.BusSubscribe<ScriptFaultEvent>([this](const ScriptFaultEvent& fault) {
    if (script_fault_.empty()) script_fault_ = "A handler threw: " + fault.error;
  });
  on_screenshot_ = host_->bus.BusSubscribe<TakeScreenshotCommand>([this] { screenshot_wanted_ = true; });
  faults_thrown_ = 0;
  host_->display.SetWindowReadiesPictures(window_readies_pictures_);
  application_ = boot_(*host_);
  closed_ = false;
  button_down_ = false;
  ThrowOnFault();
}

void Player::Close() {
  if (std::exchange(closed_, true)) return;
  application_->Close();
  ThrowOnFault();
}

void Player::Restart() {
  Close();
  // Copied while the old host still holds its faults. The application and the renderer were built
  // on that host and go before it; scratch_ and host_options_ stay, so the next run uses the same
  // data folder.
  earlier_faults_ = ContentFaults();
  application_.reset();
  renderer_.reset();
  host_.reset();
  Start();
}

bool Player::CanPress(Name node) {
  return FindReach(scene(), node, host_->display.VisibleField()).point.has_value();
}

Rect Player::Bounds(Name node) {
  const std::optional<Rect> bounds = scene().FieldBounds(node);
  if (!bounds) throw PlayFailure(fmt::format("{} draws nothing", node));
  return *bounds;
}

Point Player::PointOn(Name node) {
  const Reach reach = FindReach(scene(), node, host_->display.VisibleField());
  if (!reach.point) throw PlayFailure(fmt::format("Cannot reach {}: {}", node, reach.obstacle));
  return *reach.point;
}

void Player::Hover(Name node) {
  Hover(PointOn(node));
  // The node may have moved during that frame.
  pointer_ = PointOn(node);
  // Sent without another step, so that a press that follows lands on the node's new place.
  if (pointer_ != scene().PointerFieldPos()) Inject(PointerEvent::kMove);
}

void Player::Hover(Point point) {
  if (!host_->display.VisibleField().Contains(point)) {
    throw PlayFailure(fmt::format("The point {} {} is off the screen", point.x, point.y));
  }
  pointer_ = point;
  Inject(PointerEvent::kMove);
  Step();
}

void Player::Press(Name node) {
  Hover(node);
  ButtonDown();
  ButtonUp();
}

void Player::Do(Name node) {
  Press(node);
  Settle();
}

void Player::Press(Point point) {
  Hover(point);
  ButtonDown();
  ButtonUp();
}

void Player::Drag(Name node, Name target) {
  if (!scene().Exists(target))
    throw PlayFailure(fmt::format("Cannot drag to {}: there is no such node", target));
  // Asked anew for each use, as the target may move during the glide. PointOn would not do here,
  // since it refuses a target that is covered.
  const auto middle = [&] {
    const std::optional<Rect> bounds = scene().FieldBounds(target);
    return bounds ? bounds->Centre() : scene().GetNodePosition(target);
  };
  Hover(node);
  ButtonDown();
  Glide(middle());
  Hover(middle());
  ButtonUp();
}

void Player::Drag(Name node, Point target) {
  Hover(node);
  ButtonDown();
  Glide(target);
  ButtonUp();
}

void Player::ButtonDown() {
  Inject(PointerEvent::kPress);
  button_down_ = true;
  Step();
}

// Takes 20 frames: from x 0 to x 200 the pointer stops at 10, 20 and so on up to 190, then at the
// target itself. The start is copied because each Hover changes pointer_.
void Player::Glide(Point target) {
  const Point start = pointer_;
  for (int frame = 1; frame < kGlideFrames; ++frame)
    Hover(start + (target - start) * (1.0 * frame / kGlideFrames));
  Hover(target);
}

void Player::ButtonUp() {
  if (closed_) return;  // The press was on a button that ends the game.
  Inject(PointerEvent::kRelease);
  button_down_ = false;
  ++releases_;
  Step();
}

void Player::Inject(PointerEvent event) {
  RequireRunning();
  scene().InjectPointerEvent(pointer_, event);
}

void Player::Key(int virtual_key, bool alt) {
  RequireRunning();
  SendKey(*host_, scene(), virtual_key, alt);
  Step();
}

void Player::Type(std::string_view text) {
  RequireRunning();
  if (!scene().TypeText(text)) throw PlayFailure("No text entry takes typing");
  Step();
}

void Player::Step() {
  RequireRunning();
  application_->Tick(kFrame);
  played_ += kFrame;
  if (std::exchange(screenshot_wanted_, false)) {
    SaveScreenshot(*host_, [this](const std::string& file) { return SaveScreen(file); });
  }
  if (host_->ExitStatus()) Close();
  ThrowOnFault();
  if (after_step && !closed_) after_step();
}

void Player::Wait(double seconds) {
  for (long frames = FramesIn(seconds); frames > 0 && !closed_; --frames) Step();
}

void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what,
                       double patience_seconds) {
  // Tested before the first step and again after the last: a patience of 3 frames allows 4 tests
  // and 3 steps. Once the game has closed, an unmet condition fails in Step instead.
  for (long frames = FramesIn(patience_seconds); !condition(); --frames) {
    if (frames == 0) throw PlayFailure(fmt::format("Waited in vain for {} ({} s)", what, patience_seconds));
    Step();
  }
}

void Player::Settle() {
  int free_frames = 0;
  WaitUntil(
      [&] {
        // A busy frame starts the count anew. The first test comes before any step, so the count
        // passes 3 at the fourth test, after three steps.
        free_frames = InputIsFree() ? free_frames + 1 : 0;
        return closed_ || free_frames > kFreeFramesToSettle;
      },
      "the input to be free");
}

void Player::Shot(const std::string& file) {
  if (!SaveScreen(file)) throw PlayFailure("Cannot write " + file);
  ThrowOnFault();
}

bool Player::SaveScreen(const std::string& file) {
  const Display& display = host_->display;
  // Kept from one picture to the next until the layout width changes, as the size is given when
  // the renderer is made.
  if (!renderer_ || rendered_width_ != display.LayoutWidth()) {
    rendered_width_ = display.LayoutWidth();
    renderer_ = std::make_unique<Renderer>(host_->assets, static_cast<int>(rendered_width_),
                                           static_cast<int>(kFieldHeight));
    renderer_->SetLayoutWidth(rendered_width_);
  }
  renderer_->SetGamma(display.QueryGamma());
  renderer_->DrawFrame(scene());
  return renderer_->SavePng(file);
}

std::vector<std::string> Player::ContentFaults() const {
  std::vector<std::string> faults = earlier_faults_;
  const std::vector<std::string>& latest = host_->diagnostics.ContentFaults();
  faults.insert(faults.end(), latest.begin(), latest.end());
  return faults;
}

void Player::RequireRunning() const {
  if (closed_) throw PlayFailure("The game has ended");
}

void Player::ThrowOnFault() {
  // Thrown whatever fail_on_content_fault_ says, and cleared so that a caller who catches it can
  // play on.
  if (!script_fault_.empty()) throw PlayFailure(std::exchange(script_fault_, {}));

  const std::vector<std::string>& faults = host_->diagnostics.ContentFaults();
  if (!fail_on_content_fault_ || faults.size() == faults_thrown_) return;
  // The exchange gives the old count and stores the new one: with 2 thrown before and 5 now,
  // entries 2 to 4 are reported, and only this once.
  const auto first_new =
      faults.begin() + static_cast<std::ptrdiff_t>(std::exchange(faults_thrown_, faults.size()));
  throw PlayFailure(fmt::format("Content faults:\n  {}", fmt::join(first_new, faults.end(), "\n  ")));
}

}  // namespace qm
