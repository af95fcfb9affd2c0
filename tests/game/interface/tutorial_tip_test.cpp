// Where a tip stands on the screen.
#include "game/levels/room_fixture.h"
#include "game/rules/remarks.h"
#include "game/rules/tutorial.h"
#include "game/shared/module.h"
#include "game/shared/saved_game.h"

namespace qm {
namespace {

bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class TutorialTip : public RoomFixture, public testing::WithParamInterface<bool> {
 protected:
  TutorialTip() : RoomFixture({"rm_crater"}) {
    level().saved.profile_data.see_tutorial->no = TutorialRecord::Answer::on;
    host().display.ApplyWideLayout(GetParam());
    Settle();
  }
};

INSTANTIATE_TEST_SUITE_P(Layouts, TutorialTip, testing::Bool(),
                         [](const auto& layout) { return layout.param ? "Wide" : "Narrow"; });

// The plane's gate and the lit tunnel's arch lie where the middle of the screen is, the pages' place.
TEST_P(TutorialTip, StandsBesideWhatItPointsAtAndOnTheScreen) {
  const double width = host().display.LayoutWidth();
  const Rect screen{(kFieldWidth - width) / 2, 0, width, kFieldHeight};
  for (const auto& [page, target] : {std::pair{2, "gzz_crater_plane"}, {12, "gmg_crater_climbdown"}}) {
    level().tutorial().TutorialShow(page);
    Wait(0.5);
    const Rect box = Bounds("int_tutorial_impl");
    EXPECT_FALSE(Overlap(box, Bounds(target))) << page;
    EXPECT_FALSE(Overlap(box, Bounds("spr_int_tutorial_arrow_1"))) << page;
    EXPECT_TRUE(box.x >= screen.x && box.y >= 0 && box.x + box.w <= screen.x + screen.w &&
                box.y + box.h <= screen.h)
        << page;
    Press("obj_int_tutorial_buttons_left");
    Wait(0.5);
  }
}

// A remark's bar is drawn over every widget: a tip that comes while a remark is up stands below it, not under
// it.
TEST_P(TutorialTip, StandsClearOfARemarkThatIsUp) {
  level().remarks().Show("bbt_crater_see_help");
  Wait(0.5);
  level().tutorial().TutorialShow(14);  // At the top of the screen, where the remark comes down.
  Wait(0.5);
  const std::optional<Rect> remark = DrawnBox(scene(), "obj_int_blackbartext");
  ASSERT_TRUE(remark);
  EXPECT_FALSE(Overlap(Bounds("int_tutorial_impl"), *remark));
}

// The tip on leaving a close-up points down at the plane's close button, from where a remark's bar comes
// down over it: with a remark up, the arrow points up at the button from below, wherever it sways.
TEST_P(TutorialTip, ArrowSwaysClearOfARemarkThatIsUp) {
  level().subroom().GotoSubRoom("zz_plane");
  Wait(1);
  level().remarks().Show("bbt_crater_see_help");
  Wait(0.5);
  level().tutorial().TutorialShow(4);
  const std::optional<Rect> remark = DrawnBox(scene(), "obj_int_blackbartext");
  ASSERT_TRUE(remark);
  for (int step = 0; step < 8; ++step) {
    Wait(0.2);
    const Rect arrow = Bounds("spr_int_tutorial_arrow_1");
    EXPECT_FALSE(Overlap(arrow, *remark)) << step;
    EXPECT_GT(arrow.y, Bounds("obj_int_frame_subroom_button_zz_plane").y) << step;
  }
}

// The tip that asks for a click on the toolbox in the bar does not come once the toolbox is open, as when a
// click on it both opened it and closed the plane's close-up, which asks for the tip.
TEST_P(TutorialTip, ThatAsksToOpenAnItemDoesNotComeOverItsOpenView) {
  Bring("inv_toolboxplus");
  Press("inv_toolboxplus");
  Wait(1);
  ASSERT_EQ(level().interface().GetCurrentInv(), "deploy_inv_toolboxplus");
  level().tutorial().TutorialShow(5);
  Wait(1);
  EXPECT_FALSE(scene().Props("int_tutorial_impl").visible);
  EXPECT_FALSE(level().tutorial().TutorialIsShown(5));
}

}  // namespace
}  // namespace qm
