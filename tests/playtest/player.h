// Plays an application as a person would, by pointer and keys alone, without a window and on the stepped
// clock. What a person could not do, such as pressing a covered node, throws PlayFailure. So does a handler
// that throws.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/host.h"
#include "support/temp_dir.h"

namespace qm {

class Renderer;

class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerOptions {
  ConfigValues config;
  std::uint64_t seed = 1;
  std::string data_dir;                  // A temporary folder when empty.
  std::vector<std::string> asset_roots;  // Searched before the game's own.
  bool developer = false;
  bool fail_on_content_fault = true;
  // As a window that readies the scene's pictures says before the game begins (Display).
  bool window_readies_pictures = false;
  Diagnostics::Sink log;
};

// The host's options for the game's assets and those of tests/data; what it writes goes below `scratch`,
// unless a data folder is given.
HostOptions MakeHostOptions(const PlayerOptions& options, const TempDir& scratch);

class Player {
 public:
  static constexpr Duration kFrame{20'000};
  static constexpr double kPatienceSeconds = 120;

  explicit Player(Boot boot, const PlayerOptions& options = {});
  virtual ~Player();

  // Restart replaces all three, and a tick may replace the scene.
  Host& host() { return *host_; }
  Application& application() { return *application_; }
  Scene& scene() { return application_->CurrentScene(); }
  const std::string& DataDir() const { return host_options_.data_dir; }
  const std::string& DocumentsDir() const { return host_options_.documents_dir; }
  // Where a node is drawn on the field; it fails for a node that draws nothing.
  Rect Bounds(Name node);

  // The pointer. A node is met at a point where the hit test reaches it; a group without an area of its own,
  // at one of its descendants.

  bool CanPress(Name node);
  Point PointOn(Name node);
  void Hover(Name node);
  void Hover(Point point);
  // Moves there, presses and releases.
  void Press(Name node);
  void Press(Point point);
  // Presses, then waits until the input is free and stays so.
  void Do(Name node);
  // Presses, moves over several frames and releases. The target may be covered.
  void Drag(Name node, Name target);
  void Drag(Name node, Point target);
  // The parts of a drag, for one that takes a path.
  void ButtonDown();
  void Glide(Point target);
  void ButtonUp();
  bool IsButtonDown() const { return button_down_; }
  // Presses and drags finished since the player was made.
  int Releases() const { return releases_; }

  // The keyboard and the window.

  void Key(int virtual_key, bool alt = false);
  void Type(std::string_view text);
  // Closes the application as the window's close button does. Nothing more can be played until Restart.
  void Close();
  void Restart();
  // Also true once the game has ended itself.
  bool IsClosed() const { return closed_; }

  // Time.

  void Step();
  // Called after each step, as by a benchmark that draws the frames of a transition.
  std::function<void()> after_step;
  // Over all runs since the player was made.
  double PlayedSeconds() const { return std::chrono::duration<double>(played_).count(); }
  void Wait(double seconds);
  // `what` completes the failure's "Waited in vain for ...".
  void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition",
                 double patience_seconds = kPatienceSeconds);
  // Waits until the input is free and stays so.
  void Settle();

  // Writes the screen as a PNG file, with the window's drawing code.
  void Shot(const std::string& file);
  // Those of all runs since the player was made.
  std::vector<std::string> ContentFaults() const;

 protected:
  // Unless a game knows better: while nothing that is waited for moves.
  virtual bool InputIsFree() { return !scene().IsAnimating(); }

 private:
  void Start();
  void Inject(PointerEvent event);
  bool SaveScreen(const std::string& file);
  void RequireRunning() const;
  void ThrowOnFault();

  Boot boot_;
  TempDir scratch_;
  HostOptions host_options_;
  bool fail_on_content_fault_;
  bool window_readies_pictures_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Renderer> renderer_;
  double rendered_width_ = 0;
  Subscription on_script_fault_;
  Subscription on_screenshot_;
  std::unique_ptr<Application> application_;
  Point pointer_;
  bool button_down_ = false;
  int releases_ = 0;
  Duration played_{};
  bool closed_ = false;
  bool screenshot_wanted_ = false;
  std::string script_fault_;
  std::vector<std::string> earlier_faults_;
  std::size_t faults_thrown_ = 0;
};

}  // namespace qm
