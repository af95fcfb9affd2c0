// The main street played by pointer: the kiosk's sliding blocks and what the record keeps of them.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "game/written_record.h"

namespace qm {
namespace {

using Json = nlohmann::json;

class MainStreet : public RoomFixture {
 protected:
  MainStreet() : RoomFixture({"rm_mainstreet"}) {
    while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  }

  Json Board() { return WrittenEntry(Record(), "win_kiosk").at("state"); }
  // A block is dragged one cell.
  void Slide(int piece, Point step) {
    const Point from = scene().GetNodePosition(Cat("spr_kiosk_mmg_tile_", piece));
    Hover(from);
    ButtonDown();
    Hover(from + step * 75);
    ButtonUp();
    Settle();
  }
};

TEST_F(MainStreet, TheKiosksBoardIsSavedInRowsFromItsFirstLookAndAResetSavesTheStartBoard) {
  const Json start = {{1, 2, 2, 3}, {1, 2, 2, 3}, {0, 8, 9, 0}, {5, 6, 7, 10}, {5, 0, 0, 10}};
  Do("gzz_mainstreet_kiosk");
  EXPECT_EQ(Board(), start);

  Bring("inv_kiosklockpart");
  Drop("inv_kiosklockpart", "obj_kiosk_use_kiosklockpart");
  Slide(8, {-1, 0});
  EXPECT_EQ(Board().at(2), Json({8, 0, 9, 0}));
  Do("obj_int_button_reset_impl");
  EXPECT_EQ(Board(), start);
  EXPECT_EQ(scene().GetNodePosition("spr_kiosk_mmg_tile_8").x,
            scene().GetNodePosition("spr_kiosk_mmg_tile_6").x);
}

}  // namespace
}  // namespace qm
