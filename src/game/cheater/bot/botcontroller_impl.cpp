#include "game/cheater/bot/botcontroller_impl.h"

#include "game/cheater/bot/bot.h"
#include "game/interface/int_taskminipanel.h"
#include "game/rules/hints.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"

namespace qm {

// These puzzles lie in close-ups and have no skip, so the bot's own rules would stop at them.
void AddChapterHandlers(Bot& bot) {
  // Their hint targets move on to whatever is to be pressed next.
  for (const Name step : {"win_tapnumbers", "win_chest"}) {
    bot.AddActionHandler(step, [&bot, step] {
      bot.MoveAndClick(bot.scene.GetNodePosition(bot.hints().Find(step)->use_place));
      return true;
    });
  }
  // The dial lights its marks in turn as it is turned one way, three turns at most.
  bot.AddActionHandler("win_mailbox", [&bot] {
    constexpr Name kArrow = "obj_mailbox_circle_1";
    if (bot.scene.Exists(kArrow)) bot.MoveAndClick(bot.PressPoint(kArrow));
    return true;
  });
  // The bonus chapter's hair dryer is mended in a scene that its manual opens from the bar, once the dryer
  // lies on it; there the bot finds one of its tasks a step.
  bot.AddForceHandler("win_hairdryeradjustmentext", [&bot, presses = 0]() mutable {
    constexpr Name kScene = "ho_hairdryeradjustmentext";
    constexpr Name kManual = "inv_hairdryermanualext";
    constexpr int kMostPresses = 200;
    if (!bot.IsEventDone("use_hairdryermanualext") || ++presses > kMostPresses) return false;
    if (bot.common().GetCurrentRoom() == kScene) {
      bot.BotStepHo();
    } else if (bot.interface().GetCurrentInv().empty() && bot.scene.Exists(kManual)) {
      bot.interface().InventoryShowObject(kManual);
      bot.MoveAndClick(bot.PressPoint(kManual));
    }
    return true;
  });
  for (const Name search : {"win_car", "win_scooter"}) {
    bot.AddActionHandler(search, [&bot] {
      const auto candidates = bot.interface().Find(InterfaceWidget_TaskMiniPanel)->HintCandidates();
      if (!candidates.empty()) bot.MoveAndClick(bot.scene.GetNodePosition(candidates.front().front()));
      return true;
    });
  }
}

}  // namespace qm
