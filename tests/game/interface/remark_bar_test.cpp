// The remark bar, and the rules panel of a puzzle: every text of either fits.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::IsEmpty;

class RemarkBar : public RoomFixture {
 protected:
  RemarkBar() : RoomFixture({"rm_mastershouse"}) {}
};

// The bar holds two lines; a third is cut off above the screen. Every remark of every chapter fits.
TEST_F(RemarkBar, EveryRemarkFitsTwoLines) {
  constexpr Name kText = "txt_int_blackbartext";
  scene().SetSceneProps(kText, {prop::text = "bbt_wrongapply_3"});
  const double line = scene().DrawSize(kText).h;
  std::vector<std::string> too_long;
  int remarks = 0;
  for (const auto& entry : std::filesystem::directory_iterator("assets/strings")) {
    std::ifstream table(entry.path());
    for (std::string row; std::getline(table, row);) {
      if (!row.starts_with("bbt_")) continue;
      ++remarks;
      const std::string id = row.substr(0, row.find_first_of(" ="));
      scene().SetSceneProps(kText, {prop::text = id});
      if (scene().DrawSize(kText).h > 2.5 * line) too_long.push_back(id);
    }
  }
  EXPECT_GT(remarks, 300);
  EXPECT_THAT(too_long, IsEmpty());
}

// The panel shrinks a long rule to its smallest letters; every puzzle's rule then fits above the panel's
// lower edge.
TEST_F(RemarkBar, EveryPuzzlesRuleFitsTheRulesPanel) {
  constexpr Name kText = "txt_int_button_info_ifo";
  constexpr double kRoom = 92;
  std::vector<std::string> too_long;
  int rules = 0;
  for (const auto& entry : std::filesystem::directory_iterator("assets/strings")) {
    std::ifstream table(entry.path());
    for (std::string row; std::getline(table, row);) {
      if (!row.starts_with("ifo_")) continue;
      ++rules;
      const std::string id = row.substr(0, row.find_first_of(" ="));
      level().interface().ButtonInfoSetText(id);
      if (scene().DrawSize(kText).h > kRoom) too_long.push_back(id);
    }
  }
  EXPECT_GT(rules, 20);
  EXPECT_THAT(too_long, IsEmpty());
}

}  // namespace
}  // namespace qm
