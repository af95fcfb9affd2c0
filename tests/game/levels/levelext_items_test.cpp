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

// What a room gives: its event, the item, and the event after which the item is gone from the bar.
struct Gift {
  std::string event;
  std::string item;
  std::string gone_after;
};

const Gift kDetector{"get_detectorext", "inv_detectorext", "get_adjusteddetectorext"};
const Gift kCrystal{"get_villaincrystalext", "inv_villaincrystalext", "use_villaincrystalext"};
const Gift kPruners{"get_brokenprunersext", "inv_brokenprunersext", "get_prunersext"};
const Gift kHalf{"get_prunershalfext", "inv_prunershalfext", "use_prunershalfext"};
const Gift kScrew{"get_screwext", "inv_screwext", "use_screwext"};
const Gift kLiana{"get_lianaext", "inv_lianaext", "get_lianawithhookext"};
const Gift kHook{"get_metalhookext", "inv_metalhookext", "use_metalhookext"};

class LevelExtItems : public RoomFixture {
 protected:
  LevelExtItems() : RoomFixture({"rm_standin"}, LevelId::levelext, AddStandIn) {}

  std::string OpenView() { return level().interface().GetCurrentInv(); }
  std::string Badge(Name item) { return scene().Props(Cat(item, "_plus")).res; }
  std::string Icon(Name item) { return scene().Props(item).res; }
  static std::string IconOf(Name item, Name picture) {
    return Cat("assets/levels/levelext/inv_deploy/", item, "/inv/", picture);
  }

  // As the room that gives it does.
  void Give(const Gift& gift) {
    level().common().SetEventDone(gift.event);
    Bring(gift.item);
    gifts_.push_back(gift);
  }
  // Closes the game and continues it. The rooms would give again what they gave and what is not used up;
  // the items' own handlers, which are under test, rebuild the rest.
  void Continue() {
    Restart();
    Settle();
    for (const Gift& gift : gifts_) {
      if (!IsDone(gift.gone_after)) Bring(gift.item);
    }
  }
  void Open(Name item) {
    if (OpenView() != Cat("deploy_", item)) Do(item);
    ASSERT_EQ(OpenView(), Cat("deploy_", item));
  }
  void Close() { Do("spr_int_deploy_inv_close"); }

 private:
  std::vector<Gift> gifts_;
};

class Detector : public LevelExtItems {
 protected:
  std::string Item() { return scene().Props("anm_detectorext_item").animfunc; }
};

TEST_F(Detector, TheCrystalGoesInOnlyOnceTheCoverIsOpen) {
  Give(kDetector);
  Give(kCrystal);
  Open("inv_detectorext");
  EXPECT_FALSE(CanPress("obj_detectorext_use_villaincrystalext"));
  Drop("inv_villaincrystalext", "obj_detectorext_clk_cap");
  EXPECT_FALSE(IsDone("use_villaincrystalext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_detectorext", "inv_villaincrystalext"));

  Do("obj_detectorext_clk_cap");
  EXPECT_TRUE(IsDone("clk_detectorcap"));
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_detectorext_op"));
  EXPECT_EQ(Badge("inv_detectorext"), kPlus) << "the crystal is in the bar";
  EXPECT_FALSE(scene().Exists("obj_detectorext_clk_cap"));

  // A press on the socket says what belongs there, and sets nothing.
  scene().SetSceneProps("txt_int_blackbartext", {prop::text = ""});
  Do("obj_detectorext_use_villaincrystalext");
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_detectorext_use_villaincrystalext");
  EXPECT_FALSE(IsDone("use_villaincrystalext"));

  Drop("inv_villaincrystalext", "obj_detectorext_use_villaincrystalext");
  EXPECT_TRUE(IsDone("use_villaincrystalext"));
  EXPECT_EQ(Item(), "2crystal");
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_adjusteddetectorext"));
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
  Give(kDetector);
  Open("inv_detectorext");
  Do("obj_detectorext_clk_cap");
  EXPECT_EQ(Badge("inv_detectorext"), kNoPlus);

  Continue();
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_detectorext_op"));
  EXPECT_EQ(Badge("inv_detectorext"), kNoPlus);
  Open("inv_detectorext");
  EXPECT_FALSE(scene().Exists("obj_detectorext_clk_cap"));
  EXPECT_EQ(Item(), "xx");
  EXPECT_TRUE(CanPress("obj_detectorext_use_villaincrystalext"));

  Give(kCrystal);
  Drop("inv_villaincrystalext", "obj_detectorext_use_villaincrystalext");
  Continue();
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_detectorext"));
  Open("inv_detectorext");
  EXPECT_EQ(Item(), "2crystal");
  EXPECT_TRUE(CanPress("spr_detectorext_adjusteddetectorext"));
  Close();
  EXPECT_TRUE(IsDone("get_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_adjusteddetectorext"));
}

// The halves are joined first: the screw bounces off until then, and its place answers nothing.
TEST_F(LevelExtItems, ThePrunersTakeTheScrewOnlyOnceTheHalvesAreJoined) {
  Give(kPruners);
  Give(kScrew);
  Open("inv_brokenprunersext");
  EXPECT_FALSE(CanPress("obj_brokenprunersext_use_screwext"));
  Drop("inv_screwext", "obj_brokenprunersext_use_prunershalfext");
  EXPECT_FALSE(IsDone("use_screwext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_brokenprunersext", "inv_screwext"));

  Give(kHalf);
  Drop("inv_prunershalfext", "obj_brokenprunersext_use_prunershalfext");
  EXPECT_TRUE(IsDone("use_prunershalfext"));
  EXPECT_EQ(Badge("inv_brokenprunersext"), kPlus) << "the screw is in the bar";
  EXPECT_EQ(Icon("inv_brokenprunersext"), IconOf("inv_brokenprunersext", "inv_brokenprunersext2"));
  EXPECT_TRUE(CanPress("obj_brokenprunersext_use_screwext"));
  Drop("inv_screwext", "obj_brokenprunersext_use_screwext");
  EXPECT_TRUE(IsDone("use_screwext"));
  EXPECT_TRUE(CanPress("spr_brokenprunersext_prunersext"));
  EXPECT_TRUE(scene().Props("gfx_brokenprunersext_prunersext").active);
  Do("spr_brokenprunersext_prunersext");
  EXPECT_THAT(Inventory(), ElementsAre("inv_prunersext"));
}

// Joined before the screw is found, the "+" goes dark, also in a continued game; continued with both steps
// done, the view shows the screw set and the pruners ready to take.
TEST_F(LevelExtItems, ContinuedPrunersShowWhatWasDone) {
  Give(kPruners);
  Give(kHalf);
  Open("inv_brokenprunersext");
  Drop("inv_prunershalfext", "obj_brokenprunersext_use_prunershalfext");
  EXPECT_EQ(Badge("inv_brokenprunersext"), kNoPlus);
  Continue();
  EXPECT_EQ(Badge("inv_brokenprunersext"), kNoPlus);

  Give(kScrew);
  Open("inv_brokenprunersext");
  Drop("inv_screwext", "obj_brokenprunersext_use_screwext");
  Continue();
  EXPECT_EQ(Icon("inv_brokenprunersext"), IconOf("inv_brokenprunersext", "inv_prunersext"));
  Open("inv_brokenprunersext");
  EXPECT_FALSE(scene().Exists("anm_brokenprunersext_xx2"));
  EXPECT_EQ(scene().Props("anm_brokenprunersext_nut").alp, 1);
  EXPECT_TRUE(CanPress("spr_brokenprunersext_prunersext"));
  EXPECT_EQ(Icon("inv_brokenprunersext"), IconOf("inv_brokenprunersext", "inv_prunersext"));
}

// The liana is taken as it lies, with its hook: from the view, or by closing the view.
class LianaTaken : public LevelExtItems, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(LevelExt, LianaTaken,
                         testing::Values("anm_lianaext_lianawithhookext", "spr_int_deploy_inv_close"),
                         [](const auto& test) { return GetObjectPrefix(test.param); });

TEST_P(LianaTaken, WithItsHook) {
  Give(kLiana);
  Give(kHook);
  Open("inv_lianaext");
  Drop("inv_metalhookext", "obj_lianaext_use_metalhookext");
  EXPECT_TRUE(IsDone("use_metalhookext"));
  EXPECT_EQ(Icon("inv_lianaext"), IconOf("inv_lianaext", "inv_lianawithhookext"));
  EXPECT_TRUE(CanPress("anm_lianaext_lianawithhookext"));
  Do(GetParam());
  EXPECT_TRUE(IsDone("get_lianawithhookext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_lianawithhookext"));
  EXPECT_FALSE(scene().Exists("gfx_lianaext_lianawithhookext"));
}

}  // namespace
}  // namespace qm
