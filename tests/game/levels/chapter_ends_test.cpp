// How each chapter of the story ends in the next, walked up to its last step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "playtest/game/game_player.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

// The next chapter opens on its first place out of a black screen that waits for the place's pictures, so
// the outro readies it while it plays: its look alone, in the chapter that is ending.
TEST(ChapterEnds, EachOutroReadiesTheFirstPlaceOfTheChapterThatItLeadsInto) {
  GamePlayer player;
  // What each chapter hinted while it had not shown it.
  std::vector<std::pair<LevelId, std::string>> readied;
  player.after_step = [&] {
    for (const PictureHint& hint : player.scene().TakePictureHints()) {
      if (player.scene().Exists(hint.name) && !player.scene().IsShown(hint.name))
        readied.emplace_back(player.level().request().level, hint.name);
    }
  };
  Walker(player).WalkUntil("see_outro2");
  player.WaitUntil([&] { return player.level().request().level == LevelId::level3; }, "chapter 3");
  const std::pair<LevelId, std::string> ends[]{{LevelId::level1, "rm_nearmineentrance"},
                                               {LevelId::level2, "rm_river"}};
  for (const auto& end : ends) EXPECT_EQ(std::ranges::count(readied, end), 1) << end.second;
}

// Chapter 2 comes out of chapter 1's black ending straight into its own film: no HUD stands over the black
// screen in between, while the mine's pictures get ready.
TEST(ChapterEnds, ChapterTwoShowsNoHudBeforeItsOpeningFilm) {
  GamePlayer player;
  bool film_shown = false;
  int frames_with_hud = 0;
  player.after_step = [&] {
    if (player.level().request().level != LevelId::level2 || film_shown) return;
    film_shown = player.scene().IsShown("vid_nearmineentrance_intro2");
    const NodeProps* bar = player.level().interface().WidgetGetParams(InterfaceWidget_Inventory);
    if (!film_shown && bar && bar->visible && bar->alp > 0) ++frames_with_hud;
  };
  Walker(player).WalkUntil("see_intro2");
  EXPECT_TRUE(film_shown);
  EXPECT_EQ(frames_with_hud, 0);
}

}  // namespace
}  // namespace qm
