// The master's house played by pointer, with what other rooms contribute put into the saved game.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "platform/scene/painter.h"
#include "playtest/game/aquarium_solver.h"

namespace qm {
namespace {

// The yard is loaded beside the house because the first test walks out into it at its end, to see
// what the album from the desk changes there.
class MastersHouse : public RoomFixture {
 protected:
  MastersHouse() : RoomFixture({"rm_yard", "rm_mastershouse"}) {}

  // Brings the tower puzzle to its first move. Two of the minerals are only marked as events, the
  // third is really taken from the desk and used. It has to be called from the room with no
  // close-up open, since its first press is on the desk's gate. A failed ASSERT in here leaves
  // only this helper, and the calling test runs on.
  void StartThePuzzle() {
    for (const Name event : {"get_mineral13", "get_mineral23"}) level().common().SetEventDone(event);
    Do("gzz_mastershouse_secretary");
    Do("spr_secretary_mineral33");
    // The two events were set behind the room's back, so the game is closed and continued to have
    // the room set up with them.
    Restart();
    Settle();
    // The same mineral is dropped twice: on the aquarium's gate in the room, then on the gate
    // inside the close-up, where it is used.
    for (const Name place : {"gzz_mastershouse_aquarium", "gzz_aquarium_gotommg"})
      Drop("inv_mineral33", place);
    ASSERT_TRUE(IsDone("use_mineral33"));
  }
};

TEST_F(MastersHouse, TheHalfPlayedTowerSurvivesARestartAndItsLocketOpensTheDesk) {
  StartThePuzzle();
  // Part 1 belongs on place 3 no more than on any place but its own: it stays loose, and the
  // tower's pieces cannot be pressed until the loop below has put each part on the place of its
  // own number.
  Drop("spr_aquarium_mmg_broken_1", "spr_aquarium_mmg_full_3");
  EXPECT_TRUE(CanPress("spr_aquarium_mmg_broken_1"));
  EXPECT_FALSE(CanPress("spr_aquarium_mmg_1_1"));
  for (const int part : {1, 2, 3})
    Drop(Cat("spr_aquarium_mmg_broken_", part), Cat("spr_aquarium_mmg_full_", part));
  Do("spr_aquarium_mmg_arrow");
  Do("spr_aquarium_mmg_2_3");
  // Closed in the middle of play, so the moves that follow, the solver's included, go on from the
  // saved position and not from a fresh board.
  Reopen("gzz_mastershouse_aquarium");
  Do("spr_aquarium_mmg_2_5");
  EXPECT_LT(scene().Props("spr_aquarium_mmg_2_5").pos_y, scene().Props("spr_aquarium_mmg_2_4").pos_y);
  SolveAquarium(*this);
  Do("spr_aquarium_dororuslocket");

  Reopen("gzz_mastershouse_secretary");
  Drop("inv_dororuslocket", "obj_secretary_use_dororuslocket");
  // Pressed without its locket, the second place must not open the desk, though the first locket
  // is already in.
  Do("obj_secretary_use_zozaveslocket");
  EXPECT_FALSE(CanPress("obj_secretary_clk_secretary1"));
  Bring("inv_zozaveslocket");
  Drop("inv_zozaveslocket", "obj_secretary_use_zozaveslocket");
  Do("obj_secretary_clk_secretary1");
  Reopen("gzz_mastershouse_secretary");
  for (const Name node : {"spr_secretary_album", "obj_secretary_clk_secretary2",
                          "spr_secretary_photofragment13", "spr_secretary_glue", "spr_secretary_collect"})
    Do(node);
  EXPECT_FALSE(scene().Exists("gzz_mastershouse_secretary"));

  Do("grm_mastershouse_yard");
  // The album was taken from the desk above, and with it the yard's place for it takes input.
  EXPECT_TRUE(scene().Props("obj_yard_use_album").input);
}

// The open desk in the room holds its papers where the close-up left them, also after a restart: the room
// showed an empty desk beside a close-up full of letters.
TEST_F(MastersHouse, TheOpenDeskInTheRoomShowsItsPapersWhereTheCloseUpLeftThem) {
  for (const Name event : {"use_zozaveslocket", "use_dororuslocket"}) level().common().SetEventDone(event);
  Restart();
  Settle();
  // Measured while the desk is still shut, as the mark for the later checks: y grows downwards, so
  // a greater value means that the letters have come down.
  const double behind_the_doors = scene().Props("spr_mastershouse_secretary_letters").pos_y;
  Do("gzz_mastershouse_secretary");
  Do("obj_secretary_clk_secretary1");
  EXPECT_GT(scene().Props("spr_mastershouse_secretary_letters").pos_y, behind_the_doors);
  Restart();
  Settle();
  EXPECT_GT(scene().Props("spr_mastershouse_secretary_letters").pos_y, behind_the_doors);
  EXPECT_EQ(scene().Props("spr_mastershouse_secretary_drawing").pos_y, 44);
}

TEST_F(MastersHouse, TheTowerSaysWhatItNeedsAndOpensWithItsRulesOnlyWhenItCanBePlayed) {
  Do("gzz_mastershouse_aquarium");
  Do("gzz_aquarium_gotommg");
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_aquarium_gotommg");
  EXPECT_EQ(scene().Props("obj_aquarium_mmg").scale_x, 0);
  EXPECT_FALSE(CanPress("obj_int_button_info_impl"));
  // Leaves the close-up, as the helper below begins at the desk in the room.
  Do("subroom_input");

  StartThePuzzle();
  EXPECT_EQ(scene().Props("obj_aquarium_mmg").scale_x, 1);
  for (const Name button :
       {"obj_int_button_info_impl", "obj_int_button_reset_impl", "obj_int_button_skip_impl"})
    EXPECT_TRUE(CanPress(button)) << button;
  EXPECT_FALSE(scene().Exists("obj_aquarium_mmg_close"));
}

TEST_F(MastersHouse, SkippingTheTowerLocksInputUntilItIsWon) {
  StartThePuzzle();
  Wait(120);  // The skip button recharges.
  // Press does not wait for the scene to come to rest as the test needs it here: the check comes
  // 0.4 seconds into the skip, while the tower is still being solved.
  Press("obj_int_button_skip_impl");
  Wait(0.4);
  EXPECT_FALSE(CanPress("spr_aquarium_mmg_broken_1"));
  Settle();
  EXPECT_TRUE(CanPress("spr_aquarium_dororuslocket"));
}

// Where the last turtle and the last lit turtle house drawn in a frame stand, in the field.
struct TurtleAndHouse {
  Rect turtle;
  Rect house;
};
// Draws the scene once into a painter that paints nothing and only notes where the two pictures
// land. A later match overwrites an earlier one, so what lies on top counts; a picture that is not
// drawn leaves its Rect as it was.
TurtleAndHouse DrawnTurtleAndHouse(const Scene& scene) {
  class Collector : public Painter {
   public:
    TurtleAndHouse drawn;
    void Picture(const std::string& res, Rect, Rect target, const Paint& paint, PaintMemo*) override {
      // Fully transparent pictures still reach the painter and would otherwise replace the visible
      // one.
      if (paint.alpha <= 0) return;
      // Two opposite corners are enough to give the box while the picture is only shifted and
      // scaled, not turned.
      const Point from = paint.to_field({target.x, target.y});
      const Point to = paint.to_field({target.x + target.w, target.y + target.h});
      const Rect field{from.x, from.y, to.x - from.x, to.y - from.y};
      if (res.ends_with("turtle_body")) drawn.turtle = field;
      if (res.ends_with("turtle_house_lit")) drawn.house = field;
    }
    void Quad(const std::string&, const std::array<Point, 4>&, const Paint&, PaintMemo*) override {}
    void Text(const NodeProps&, Rect, const Paint&, PaintMemo*) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}
  };
  Collector collector;
  scene.DrawNamed(collector, [](const std::string&) {});
  return collector.drawn;
}

// Her house mended, the turtle stands at its door, clear of the starstones in its dome (from 0.15 of the lit
// house's picture across), in the tank close up and in the room alike: it stood over the stones just placed,
// and the room still drew it on the locket.
TEST_F(MastersHouse, TheMendedHousesTurtleStandsBesideItsStonesInTheCloseUpAndInTheRoom) {
  StartThePuzzle();
  SolveAquarium(*this);
  Settle();
  // Gives the turtle's left and right edges as shares of the house's width, so that the close-up
  // and the smaller room can be compared. With a house at x 200, 400 wide, and a turtle at 220, 30
  // wide, they are 0.05 and 0.125, which is short of the stones at 0.15.
  const auto across = [](const TurtleAndHouse& drawn) {
    return std::pair{(drawn.turtle.x - drawn.house.x) / drawn.house.w,
                     (drawn.turtle.x + drawn.turtle.w - drawn.house.x) / drawn.house.w};
  };
  // Taken before CloseUp, while the tank's close-up is still open; the second measurement has only
  // the room left to draw.
  const auto [close_left, close_right] = across(DrawnTurtleAndHouse(scene()));
  EXPECT_LT(close_right, 0.15);
  CloseUp();
  const auto [room_left, room_right] = across(DrawnTurtleAndHouse(scene()));
  EXPECT_NEAR(room_left, close_left, 0.01);
  EXPECT_NEAR(room_right, close_right, 0.01);
}

TEST_F(MastersHouse, TheCupboardsLeverAndTheItemsBroughtInEmptyTheFireplace) {
  WaitUntil([this] { return CanPress("spr_mastershouse_collect_morph_item"); });
  Do("spr_mastershouse_collect_morph_item");
  EXPECT_FALSE(scene().Exists("obj_mastershouse_morph"));
  Do("gzz_mastershouse_aquarium");
  // The last two are pressed with nothing to use on them; the knob piece is brought only
  // afterwards and must still be accepted.
  for (const Name node : {"obj_aquarium_clk_turtle", "spr_aquarium_note", "spr_aquarium_note_big",
                          "gzz_aquarium_gotommg", "obj_aquarium_use_drawerknobpiece"})
    Do(node);
  Bring("inv_drawerknobpiece");
  Drop("inv_drawerknobpiece", "obj_aquarium_use_drawerknobpiece");
  for (const Name node : {"spr_aquarium_grain", "spr_aquarium_carvedlever", "spr_aquarium_dororuscasketplus"})
    Do(node);

  Reopen("gzz_mastershouse_fireplace");
  // Both places are first pressed without dragging an item to them, which must not spoil the drops
  // that follow.
  Do("obj_fireplace_use_caduceus");
  Do("obj_fireplace_use_carvedlever");
  Bring("inv_caduceus");
  Bring("inv_bottle");
  for (const Name item : {"carvedlever", "caduceus", "bottle"})
    Drop(Cat("inv_", item), Cat("obj_fireplace_use_", item));
  Reopen("gzz_mastershouse_fireplace");
  for (const Name node : {"spr_fireplace_columntop", "spr_fireplace_patch", "spr_fireplace_emptyframeplus",
                          "spr_fireplace_collect"})
    Do(node);
  EXPECT_FALSE(scene().Exists("gzz_mastershouse_fireplace"));
  // The match is exact, so it also proves that the lever, the caduceus, the bottle and the knob
  // piece have left the inventory once used.
  EXPECT_THAT(Inventory(),
              testing::UnorderedElementsAre("inv_grain", "inv_dororuscasketplus", "inv_trinketwithnumbers",
                                            "inv_columntop", "inv_patch", "inv_emptyframeplus"));
  // From the room, too, the medicine box shows the emblem in its hollow.
  EXPECT_FALSE(scene().Exists("spr_mastershouse_fireplace_box_hollow"));
  EXPECT_EQ(scene().Props("spr_mastershouse_fireplace_box_caduceus").alp, 1);
}

}  // namespace
}  // namespace qm
