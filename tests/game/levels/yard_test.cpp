// Gran's yard played by pointer.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/levels/drawn_pictures.h"
#include "game/levels/room_fixture.h"

namespace qm {
namespace {

class Yard : public RoomFixture {
 protected:
  Yard() : RoomFixture({"rm_yard"}) {}

  // Which of the garden bed's dashed wants the frame draws.
  std::vector<std::string> Wanted() {
    const std::vector<std::string> drawn = DrawnPictures(scene());
    std::vector<std::string> wanted;
    for (const char* want : {"cap_wanted", "flowers_wanted"})
      if (std::ranges::any_of(drawn, [&](const std::string& res) { return res.ends_with(want); }))
        wanted.emplace_back(want);
    return wanted;
  }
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

// The gnomes show, dashed, what each still lacks, his cap and flowers in her empty vase, until it is given.
TEST_F(Yard, TheGnomesShowDashedWhatTheyLackUntilTheyHaveIt) {
  Do("gzz_yard_gardenbed");
  EXPECT_THAT(Wanted(), testing::ElementsAre("cap_wanted", "flowers_wanted"));
  Use("inv_insectspray", "obj_gardenbed_use_insectspray");
  Use("inv_gnomecap", "obj_gardenbed_use_gnomecap");
  ASSERT_TRUE(IsDone("use_gnomecap"));
  EXPECT_THAT(Wanted(), testing::ElementsAre("flowers_wanted"));
  Use("inv_artificialflowers", "obj_gardenbed_use_artificialflowers");
  ASSERT_TRUE(IsDone("use_artificialflowers"));
  EXPECT_THAT(Wanted(), testing::ElementsAre());
}

// The emblem that opens the shed stays in its socket, in colour, while the door swings open: its socket stood
// empty and faint until the door was done, as if it had not taken.
TEST_F(Yard, TheSecondEmblemStaysInItsSocketWhileTheShedDoorOpens) {
  Do("gzz_yard_shed");
  Use("inv_insectemblem_1", "obj_shed_use_insectemblem_1");
  Bring("inv_insectemblem_2");
  ReachItem("inv_insectemblem_2");
  Drag("inv_insectemblem_2", "obj_shed_use_insectemblem_2");
  WaitUntil([&] { return Alpha("anm_shed_open") > 0; }, "the shed's door opening");
  Wait(0.5);
  ASSERT_FALSE(IsDone("use_insectemblem_2"));
  EXPECT_EQ(Alpha("spr_shed_bug_2"), 1);
  Settle();
  EXPECT_EQ(Alpha("spr_shed_bug_2"), 1);
}

}  // namespace
}  // namespace qm
