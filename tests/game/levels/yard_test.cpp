// Gran's yard played by pointer.
#include <gtest/gtest.h>

#include "game/levels/room_fixture.h"

namespace qm {
namespace {

class Yard : public RoomFixture {
 protected:
  Yard() : RoomFixture({"rm_yard"}) {}

  bool ShowsTheSpadeWanted() {
    return scene().Exists("spr_yard_shovel_outline") && scene().Props("spr_yard_shovel_outline").alp > 0;
  }
};

// Once the photo has found the X on the turf, a dashed spade stands in it until the spade has dug it, also
// after a reload: the X alone had Nib, who digs elsewhere, carried there and silently refused.
TEST_F(Yard, TheFoundStashShowsASpadeIsWantedUntilItIsDug) {
  EXPECT_FALSE(ShowsTheSpadeWanted());
  MarkElsewhere("use_stachcoordinates");
  EXPECT_TRUE(ShowsTheSpadeWanted());
  Restart();
  Settle();
  EXPECT_TRUE(ShowsTheSpadeWanted());
  Use("inv_shovel", "obj_yard_use_shovel");
  EXPECT_TRUE(IsDone("use_shovel"));
  EXPECT_FALSE(ShowsTheSpadeWanted());
  Restart();
  Settle();
  EXPECT_FALSE(ShowsTheSpadeWanted());
}

}  // namespace
}  // namespace qm
