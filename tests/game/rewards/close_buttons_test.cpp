// The close buttons of every close-up of the story, in both layouts: a press on what is drawn reaches the
// button, a close-up that shows none is left by the backdrop, and a reward announced over it leaves it clear.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/levels/levels.h"
#include "game/levels/quiet_menu.h"
#include "game/rules/achievements.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/names.h"
#include "game/shared/subroom.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect Union(Rect a, Rect b) {
  const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

void AddBelow(const Scene& scene, const std::string& node, std::vector<std::string>& into) {
  into.push_back(node);
  for (const std::string& child : scene.GetNodeFamily(node).children) AddBelow(scene, child, into);
}

// A notifier slides in in less than a second, stays three and slides out in less than one.
constexpr double kUntilTheyAreIn = 1.2;
constexpr double kUntilTheyHaveGone = 4.5;

struct Button {
  std::string close_up;
  Rect bounds;
};

class CloseButtons : public testing::TestWithParam<bool> {
 protected:
  CloseButtons() : player_({}, CatalogWithQuietMenu(GameMode::hardcore)) {
    player_.host().display.ApplyWideLayout(GetParam());
    player_.Settle();
  }

  // Every close-up of the chapter, opened over its room, and those that its own gates open.
  std::vector<Button> ButtonsOf(LevelId chapter) {
    player_.level().common().LevelSwitch(chapter);
    player_.Settle();
    std::vector<Button> buttons;
    const std::vector<std::string> rooms = player_.level().game.room_names;
    for (const std::string& room : rooms) {
      if (!room.starts_with("rm_")) continue;
      player_.level().common().GotoRoom(room);
      player_.Settle();
      PutAwayKeyTasks();
      for (const std::string& close_up : CloseUpsBelow(room)) Visit(close_up, buttons);
    }
    return buttons;
  }

  // A room may announce one as it opens.
  void PutAwayKeyTasks() {
    while (player_.CanPress("obj_int_dialog_task")) {
      player_.Press("obj_int_dialog_task");
      player_.Settle();
    }
  }

  // Named by their gates "gzz_<here>_<close-up>".
  std::vector<std::string> CloseUpsBelow(const std::string& node) {
    std::vector<std::string> nodes;
    AddBelow(player_.scene(), node, nodes);
    std::vector<std::string> close_ups;
    for (const std::string& gate : nodes) {
      if (!gate.starts_with("gzz_")) continue;
      const std::string close_up = "zz_" + GetObjectName(GetObjectName(gate));
      if (player_.level().subroom().FindHooks(close_up) && !std::ranges::count(close_ups, close_up))
        close_ups.push_back(close_up);
    }
    return close_ups;
  }

  void Visit(const std::string& close_up, std::vector<Button>& buttons) {
    if (std::ranges::count(player_.level().subroom().GetListSubRoom(), close_up)) return;
    // Rewards announced just before it opens are still out when it has opened.
    ShowNotifiers();
    player_.level().subroom().GotoSubRoom(close_up);
    player_.Settle();
    PutAwayKeyTasks();
    const std::string button = CloseButtonOf(close_up);
    const std::string picture = Cat("spr_int_frame_subroom_button_", close_up);
    const std::string way_out = player_.level().subroom().WayOut(close_up);
    if (player_.scene().Exists(picture) && player_.scene().IsShown(picture)) {
      const Rect drawn = player_.scene().FieldBounds(picture).value();
      buttons.push_back({close_up, drawn});
      EXPECT_EQ(player_.scene().NodeAt(drawn.Centre()), button) << close_up;
      EXPECT_EQ(way_out, button) << close_up;
      for (const bool announced_over_it : {false, true}) {
        if (announced_over_it) ShowNotifiers();
        player_.Wait(kUntilTheyAreIn);
        for (const auto& [notifier, panel] : Notifiers())
          EXPECT_FALSE(Overlap(panel, drawn)) << notifier << " covers the close button of " << close_up;
      }
    } else {
      // Without a button in sight, the hint leads out by the backdrop beside it.
      EXPECT_NE(way_out, button) << close_up;
      if (way_out != button) ++without_button_;
    }
    player_.Wait(kUntilTheyHaveGone);
    for (const std::string& inner : CloseUpsBelow(close_up)) Visit(inner, buttons);
    player_.level().subroom().CloseSubRoom();
    player_.Settle();
  }

  void ShowNotifiers() {
    Interface& hud = player_.level().interface();
    hud.ShowAchievements(GetNameAchiev(1));
    hud.ShowItemNotifier("1_1");
    hud.ShowPieceNotifier(1);
    hud.ShowMorphNotifier(1);
  }

  // Where each notifier that is out stands.
  std::vector<std::pair<std::string, Rect>> Notifiers() {
    std::vector<std::pair<std::string, Rect>> shown;
    for (const Name panel : {"obj_int_achievements", "obj_int_button_collectibles",
                             "obj_int_button_collectibles2", "obj_int_button_morph"}) {
      std::vector<std::string> parts;
      AddBelow(player_.scene(), std::string(panel), parts);
      std::optional<Rect> drawn;
      for (const std::string& part : parts) {
        const std::optional<Rect> bounds = player_.scene().FieldBounds(part);
        if (!bounds || !player_.scene().IsShown(part)) continue;
        drawn = drawn ? Union(*drawn, *bounds) : *bounds;
      }
      if (drawn) shown.emplace_back(panel, *drawn);
    }
    return shown;
  }

  GamePlayer player_;
  int without_button_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Layouts, CloseButtons, testing::Bool(),
                         [](const auto& layout) { return layout.param ? "Wide" : "Narrow"; });

// Each close-up shows its close button where a press reaches it, and a reward announced over it covers none.
TEST_P(CloseButtons, AreReachedAndNoRewardNotifierCoversOne) {
  int seen = 0;
  for (const LevelId chapter : {LevelId::level1, LevelId::level2, LevelId::level3, LevelId::levelext})
    seen += static_cast<int>(ButtonsOf(chapter).size());
  EXPECT_GT(seen, 50);
  EXPECT_GT(without_button_, 0);
}

}  // namespace
}  // namespace qm
