// The player is what every other test trusts, so it must refuse what a person could not do.

#include "playtest/player.h"

#include <gmock/gmock.h>

#include <sstream>

#include "playtest/scene_viewer.h"
#include "playtest/script.h"

namespace qm {
namespace {

using testing::HasSubstr;

// Asks for both the type and the text: an exception that is no std::runtime_error does not match,
// whatever it says.
auto Fails(const std::string& text) { return testing::ThrowsMessage<std::runtime_error>(HasSubstr(text)); }

class PlayerTest : public testing::Test {
 protected:
  // Each call makes a new Script on the same player, so what one run does to the scene is there
  // for the next.
  std::string Run(const std::string& commands) {
    std::istringstream text(commands);
    std::ostringstream out;
    Script(player, out).Run(text);
    return out.str();
  }

  Player player{[](Host& host) {
    return std::make_unique<SceneViewer>(host, SceneView{.folder = "assets/playtest", .node = "rm_playtest"});
  }};
};

TEST_F(PlayerTest, PressesOnlyWhatCanBeReached) {
  int presses = 0;
  player.scene().SetSceneProps("obj_peeping", {prop::event_mdown = [&] { ++presses; }});
  player.Press("obj_peeping");
  EXPECT_EQ(presses, 1);

  EXPECT_THAT([&] { player.Press("obj_covered"); }, Fails("covered by spr_lid"));
  EXPECT_THAT([&] { player.Press("obj_nothing"); }, Fails("no such node"));
  EXPECT_TRUE(player.CanPress("obj_margin"));
  player.host().display.ApplyWideLayout(false);
  EXPECT_THAT([&] { player.Press("obj_margin"); }, Fails("off the screen"));
  // Input off on the room also stops obj_peeping, which could be pressed above, so this step comes
  // last.
  player.scene().SetSceneProps("rm_playtest", {prop::input = false});
  EXPECT_THAT([&] { player.Press("obj_peeping"); }, Fails("rm_playtest has its input off"));
}

TEST_F(PlayerTest, DropsOnTheTarget) {
  bool hit = false;
  Scene& scene = player.scene();
  scene.SetSceneProps("spr_ball",
                      {prop::event_dragdrop = [&] { hit = scene.DropHitTest("spr_ball", "obj_target"); }});
  player.Drag("spr_ball", "obj_target");
  EXPECT_TRUE(hit);
}

TEST_F(PlayerTest, FailsOnWhatAPlayerWouldOnlyFindInTheLog) {
  // The handler throws std::logic_error while Fails wants std::runtime_error, so Press has to pass
  // the message on in another exception.
  player.scene().SetSceneProps("spr_lid", {prop::event_mdown = [] { throw std::logic_error("oops"); }});
  EXPECT_THAT([&] { player.Press("spr_lid"); }, Fails("oops"));

  // Destroying an unknown node does not throw here; the complaint has to surface at the next Step.
  player.scene().DestroySceneNode("spr_misspelt");
  EXPECT_THAT([&] { player.Step(); }, Fails("spr_misspelt"));
  EXPECT_THAT([&] { player.WaitUntil([] { return false; }, "luck", 1); }, Fails("in vain for luck"));
}

TEST_F(PlayerTest, AScriptPrintsAndStopsAtItsFirstFailure) {
  // Key 8 takes the c off, which leaves "a b"; the ball is at 200, the unknown node prints absent,
  // and after the restart the entry is empty, hence the last blank line.
  EXPECT_EQ(
      Run("# A comment\ntype \"a bc\"\nkey 8\nprint txt_entry text\nprint spr_ball pos_x\nprint none alp\n"
          "restart\nprint txt_entry text"),
      "a b\n200\nabsent\n\n");
  EXPECT_THAT([&] { Run("wait 1\npress obj_covered"); }, Fails("line 2: press obj_covered: Cannot reach"));
  EXPECT_THAT([&] { Run("wait soon"); }, Fails("not a number"));
  EXPECT_THAT([&] { Run("drag spr_ball"); }, Fails("expected drag NODE NODE"));
}

}  // namespace
}  // namespace qm
