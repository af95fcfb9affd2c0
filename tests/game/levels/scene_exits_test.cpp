// The way out of every scene and mini-game lies clear of what the player works on there.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/levels.h"
#include "game/levels/quiet_menu.h"
#include "game/shared/common.h"
#include "game/shared/names.h"
#include "game/shared/saved_game.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"
#include "playtest/reach.h"

namespace qm {
namespace {

// A game whose menu is empty, so that any replay can be entered at once.
Catalog BareMenuCatalog() {
  return CatalogWithQuietMenu(GameMode::hardcore);  // No tips.
}

void AddBelow(const Scene& scene, const std::string& node, std::vector<std::string>& into) {
  into.push_back(node);
  for (const std::string& child : scene.GetNodeFamily(node).children) AddBelow(scene, child, into);
}

bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Each scene is opened as its replay, which reads the story's scene file. A piece counts whether or not it
// takes presses yet, since most come to life later; only what is drawn under the exit can be covered by it.
TEST(SceneExits, NeitherAWayOutNorItsLabelLiesOverAnythingThatItsSceneLetsThePlayerPress) {
  GamePlayer player({}, BareMenuCatalog());
  int labels = 0;
  for (const auto& [place, make] : GameCatalog().places) {
    if (!place.ends_with(kReplaySuffix)) continue;
    player.level().saved.profile_data.Set(SetId::scr).common.currentroom = place;
    player.level().common().LevelSwitch(LevelId::levelscr);
    player.Settle();
    ASSERT_EQ(player.CurrentRoom(), place);

    std::vector<std::string> nodes;
    AddBelow(player.scene(), place, nodes);
    for (const std::string& label : nodes) {
      if (player.scene().Props(label).text != "str_scene_exit") continue;
      ++labels;
      // The label stands on its plate, which hangs in the exit.
      const std::string plate = player.scene().GetNodeFamily(label).parent;
      const std::string exit = player.scene().GetNodeFamily(plate).parent;
      std::vector<std::string> own;
      AddBelow(player.scene(), exit, own);
      const Rect drawn =
          player.scene().FieldBounds(player.scene().GetNodeFamily(plate).children.front()).value();
      const Rect way = player.scene().FieldBounds(exit).value();
      for (const std::string& node : nodes) {
        if (node == plate) break;  // What follows is drawn over it.
        if (std::ranges::count(own, node) || !HasArea(player.scene().Props(node))) continue;
        const std::optional<Rect> area = player.scene().FieldBounds(node);
        EXPECT_FALSE(area && (Overlap(drawn, *area) || Overlap(way, *area)))
            << place << ": " << exit << " covers " << node;
      }
    }
  }
  EXPECT_GE(labels, 19) << "each scene and mini-game of the three chapters has its way out";
}

}  // namespace
}  // namespace qm
