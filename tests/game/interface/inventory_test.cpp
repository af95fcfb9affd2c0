// The inventory bar, played by pointer in the crater.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr Name kLeft = "obj_int_inventory_btn_left";
constexpr Name kRight = "obj_int_inventory_btn_right";

class InventoryBar : public RoomFixture {
 protected:
  // The task is pressed twice because the first press only completes its text. Each test then
  // starts in the crater with the help behind it.
  InventoryBar() : RoomFixture({"rm_crater"}) {
    Do("obj_crater_clk_help");
    Do("obj_int_dialog_task");  // Finishes the typing.
    Do("obj_int_dialog_task");
  }

  void LeaveCloseUp(Name close_up) { Do(CloseButtonOf(close_up)); }
  // Leaves the elf as the first item, so tests that call this at their start expect it in slot 1.
  void TakeTheElf() {
    Do("gzz_crater_plane");
    Do("vid_plane_elf");
    LeaveCloseUp("zz_plane");
  }
  // Slots count from 1, as in the node names. The result is the straight-line distance between the
  // two node positions.
  double DistanceFromSlot(Name item, int slot) {
    const Point gap =
        scene().GetNodePosition(item) - scene().GetNodePosition(Cat("spr_int_inventory_slot", slot));
    return std::hypot(gap.x, gap.y);
  }
  // CanPress comes first, so the distance is not measured for an item that cannot be pressed. A
  // distance of exactly 1 already fails.
  bool RestsIn(Name item, int slot) { return CanPress(item) && DistanceFromSlot(item, slot) < 1; }
};

TEST_F(InventoryBar, TakenItemsFlyIntoTheNextSlotsEvenWhenTheirFlightsOverlap) {
  Do("gzz_crater_plane");
  Press("vid_plane_elf");
  // Pressed with no Settle after the elf, so the second flight starts during the first. The two
  // checks below prove the overlap: the elf's video still exists and its item cannot be pressed
  // yet.
  Press("spr_plane_toolboxplus");
  EXPECT_TRUE(scene().Exists("vid_plane_elf"));
  EXPECT_FALSE(CanPress("inv_elf"));
  std::vector<std::string> hinted;
  for (const PictureHint& hint : scene().TakePictureHints()) hinted.push_back(hint.name);
  EXPECT_THAT(hinted, testing::IsSupersetOf({"hub_int_inventory_elf", "hub_int_inventory_toolboxplus"}))
      << "a window readies their slots during the flights";

  Settle();
  EXPECT_FALSE(scene().Exists("vid_plane_elf"));
  EXPECT_TRUE(RestsIn("inv_elf", 1));
  EXPECT_TRUE(RestsIn("inv_toolboxplus", 2));
}

// The bar shows five items at a time. With six, one is out of sight and just one arrow is live.
TEST_F(InventoryBar, ScrollsToTheNewestItemAndByItsArrowsAndClosesGaps) {
  for (const Name item : {"inv_pen", "inv_awl", "inv_shard", "inv_wrench", "inv_glue"}) Bring(item);
  EXPECT_FALSE(CanPress(kLeft) || CanPress(kRight));
  Bring("inv_hammer");
  EXPECT_TRUE(RestsIn("inv_hammer", 5));
  EXPECT_FALSE(CanPress("inv_pen") || CanPress(kRight));

  // One press moves the row by one slot. The bar showed items 2 to 6; now it shows 1 to 5, so the
  // pen is in slot 1 and the hammer is hidden.
  Do(kLeft);
  EXPECT_TRUE(RestsIn("inv_pen", 1));
  EXPECT_FALSE(CanPress("inv_hammer") || CanPress(kLeft));
  Do(kRight);
  EXPECT_TRUE(RestsIn("inv_awl", 1));

  // Five items are left, so all fit and the row returns to its start: pen 1, awl 2, wrench 3, glue
  // 4, hammer 5.
  level().interface().InventoryItemRemove("inv_shard");
  Settle();
  EXPECT_TRUE(RestsIn("inv_pen", 1));
  EXPECT_TRUE(RestsIn("inv_wrench", 3));
  EXPECT_TRUE(RestsIn("inv_hammer", 5));
  EXPECT_FALSE(CanPress(kLeft) || CanPress(kRight));
}

// A live arrow glows, and pulses as it comes alight, so that items out of sight that way are not missed.
TEST_F(InventoryBar, AnArrowGlowsWhileItemsLieThatWayAndPulsesAsItComesAlight) {
  constexpr Name kLeftHalo = "spr_int_inventory_btn_left_halo";
  constexpr Name kRightHalo = "spr_int_inventory_btn_right_halo";
  for (const Name item : {"inv_pen", "inv_awl", "inv_shard", "inv_wrench", "inv_glue"}) Bring(item);
  EXPECT_FALSE(Drawn(kLeftHalo) || Drawn(kRightHalo));
  level().interface().InventoryItemAdd("inv_hammer");
  // The extremes start at the opposite ends of the alpha range, so the first sample replaces them.
  // Twenty samples 0.1 s apart follow the halo for 2 seconds, and a steady glow could not meet
  // both limits.
  double faintest = 1;
  double brightest = 0;
  for (int step = 0; step < 20; ++step) {
    Wait(0.1);
    faintest = std::min(faintest, scene().Props(kLeftHalo).alp);
    brightest = std::max(brightest, scene().Props(kLeftHalo).alp);
  }
  EXPECT_LT(faintest, 0.3);
  EXPECT_GT(brightest, 0.8);
  // The sixth item has pushed the pen out on the left, so only the left halo stays lit once all is
  // at rest.
  Settle();
  EXPECT_TRUE(Drawn(kLeftHalo));
  EXPECT_FALSE(Drawn(kRightHalo));
}

TEST_F(InventoryBar, AnItemFollowsThePointerAndFliesBackFromAWrongPlace) {
  TakeTheElf();
  Hover("inv_elf");
  ButtonDown();
  Glide({300, 200});
  // Gives the item time to reach the pointer, while the button is still down.
  Wait(1);
  EXPECT_TRUE(scene().FieldBounds("inv_elf")->Contains(Point{300, 200}));

  ButtonUp();
  Settle();
  EXPECT_TRUE(RestsIn("inv_elf", 1));
}

TEST_F(InventoryBar, AnItemsNameGoesAsItIsTakenUpSoThatItsPictureNeverLiesOverIt) {
  constexpr Name kName = "obj_int_popup_impl";
  TakeTheElf();
  Hover("inv_elf");
  // As the pointer resting on an item in the bar asks for it.
  level().interface().PopupShow("inv_elf");
  // The name needs time to reach full alpha. Without the assertion below, a name that never
  // appeared would let the final check pass.
  Wait(0.6);
  ASSERT_TRUE(scene().IsShown(kName) && Alpha(kName) == 1);
  // Read before the button goes down, since the name may be gone afterwards and its place is where
  // the item is carried.
  const Point label = scene().GetNodePosition(kName);
  ButtonDown();
  Glide(label);
  Wait(0.3);
  EXPECT_FALSE(scene().IsShown(kName) && scene().NodesOverlap("inv_elf", kName));
  ButtonUp();
  Settle();
}

// A click on an item takes it up and names it, and the name stays while the picture on the pointer is clear
// of it.
TEST_F(InventoryBar, AnItemTakenUpByAClickIsNamed) {
  constexpr Name kName = "obj_int_popup_impl";
  TakeTheElf();
  Press("inv_elf");
  Wait(0.6);
  EXPECT_EQ(scene().Props("txt_int_popup").text, "inv_elf");
  EXPECT_TRUE(scene().IsShown(kName) && Alpha(kName) == 1);
  EXPECT_FALSE(scene().NodesOverlap("inv_elf", kName));

  // Carries the item onto its own name. Either outcome passes: the name is hidden, or it is clear
  // of the picture.
  Glide(scene().GetNodePosition(kName));
  Wait(0.3);
  EXPECT_FALSE(scene().IsShown(kName) && scene().NodesOverlap("inv_elf", kName));
}

TEST_F(InventoryBar, AnItemDraggedWithinOneTickFliesBackAndAClickedOneIsCarriedToTheNextPress) {
  TakeTheElf();
  // Kept for the click further down as well, which works because the item is back in slot 1 by
  // then.
  const Point point = PointOn("inv_elf");
  Hover(point);
  // No time passes between the two events, so both fall into one tick. The release lies away from
  // the press, which makes this a drag; the later pair shares one point and is a click.
  scene().InjectPointerEvent(point, PointerEvent::kPress);
  scene().InjectPointerEvent({300, 200}, PointerEvent::kRelease);
  Settle();
  EXPECT_TRUE(RestsIn("inv_elf", 1));

  Do("gzz_crater_lake");
  const Point place = PointOn("obj_lake_use_elf");
  // The resting scale is taken before the click as the base for comparison: at 0.5 in the slot,
  // the held item must exceed 0.6.
  const double in_slot = scene().Props("itm_int_inventory_elf").scale_x;
  scene().InjectPointerEvent(point, PointerEvent::kPress);
  scene().InjectPointerEvent(point, PointerEvent::kRelease);
  Wait(0.3);
  EXPECT_GT(scene().Props("itm_int_inventory_elf").scale_x, in_slot * 1.2)
      << "held on a still pointer, it stands out of its slot";
  Press(place);
  Settle();
  EXPECT_TRUE(IsDone("use_elf_1_1"));
}

TEST_F(InventoryBar, AnItemThatOpensWearsItsBadgeInsideItsSlot) {
  // Half the inside of a slot's frame as the bar draws it, around the slot's middle.
  constexpr Size kInside{44, 43};
  Bring("inv_backpackplus");
  const Point middle = scene().GetNodePosition("spr_int_inventory_slot1");
  const Rect badge = *scene().FieldBounds("inv_backpackplus_plus");
  // Two opposite corners are enough, since they hold the least and greatest x and y of the badge.
  // With the middle at x = 200, both must lie from 156 to 244.
  for (const Point corner : {Point{badge.x, badge.y}, Point{badge.x + badge.w, badge.y + badge.h}}) {
    EXPECT_LE(std::abs(corner.x - middle.x), kInside.w) << corner.x;
    EXPECT_LE(std::abs(corner.y - middle.y), kInside.h) << corner.y;
  }
}

TEST_F(InventoryBar, AnItemThatOpensFliesInWithoutItsBadge) {
  // Without a picture of its own for the flight, the item grows out of the object as a copy of itself.
  Do("gzz_crater_plane");
  level().interface().InventoryItemAdd("inv_backpackplus", "spr_plane_toolboxplus");
  Wait(0.4);
  const std::vector<std::string> flight = scene().GetNodeFamily("fly_int_inventory_backpackplus_1").children;
  // Asserted first because the loop below would pass without checking anything if the copy were
  // not there.
  ASSERT_THAT(flight, testing::Contains("inv_backpackplus_morph_1")) << "the item is on its way";
  for (const std::string& part : scene().GetNodeFamily("inv_backpackplus_morph_1").children)
    EXPECT_FALSE(part.starts_with("inv_backpackplus_plus") && scene().IsShown(part)) << part;
  Settle();
  EXPECT_TRUE(scene().IsShown("inv_backpackplus_plus"));
}

TEST_F(InventoryBar, UsedItemsGoTheCompanionComesBackAndARestartRebuildsTheRest) {
  Do("gzz_crater_plane");
  Do("vid_plane_elf");
  Do("spr_plane_toolboxplus");
  LeaveCloseUp("zz_plane");
  Do("gzz_crater_lake");
  Drop("inv_elf", "obj_lake_use_elf");
  // The elf was taken first but now follows the toolbox: using it removed it from the bar, and it
  // came back at the end, ahead of the key.
  EXPECT_THAT(Inventory(), ElementsAre("inv_toolboxplus", "inv_elf", "inv_flatkey"));
  Do("inv_toolboxplus");
  Drop("inv_flatkey", "obj_toolboxplus_use_flatkey");
  Press("spr_toolboxplus_spreader");  // Still in the air when the game closes.

  Restart();
  Settle();
  EXPECT_THAT(Inventory(), testing::UnorderedElementsAre("inv_toolboxplus", "inv_elf", "inv_spreader"));
  EXPECT_TRUE(RestsIn("inv_spreader", 3));
  Do("inv_toolboxplus");
  // The press counted although the flight was cut short: the spreader is in the bar and cannot be
  // taken from the toolbox again.
  EXPECT_FALSE(CanPress("spr_toolboxplus_spreader"));
  // The sandpaper is the last part, so taking it also removes the toolbox, and the other items
  // close up in order.
  Do("spr_toolboxplus_sandpaper");
  EXPECT_THAT(Inventory(), ElementsAre("inv_elf", "inv_spreader", "inv_sandpaper"));
}

// The pointer opens the hidden bar on the strip above it and on the edge of the bar that still shows.
TEST_F(InventoryBar, UnlockedItHidesItselfAndOpensUnderThePointer) {
  Bring("inv_pen");
  Do("obj_int_button_lock");
  const double slot = scene().GetNodePosition("spr_int_inventory_slot1").x;
  for (const auto& [opener, at] :
       {std::pair{"the strip", Point{512, 740}}, {"the bar's edge", Point{slot, 764}}}) {
    Hover(Point{300, 200});
    // Long enough with the pointer away for the bar to slide out. Each round begins hidden, so the
    // second opener is not helped by the first. As y grows downwards, a y above kFieldHeight is
    // below the screen.
    Wait(12);
    EXPECT_GT(scene().GetNodePosition("inv_pen").y, kFieldHeight) << opener;
    Hover(at);
    Settle();
    EXPECT_TRUE(RestsIn("inv_pen", 1)) << opener;
  }
}

// Under the pointer an item grows, but no wider than the step from one slot to the next.
TEST_F(InventoryBar, AnItemGrownUnderThePointerStaysWithinItsSlotsWidth) {
  Bring("inv_toolboxplus");
  Hover("inv_toolboxplus");
  Wait(0.5);
  const Rect grown = *scene().FieldBounds("inv_toolboxplus");
  // The step is measured from the slots themselves, so the limit follows the bar's layout. A width
  // equal to the step still passes.
  const double step = scene().GetNodePosition("spr_int_inventory_slot2").x -
                      scene().GetNodePosition("spr_int_inventory_slot1").x;
  EXPECT_LE(grown.w, step);
}

}  // namespace
}  // namespace qm
