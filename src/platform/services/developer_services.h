// What the developer tools ask of the platform.
#pragma once

namespace qm {

class Host;

class DeveloperServices {
 public:
  DeveloperServices(Host& host, bool developer) : host_(host), developer_(developer) {}

  // A developer build.
  bool IsDevMode() const { return developer_; }
  // Run as an authoring tool, which has no pause overlay: the configuration key "dev.host".
  bool IsDevHost() const;

  // Scales the game's clock until it is switched off; a level switch leaves it as it is.
  void SetBotSpeedMode(bool on, double factor = 1);
  bool GetBotSpeedMode() const { return bot_speed_on_; }
  double ClockScale() const { return clock_scale_; }

  void DebugExit();

  // Measured over the last second; nominal until then, and without a window.
  double FrameRate() const { return frame_rate_; }
  int DrawCallCount() const { return draw_calls_; }
  void NoteFrame(double seconds, int draw_calls);

 private:
  Host& host_;
  bool developer_;
  bool bot_speed_on_ = false;
  double clock_scale_ = 1;
  double frame_rate_ = 60;
  int frames_counted_ = 0;
  double seconds_counted_ = 0;
  int draw_calls_ = 0;
};

}  // namespace qm
