/*
 * Reads the bot's settings from the configuration in one go, with a default for each key. Bot
 * keeps the result as a constant member, so a value changed later has no effect on a bot that
 * exists.
 */
#include "game/cheater/bot/bot_settings.h"

#include "platform/services/config.h"

namespace qm {
namespace {

// Unlike the game's other flags, only "true" is yes.
bool ReadYesNo(const Config& config, std::string_view key, bool fallback) {
  // Empty text gives the fallback; any other spelling, such as "1" or "True", means no, even where
  // the fallback is yes.
  const std::string text = config.ReadConfigValue(key);
  return text.empty() ? fallback : text == "true";
}

}  // namespace

// For whole numbers, clicks_before_stop must exceed clicks_before_fake by at least two, or
// BotTryObjClick stops before it gets to calling handlers.
BotSettings::BotSettings(const Config& config)
    : NO_HINT_SKIP(ReadYesNo(config, "bot.no_hint_skip", true)),
      BOT_STEP_WAIT(config.ReadNumber("bot.step_wait", 1)),
      BOT_CLICKS_BEFORE_FAKE(config.ReadNumber("bot.clicks_before_fake", 4)),
      BOT_CLICKS_BEFORE_STOP(config.ReadNumber("bot.clicks_before_stop", 6)),
      BOT_GAME_LOCK_CHECK_MAX(config.ReadNumber("bot.game_lock_check_max", 100)),
      BOT_GAME_PRG_REPIATS_COUNT(config.ReadNumber("bot.game_prg_repiats_count", 50)),
      BOT_USE_PLACE_CLICKS(config.ReadNumber("bot.use_place_clicks", 1)),
      BOT_ALLOW_SKIP(ReadYesNo(config, "bot.allow_skip", true)),
      BOT_SCREENSHOT_STEPS_WAIT(config.ReadNumber("bot.screenshot_steps_wait", 1)),
      BOT_HINT_ON_STEP(ReadYesNo(config, "bot.hint_on_step", false)),
      BOT_HINT_SCREENSHOT_TIME(config.ReadNumber("bot.hint_screenshot_time", 0.75)),
      BOT_ALL_OBJS_TOUCH(config.ReadNumber("bot.all_objs_touch", 1)),
      BOT_SPEED(config.ReadNumber("bot.speed", 5)),
      BOT_START(config.ReadNumber("bot.start", 0)) {}

}  // namespace qm
