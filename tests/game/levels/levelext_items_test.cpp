// The bonus chapter's complex items played by pointer in their views, with the game closed and continued
// between the steps. The rooms that give them are not part of these tests: they are played in a bare room.
#include <gmock/gmock.h>

#include "game/levels/bare_room.h"
#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::ElementsAre;

void AddStandIn(Catalog& catalog) { AddBareRoom(catalog, "standin"); }

constexpr Name kPlus = "assets/levels/common/common_res/plus";
constexpr Name kNoPlus = "assets/levels/common/common_res/plus_noact";
constexpr Name kIcons = "assets/levels/levelext/inv_deploy/inv_detectorext/inv/";

class Detector : public RoomFixture {
 protected:
  Detector() : RoomFixture({"rm_standin"}, LevelId::levelext, AddStandIn) {}

  std::string OpenView() { return level().interface().GetCurrentInv(); }
  std::string Badge() { return scene().Props("inv_detectorext_plus").res; }
  std::string Icon() { return scene().Props("inv_detectorext").res; }
  std::string Item() { return scene().Props("anm_detectorext_item").animfunc; }

  // As the main street does; a continued game gets back from it what is not used up.
  void GiveTheDetector() {
    level().common().SetEventDone("get_detectorext");
    Bring("inv_detectorext");
  }
  void GiveTheCrystal() {
    level().common().SetEventDone("get_villaincrystalext");
    Bring("inv_villaincrystalext");
  }
  void Continue() {
    Restart();
    Settle();
    if (!IsDone("get_adjusteddetectorext")) Bring("inv_detectorext");
    if (IsDone("get_villaincrystalext") && !IsDone("use_villaincrystalext")) Bring("inv_villaincrystalext");
  }
  void Open() {
    if (OpenView() != "deploy_inv_detectorext") Do("inv_detectorext");
    ASSERT_EQ(OpenView(), "deploy_inv_detectorext");
  }
};

TEST_F(Detector, TheCrystalGoesInOnlyOnceTheCoverIsOpen) {
  GiveTheDetector();
  GiveTheCrystal();
  Open();
  EXPECT_FALSE(CanPress("obj_detectorext_use_villaincrystalext"));
  Drop("inv_villaincrystalext", "obj_detectorext_clk_cap");
  EXPECT_FALSE(IsDone("use_villaincrystalext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_detectorext", "inv_villaincrystalext"));

  Do("obj_detectorext_clk_cap");
  EXPECT_TRUE(IsDone("clk_detectorcap"));
  EXPECT_EQ(Icon(), Cat(kIcons, "inv_detectorext_op"));
  EXPECT_EQ(Badge(), kPlus) << "the crystal is in the bar";
  EXPECT_FALSE(scene().Exists("obj_detectorext_clk_cap"));

  // A press on the socket says what belongs there, and sets nothing.
  scene().SetSceneProps("txt_int_blackbartext", {prop::text = ""});
  Do("obj_detectorext_use_villaincrystalext");
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_detectorext_use_villaincrystalext");
  EXPECT_FALSE(IsDone("use_villaincrystalext"));

  Drop("inv_villaincrystalext", "obj_detectorext_use_villaincrystalext");
  EXPECT_TRUE(IsDone("use_villaincrystalext"));
  EXPECT_EQ(Item(), "2crystal");
  EXPECT_EQ(Icon(), Cat(kIcons, "inv_adjusteddetectorext"));
  EXPECT_TRUE(CanPress("spr_detectorext_adjusteddetectorext"));
  EXPECT_TRUE(scene().Props("gfx_detectorext_adjusteddetectorext").visible);

  Do("spr_detectorext_adjusteddetectorext");
  EXPECT_TRUE(IsDone("get_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_adjusteddetectorext"));
  EXPECT_EQ(OpenView(), "");
}

// Opened before the crystal is found, the "+" goes dark; a game continued then looks the same, and once the
// crystal is in, closing the view hands the tuned detector over.
TEST_F(Detector, AContinuedGameShowsTheOpenCoverAndClosingTheFinishedViewHandsItOver) {
  GiveTheDetector();
  Open();
  Do("obj_detectorext_clk_cap");
  EXPECT_EQ(Badge(), kNoPlus);

  Continue();
  EXPECT_EQ(Icon(), Cat(kIcons, "inv_detectorext_op"));
  EXPECT_EQ(Badge(), kNoPlus);
  Open();
  EXPECT_FALSE(scene().Exists("obj_detectorext_clk_cap"));
  EXPECT_EQ(Item(), "xx");
  EXPECT_TRUE(CanPress("obj_detectorext_use_villaincrystalext"));

  GiveTheCrystal();
  Drop("inv_villaincrystalext", "obj_detectorext_use_villaincrystalext");
  Continue();
  EXPECT_EQ(Icon(), Cat(kIcons, "inv_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_detectorext"));
  Open();
  EXPECT_EQ(Item(), "2crystal");
  EXPECT_TRUE(CanPress("spr_detectorext_adjusteddetectorext"));
  Do("spr_int_deploy_inv_close");
  EXPECT_TRUE(IsDone("get_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_adjusteddetectorext"));
}

}  // namespace
}  // namespace qm
