// The bonus chapter's searches played from the rooms that they lie in: left half done, reloaded inside, and
// won back into the room; and their props at the narrow screen's edges.
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <cmath>
#include <limits>
#include <numbers>
#include <regex>

#include "game/levels/item_stand_ins.h"
#include "game/levels/room_fixture.h"
#include "platform/assets/assets.h"
#include "platform/host.h"
#include "playtest/game/search_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

class TownHallFromTheMainStreet : public RoomFixture {
 protected:
  // The main street also holds the device that the quarters will give.
  TownHallFromTheMainStreet()
      : RoomFixture({"ho_inthetownhallext", "rm_mainstreetext"}, LevelId::levelext,
                    [](Catalog& catalog) { StockBonusItems(catalog, {"inv_adjusteddeviceext"}); }) {
    if (CanPress("obj_int_dialog_video_skip")) Do("obj_int_dialog_video_skip");
    while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  }

  // The prop that the fallen statue gives holds the frozen door open.
  void OpenTheDoor() {
    Bring("inv_propext");
    Do("gzz_mainstreetext_townhallext");
    Hover(Point{512, 750});
    Wait(0.6);
    // With the door open the close-up has nothing left, and closes by itself.
    Drop("inv_propext", "obj_townhallext_use_propext");
  }
  const ProgressEntry& Entry() { return *Record().Set(SetId::ext).Find("win_inthetownhallext"); }
};

TEST_F(TownHallFromTheMainStreet, IsTakenUpAgainAfterAReloadAndWonBackIntoTheStreet) {
  OpenTheDoor();
  Do("gho_mainstreetext_inthetownhallext");
  ASSERT_EQ(CurrentRoom(), "ho_inthetownhallext");
  for (int find = 0; find < 5; ++find) ASSERT_TRUE(PlaySearchStep(*this));
  Do("obj_inthetownhallext_clk_donut");
  Restart();
  Settle();

  ASSERT_EQ(CurrentRoom(), "ho_inthetownhallext") << "the game goes on inside";
  EXPECT_EQ(Entry().found.size(), 5u);
  for (const FindRecord& find : Entry().found) EXPECT_FALSE(scene().Exists(find.object)) << find.object;
  EXPECT_FALSE(scene().Exists("obj_inthetownhallext_clk_donut"));
  EXPECT_EQ(scene().Props("anm_inthetownhallext_clk_donut").frame, 600);
  SolveHiddenObjectScene(*this);

  for (int reload = 0; reload < 2; ++reload) {
    EXPECT_EQ(CurrentRoom(), "rm_mainstreetext");
    EXPECT_TRUE(IsDone("win_inthetownhallext"));
    EXPECT_THAT(Inventory(), Contains("inv_gearkeyext"));
    EXPECT_FALSE(scene().Exists("gho_mainstreetext_inthetownhallext")) << "the hall has nothing more to give";
    Restart();
    Settle();
  }
  EXPECT_THAT(Inventory(), Not(Contains("inv_propext")));
}

// The survivalists' camp until it is built: chapter 1's crater, with one way into the tent.
void AddCampStandIn(Catalog& catalog) {
  class Camp : public Place {
   public:
    explicit Camp(Level& level) : Place(level, "rm_survivalscampext") {}
    void Init() override {
      constexpr Name kGate = "gho_survivalscampext_intentext";
      scene.CreateSceneNode(kGate, NodeKind::obj);
      scene.SetNodeParent(kGate, name());
      scene.SetSceneProps(
          kGate, {prop::pos_x = 512, prop::pos_y = 300, prop::inputrect_init = true, prop::inputrect_x = -60,
                  prop::inputrect_y = -60, prop::inputrect_w = 120, prop::inputrect_h = 120});
      OnPress(kGate, [this] { GotoRoom("ho_intentext"); });
    }
  };
  catalog.places["rm_survivalscampext"] = {
      .folder = "assets/levels/level1/rm_crater",
      .make = [](Level& level) { return std::make_unique<Camp>(level); },
      .rename = std::pair<std::string, std::string>{"crater", "survivalscampext"}};
}

class TentFromTheCamp : public RoomFixture {
 protected:
  TentFromTheCamp()
      : RoomFixture({"ho_intentext", "rm_survivalscampext"}, LevelId::levelext, AddCampStandIn) {}

  const ProgressEntry& Entry() { return *Record().Set(SetId::ext).Find("win_intentext"); }
  int InView() {
    int parts = 0;
    for (int part = 1; part <= 12; ++part)
      parts += static_cast<int>(CanPress(Cat("spr_intentext_part_", part)));
    return parts;
  }
};

TEST_F(TentFromTheCamp, IsTakenUpAgainAfterAReloadAndWonBackIntoTheCampWithTheArrow) {
  Do("gho_survivalscampext_intentext");
  ASSERT_EQ(CurrentRoom(), "ho_intentext");
  EXPECT_EQ(InView(), 5);
  for (int find = 0; find < 4; ++find) ASSERT_TRUE(PlaySearchStep(*this));
  Restart();
  Settle();

  ASSERT_EQ(CurrentRoom(), "ho_intentext") << "the game goes on inside";
  EXPECT_EQ(Entry().found.size(), 4u);
  for (const FindRecord& find : Entry().found) {
    EXPECT_FALSE(scene().Exists(find.object)) << find.object;
    EXPECT_EQ(scene().Props(Cat("spr_intentext_taskpanel_", find.task)).scale_x, 0) << find.task;
  }
  EXPECT_EQ(InView(), 5);
  SolveHiddenObjectScene(*this);

  for (int reload = 0; reload < 2; ++reload) {
    EXPECT_EQ(CurrentRoom(), "rm_survivalscampext");
    EXPECT_TRUE(IsDone("win_intentext"));
    EXPECT_THAT(Inventory(), Contains("inv_crossbowarrowext"));
    EXPECT_EQ(scene().Props("inv_crossbowwithoutarrowext_plus").res, "assets/levels/common/common_res/plus");
    Restart();
    Settle();
  }
}

// The narrow layout's screen ends at the field's x 0 and 1024. Each prop strewn about a search of the chapter
// lies wholly on one side of each of those edges, so that none is seen cut in half by the screen's side.
TEST(BonusSearchClutter, EachPropLiesWhollyOnOneSideOfTheNarrowScreensEdges) {
  GamePlayer player;
  Assets& assets = player.host().assets;
  constexpr double kNarrowEdges[] = {0, 1024};
  constexpr double kSlack = 3;  // The opaque points lie on a coarse grid.
  static const std::regex placed(
      R"(translate\(([-\d.]+) ([-\d.]+)\) rotate\(([-\d.]+)\) scale\(([-\d.]+)\))");
  for (const Name search :
       {"ho_inthetownhallext", "ho_intentext", "ho_hairdryeradjustmentext", "ho_sleepingbearext"}) {
    const std::string folder = Cat("assets/levels/levelext/", search);
    const std::optional<std::filesystem::path> file = assets.FindFile(folder + "/art.svg");
    ASSERT_TRUE(file) << folder;
    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_file(file->c_str())) << *file;
    for (const pugi::xml_node symbol : sheet.child("svg").children("symbol")) {
      // A prop is a use of its picture put in place, or a group put in place round one (with its cap of
      // snow).
      for (const pugi::xml_node placing : symbol.children()) {
        const pugi::xml_node use = placing.name() == std::string_view("use") ? placing : placing.child("use");
        std::cmatch at;
        if (!use || !std::regex_match(placing.attribute("transform").value(), at, placed)) continue;
        const std::string res = Cat(folder, "/", use.attribute("href").value() + 1);
        const std::optional<Rect> bounds = assets.PictureBounds(res);
        ASSERT_TRUE(bounds) << res;
        const double x = std::stod(at[1]);
        const double angle = std::stod(at[3]) * std::numbers::pi / 180;
        const double scale = std::stod(at[4]);
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (const Point p : assets.OpaquePoints(res)) {
          const double px = bounds->x + bounds->w / 2 + p.x;
          const double py = bounds->y + bounds->h / 2 + p.y;
          const double drawn = x + scale * (px * std::cos(angle) - py * std::sin(angle));
          left = std::min(left, drawn);
          right = std::max(right, drawn);
        }
        for (const double edge : kNarrowEdges) {
          EXPECT_FALSE(left < edge - kSlack && right > edge + kSlack)
              << search << ": " << use.attribute("href").value() << " at x " << x << " runs from " << left
              << " to " << right << ", across the edge at " << edge;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qm
