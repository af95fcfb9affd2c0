// The remark bar.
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

}  // namespace
}  // namespace qm
