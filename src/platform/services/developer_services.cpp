/*
 * Keeps the clock scale of the bot speed mode and averages the frame rate from the times given to
 * NoteFrame.
 */
#include "platform/services/developer_services.h"

#include <algorithm>

#include "platform/host.h"

namespace qm {
namespace {

constexpr double kSlowestClock = 0.01;
constexpr double kFastestClock = 100;

}  // namespace

bool DeveloperServices::IsDevHost() const { return developer_ && host_.config.ReadFlag("dev.host"); }

void DeveloperServices::SetBotSpeedMode(bool on, double factor) {
  bot_speed_on_ = on;
  // A factor of 0 becomes 0.01 and 500 becomes 100; switching off gives 1 whatever the factor.
  clock_scale_ = on ? std::clamp(factor, kSlowestClock, kFastestClock) : 1;
}

void DeveloperServices::DebugExit() { host_.ExitApplication(); }

void DeveloperServices::NoteFrame(double seconds, int draw_calls) {
  draw_calls_ = draw_calls;
  ++frames_counted_;
  seconds_counted_ += seconds;
  // Four calls of 0.25 reach 1 and give a rate of 4.
  if (seconds_counted_ < 1) return;
  frame_rate_ = frames_counted_ / seconds_counted_;
  frames_counted_ = 0;
  seconds_counted_ = 0;
}

}  // namespace qm
