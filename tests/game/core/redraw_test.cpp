// The window draws only where a frame differs from the one before. Over a walk through chapter 1, with a
// frame drawn after each step as the window does, that frame must be the one drawn whole.
#include <gtest/gtest.h>

#include "platform/desktop/renderer.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

// A quarter of the wide layout, and a frame on every third step, which keep the walk quick; the software
// renderer, as a window without a graphics driver draws.
constexpr int kWidth = 342;
constexpr int kHeight = 192;
constexpr int kStepsBetweenFrames = 3;
constexpr int kFramesBetweenComparisons = 31;

TEST(Redrawing, AWalksFramesDrawnWhereTheyChangedAreThoseDrawnWhole) {
  GamePlayer player;
  Walker walker(player);
  Renderer damaged(player.host().assets, kWidth, kHeight);
  Renderer whole(player.host().assets, kWidth, kHeight);
  int steps = 0;
  int frames = 0;
  int compared = 0;
  int stale = 0;
  const auto compare = [&](std::string_view when) {
    whole.SetLayoutWidth(player.host().display.LayoutWidth());
    whole.Invalidate();
    whole.DrawFrame(player.scene());
    ++compared;
    if (whole.ReadFrame().pixels == damaged.ReadFrame().pixels) return;
    if (++stale <= 3) ADD_FAILURE() << "A stale frame " << when << ", after " << frames << " frames";
  };
  player.after_step = [&] {
    if (++steps % kStepsBetweenFrames != 0) return;
    damaged.SetLayoutWidth(player.host().display.LayoutWidth());
    damaged.DrawFrame(player.scene());
    if (++frames % kFramesBetweenComparisons == 0) compare("in passing");
  };
  walker.on_view = [&](const std::string& view) {
    damaged.DrawFrame(player.scene());
    compare("on opening " + view);
  };
  walker.WalkChapter();
  EXPECT_EQ(stale, 0) << "of " << compared << " frames compared";
  EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace qm
