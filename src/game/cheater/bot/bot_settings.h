// The "bot." configuration values. docs/developer-tools.md says what each does.
#pragma once

namespace qm {

class Config;

struct BotSettings {
  explicit BotSettings(const Config& config);

  bool NO_HINT_SKIP;
  double BOT_STEP_WAIT;  // Seconds.
  double BOT_CLICKS_BEFORE_FAKE;
  double BOT_CLICKS_BEFORE_STOP;
  double BOT_GAME_LOCK_CHECK_MAX;
  double BOT_GAME_PRG_REPIATS_COUNT;
  double BOT_USE_PLACE_CLICKS;
  bool BOT_ALLOW_SKIP;
  double BOT_SCREENSHOT_STEPS_WAIT;
  bool BOT_HINT_ON_STEP;
  double BOT_HINT_SCREENSHOT_TIME;  // Seconds.
  double BOT_ALL_OBJS_TOUCH;
  double BOT_SPEED;
  double BOT_START;
};

}  // namespace qm
