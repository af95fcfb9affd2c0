// The post office played by pointer: the desk, the board of honour's search, the sorting room's door and the
// gates to the scene and the mini-game that it hosts.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

class Mail : public RoomFixture {
 protected:
  Mail() : RoomFixture({"rm_mail"}, LevelId::level2) {}

  void Find(int n) { Do(Cat("spr_boardofhonor_ho_obj", n)); }
  void PutNameplateIn() {
    Do("gzz_mail_boardofhonor");
    Bring("inv_nameplate");
    Drop("inv_nameplate", "obj_boardofhonor_use_nameplate");
  }
  // What another place marks, for the gates that it leaves behind here.
};

TEST_F(Mail, TheDeskOpensWithItsSignAndDiskAndClosesOnlyOnceItsPieceIsTaken) {
  EXPECT_TRUE(IsDone("opn_mail"));
  Do("spr_mail_collect_item");
  Do("spr_mail_collect_morph_item");
  EXPECT_TRUE(IsDone("get_collect_item_2_2"));
  EXPECT_TRUE(IsDone("get_collect_morph_item_2_3"));
  Do("gzz_mail_desk");
  Do("spr_desk_reward");
  EXPECT_FALSE(scene().Exists("spr_mail_desk_part"));

  // The locked drawer only rattles; the lamp and the gold lie out of reach.
  Do("obj_desk_use_desksign");
  EXPECT_FALSE(IsDone("use_desksign"));
  EXPECT_FALSE(CanPress("spr_desk_uvlamp"));
  Bring("inv_desksign");
  Drop("inv_desksign", "obj_desk_use_desksign");
  EXPECT_TRUE(IsDone("use_desksign"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_desksign")));
  Do("spr_desk_uvlamp");

  Reopen("gzz_mail_desk");
  EXPECT_FALSE(scene().Exists("spr_mail_collect_item"));
  EXPECT_FALSE(scene().Exists("obj_mail_morph"));
  EXPECT_TRUE(Shown("spr_mail_desk_open"));
  EXPECT_FALSE(scene().Exists("obj_desk_use_desksign"));
  EXPECT_FALSE(scene().Exists("spr_desk_uvlamp"));
  EXPECT_FALSE(CanPress("spr_desk_template"));
  Do("spr_desk_gold33");
  EXPECT_EQ(scene().Props("txt_inv_gold33_count").text, "1");

  Bring("inv_floppydisk");
  Drop("inv_floppydisk", "obj_desk_use_floppydisk");
  EXPECT_TRUE(Shown("spr_mail_desk_text"));
  Do("spr_desk_template");
  EXPECT_FALSE(scene().Exists("spr_mail_desk_paper"));
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_reward", "inv_uvlamp", "inv_gold33", "inv_template"}));

  // All six of its steps are done, and the puzzle piece still lies there.
  EXPECT_TRUE(IsOpen("zz_desk"));
  EXPECT_TRUE(scene().Exists("gzz_mail_desk"));
  Do("spr_desk_collect");
  EXPECT_FALSE(scene().Exists("gzz_mail_desk"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

TEST_F(Mail, TheBoardsSearchIsKeptAcrossARestartAndItsWinOpensTheDoorOnTheGlassCutter) {
  Do("gzz_mail_boardofhonor");
  EXPECT_FALSE(CanPress("spr_boardofhonor_ho_obj1"));
  Do("obj_boardofhonor_use_nameplate");
  EXPECT_FALSE(IsDone("use_nameplate"));
  Bring("inv_nameplate");
  Drop("inv_nameplate", "obj_boardofhonor_use_nameplate");
  EXPECT_TRUE(IsDone("use_nameplate"));
  EXPECT_TRUE(level().common().IsEventStart("win_boardofhonor"));

  Find(3);
  Find(5);
  // The board's icons stand in for the mini task panel while the search runs; other searches list in it.
  EXPECT_FALSE(scene().Props("int_taskminipanel").visible);
  EXPECT_EQ(MiniPanelPlace(), (Point{-390, -40}));
  Do(level().subroom().WayOut("zz_boardofhonor"));
  EXPECT_TRUE(scene().Props("int_taskminipanel").visible);
  Reopen("gzz_mail_boardofhonor");
  for (const int n : {3, 5}) {
    EXPECT_FALSE(scene().Exists(Cat("spr_boardofhonor_ho_obj", n)));
    EXPECT_FALSE(scene().Exists(Cat("spr_boardofhonor_ho_obj", n, "_icon")));
  }
  for (const int n : {1, 2, 4, 6}) EXPECT_TRUE(CanPress(Cat("spr_boardofhonor_ho_obj", n))) << n;
  // The room still shows the board shut.
  EXPECT_TRUE(Shown("spr_mail_boardofhonor_close"));
  EXPECT_FALSE(Shown("spr_mail_boardofhonor_open"));

  for (const int n : {1, 2, 4, 6}) Find(n);
  EXPECT_TRUE(IsDone("win_boardofhonor"));
  EXPECT_TRUE(IsOpen("zz_boardofhonor"));
  EXPECT_TRUE(CanPress("spr_boardofhonor_glasscutter"));

  Reopen("gzz_mail_boardofhonor");
  EXPECT_FALSE(scene().Exists("spr_mail_boardofhonor_close"));
  EXPECT_TRUE(Shown("anm_boardofhonor_open_door"));
  EXPECT_FALSE(scene().Exists("anm_boardofhonor_door_xx"));
  Do("spr_boardofhonor_glasscutter");
  EXPECT_THAT(Inventory(), Contains("inv_glasscutter"));
  EXPECT_FALSE(scene().Props("inv_glasscutter").drag);
  EXPECT_FALSE(scene().Exists("gzz_mail_boardofhonor"));
  EXPECT_FALSE(scene().Exists("spr_mail_boardofhonor_obj"));
}

// Nothing on the board moves when a thing is found, so finds in quick succession all count.
TEST_F(Mail, TheBoardTakesFindsInQuickSuccession) {
  PutNameplateIn();
  for (const int n : {1, 2, 3, 4, 5}) {
    Press(Cat("spr_boardofhonor_ho_obj", n));
    Wait(0.3);
  }
  Settle();
  for (const int n : {1, 2, 3, 4, 5}) {
    EXPECT_FALSE(scene().Exists(Cat("spr_boardofhonor_ho_obj", n))) << n;
    EXPECT_FALSE(scene().Exists(Cat("spr_boardofhonor_ho_obj", n, "_icon"))) << n;
  }
  EXPECT_TRUE(Shown("spr_boardofhonor_ho_obj6_icon"));
  Find(6);
  EXPECT_TRUE(IsDone("win_boardofhonor"));
}

// The last icon fades for longer than the search's win takes to start the door: the close-up must stay
// open, and locked, until the door has swung, and the mini task panel that counted the finds out of sight
// must not flash up its list of names beside the board as it fades.
TEST_F(Mail, TheBoardCannotBeLeftWhileItsDoorOpensNorShowsTheListThatItsIconsStandFor) {
  PutNameplateIn();
  for (const int n : {1, 2, 3, 4, 5}) Find(n);
  Press("spr_boardofhonor_ho_obj6");
  WaitUntil([this] { return !Shown("spr_boardofhonor_ho_obj6_icon"); }, "the last icon to fade");
  Wait(0.1);
  // The door is still swinging.
  ASSERT_TRUE(scene().Exists("anm_boardofhonor_door_xx"));
  EXPECT_FALSE(CanPress(level().subroom().WayOut("zz_boardofhonor")));
  EXPECT_FALSE(scene().Props("int_taskminipanel").visible);
  Settle();
  EXPECT_FALSE(scene().Exists("anm_boardofhonor_door_xx"));
  EXPECT_TRUE(CanPress("spr_boardofhonor_glasscutter"));
  // The balcony's search shows its list in the same panel.
  EXPECT_TRUE(scene().Props("int_taskminipanel").visible);
}

TEST_F(Mail, TheMagnetKeyPullsTheBoltsFirstAndTheDoorOpensOnTheSortingRoom) {
  // A drop on the gate opens the close-up, and the key stays.
  Bring("inv_magnetkey");
  Drop("inv_magnetkey", "gzz_mail_sortingroom");
  EXPECT_TRUE(IsOpen("zz_sortingroom"));
  EXPECT_THAT(Inventory(), Contains("inv_magnetkey"));

  Drop("inv_magnetkey", "obj_sortingroom_use_magnetkey");
  EXPECT_TRUE(IsDone("get_bolts45"));
  EXPECT_EQ(scene().Props("txt_inv_bolts55_count").text, "1");
  EXPECT_TRUE(IsDone("use_magnetkey"));
  EXPECT_TRUE(IsDone("see_hodoor"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_mail_sortingroom"));
  EXPECT_FALSE(scene().Exists("spr_mail_sortingroom_bolt"));
  EXPECT_TRUE(CanPress("gho_mail_insorting"));

  Restart();
  Settle();
  EXPECT_TRUE(CanPress("gho_mail_insorting"));
  EXPECT_THAT(Inventory(), Contains("inv_bolts55"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_magnetkey")));

  // The scene and the mini-game are built elsewhere: their events are marked as they would mark them.
  MarkElsewhere("win_insorting");
  EXPECT_FALSE(scene().Exists("gho_mail_insorting"));
  MarkElsewhere("get_fork");
  EXPECT_TRUE(scene().Exists("gmg_mail_behindglass"));
  MarkElsewhere("get_hexagonkey");
  EXPECT_FALSE(scene().Exists("gmg_mail_behindglass"));
}

TEST_F(Mail, AGameKeptBetweenTheKeyAndTheDoorsSwingPlaysTheSwingOnTheNextEntry) {
  level().common().SetEventDone("use_magnetkey");
  Restart();
  Settle();
  EXPECT_TRUE(IsDone("see_hodoor"));
  EXPECT_TRUE(CanPress("gho_mail_insorting"));
}

}  // namespace
}  // namespace qm
