// The abandoned house played by pointer: the storage closet and Nib's light, the wardrobe's chain, the torn
// portrait, the seer's clock, and the lift that comes up once the clock is won; with what a reload keeps.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "game/levels/common/steps.h"
#include "game/levels/room_fixture.h"
#include "game/shared/level.h"
#include "platform/desktop/renderer.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

constexpr Name kRoom = "rm_abandonedhouse";
// The picture that the closet's close-up carries once it is lit; the node stays the same and its
// resource changes.
constexpr Name kLitCloset = "assets/levels/level3/rm_abandonedhouse/zz_storagecloset/back2";

// The closet's search and the clock's mini-game are won as soon as they are entered.
class WonAtOnce : public Place {
 public:
  WonAtOnce(Level& level, std::string name, std::string win)
      : Place(level, std::move(name)), win_(std::move(win)) {}

  void Init() override {}
  // The win is marked done before its handler is called, so the handler already finds it in place.
  // The return to the room comes last, when the changes that the win brings have been asked for.
  void Open() override {
    SetEventDone(win_);
    CallEventHandler(win_, name());
    GotoRoom(std::string(kRoom));
  }

 private:
  std::string win_;
};

// Both places borrow the folder of another room, with that room's name replaced by their own, so
// that the nodes in it answer to the names the house expects.
void AddStandIns(Catalog& catalog) {
  catalog.places["ho_instoragecloset"] = {
      .folder = "assets/levels/level2/ho_truck",
      .make =
          [](Level& level) {
            return std::make_unique<WonAtOnce>(level, "ho_instoragecloset", "win_instoragecloset");
          },
      .rename = std::pair<std::string, std::string>{"truck", "instoragecloset"}};
  catalog.places["mg_oldclock"] = {
      .folder = "assets/levels/level2/mg_engraving",
      .make = [](Level& level) { return std::make_unique<WonAtOnce>(level, "mg_oldclock", "win_oldclock"); },
      .rename = std::pair<std::string, std::string>{"engraving", "oldclock"}};
}

class AbandonedHouse : public RoomFixture {
 protected:
  AbandonedHouse()
      : RoomFixture({"ho_instoragecloset", "mg_oldclock", std::string(kRoom)}, LevelId::level3, AddStandIns) {
    // Clears away the dialogs that the chapter opens with, which would otherwise stand in the way
    // of the first press.
    CloseTaskDialogs();
  }

  void Close(Name close_up) { Do(CloseButtonOf(close_up)); }
  bool Locked() { return level().interface().IsLocked(); }
  // A node that is still fading in or out does not count as shown: its alpha must be exactly 1.
  bool Shown(Name node) { return scene().Exists(node) && scene().Props(node).alp == 1; }
  int Started(Name sound) {
    // Counts exact matches of the path among the sounds handed over. A test that cares about one
    // action calls TakeStarted just before it, so that earlier sounds are not counted.
    const auto started = host().sound.TakeStarted();
    return static_cast<int>(std::ranges::count(started, std::string(sound), &SoundRequest::path));
  }

  void OpenStorageCloset() {
    Do("gzz_abandonedhouse_storagecloset");
    Do("obj_storagecloset_clk_door");
  }
  void LightStorageCloset() {
    Bring("inv_elf3");
    Drop("inv_elf3", "obj_storagecloset_use_elf3");
  }
};

TEST_F(AbandonedHouse, PlaysThroughInStoryOrderAndComesBackAsItWasLeft) {
  EXPECT_EQ(Task(), "opn_abandonedhouse");
  EXPECT_TRUE(IsDone("opn_abandonedhouse"));
  // None of the ways on is open at the start: the lift waits for the clock's win, the search for
  // the lit closet and the mini-game for the finger on the clock.
  EXPECT_FALSE(CanPress("grm_abandonedhouse_psychicslair"));
  EXPECT_FALSE(CanPress("gho_abandonedhouse_instoragecloset"));
  EXPECT_FALSE(CanPress("gmg_abandonedhouse_oldclock"));

  // The storage closet: the door takes the finger with it, and Nib lights the inside.
  OpenStorageCloset();
  EXPECT_TRUE(IsDone("get_finger"));
  EXPECT_TRUE(IsDone("clk_storagecloset"));
  EXPECT_THAT(Inventory(), Contains("inv_finger"));
  // Opening the close-up again checks that the finger and the door are gone from the saved state
  // too, and not just from the view that was on screen.
  Reopen("gzz_abandonedhouse_storagecloset");
  EXPECT_FALSE(scene().Exists("spr_storagecloset_finger"));
  EXPECT_FALSE(scene().Exists("obj_storagecloset_clk_door"));
  EXPECT_TRUE(CanPress("obj_storagecloset_use_elf3"));
  EXPECT_THAT(Inventory(), Contains("inv_finger"));

  LightStorageCloset();
  EXPECT_TRUE(IsDone("use_elf3_3"));
  // Nib is not used up: he is back in the bag after lighting the closet, unlike the chain and the
  // canvas, which are spent.
  EXPECT_THAT(Inventory(), Contains("inv_elf3"));
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_FALSE(scene().Exists("gzz_abandonedhouse_storagecloset"));
  EXPECT_FALSE(scene().Exists("spr_abandonedhouse_storagecloset_dark"));
  EXPECT_TRUE(CanPress("gho_abandonedhouse_instoragecloset"));

  // The wardrobe: the key hangs there from the start; the chain lets the lift down and frees the hand.
  Do("gzz_abandonedhouse_closet");
  Do("spr_closet_geometricalkey");
  EXPECT_FALSE(CanPress("spr_closet_hand"));
  // A press without the item gives a remark and changes nothing; the same spot then takes the
  // chain.
  Do("obj_closet_use_chainwithhook");
  EXPECT_EQ(Remark(), "bbt_closet_use_chainwithhook");
  Use("inv_chainwithhook", "obj_closet_use_chainwithhook");
  EXPECT_TRUE(IsDone("use_chainwithhook"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_chainwithhook")));
  EXPECT_TRUE(CanPress("spr_closet_hand"));
  Reopen("gzz_abandonedhouse_closet");
  EXPECT_TRUE(CanPress("spr_closet_hand"));
  // When the wardrobe is opened again the chain stands at frame 600, so the lowered state is
  // restored along with the free hand.
  EXPECT_EQ(scene().Props("anm_closet_chain").frame, 600);
  // The hand is the last thing to take here. With it the wardrobe's gate goes, and the lift shows
  // in the room.
  Do("spr_closet_hand");
  EXPECT_FALSE(scene().Exists("gzz_abandonedhouse_closet"));
  EXPECT_TRUE(Shown("anm_abandonedhouse_elevator"));
  EXPECT_FALSE(scene().Exists("spr_abandonedhouse_closet_1"));

  // The portrait opens on the niche once it is mended.
  Do("gzz_abandonedhouse_picture");
  EXPECT_FALSE(CanPress("spr_picture_battery22"));
  Use("inv_pieceofcanvas", "obj_picture_use_pieceofcanvas");
  Press("spr_picture_battery22");
  Wait(0.5);
  // The picture on its way to the bar counts the piece already.
  std::vector<std::string> flying;
  // The flying copy's name ends in a serial number that the test cannot know, so it tries 1 to 99.
  // Exactly one copy must be in flight, and it must already read 1.
  for (int serial = 1; serial < 100; ++serial) {
    if (const std::string copy = Cat("txt_inv_battery22_count_morph_", serial); scene().Exists(copy))
      flying.push_back(scene().Props(copy).text);
  }
  EXPECT_EQ(flying, std::vector<std::string>{"1"});
  Settle();
  EXPECT_EQ(scene().Props("txt_inv_battery22_count").text, "1");
  // Restarts with the portrait half emptied: the battery is taken and the spray is still there.
  // The checks that follow cover finished, half-finished and untouched parts of the room in one
  // reload.
  Restart();
  Settle();
  EXPECT_EQ(scene().Props("txt_inv_battery22_count").text, "1");
  EXPECT_TRUE(CanPress("gho_abandonedhouse_instoragecloset"));
  EXPECT_FALSE(scene().Exists("spr_abandonedhouse_storagecloset_dark"));
  EXPECT_TRUE(Shown("anm_abandonedhouse_elevator"));
  EXPECT_FALSE(CanPress("grm_abandonedhouse_psychicslair"));
  EXPECT_TRUE(Shown("spr_abandonedhouse_picture_open"));
  EXPECT_FALSE(scene().Exists("spr_abandonedhouse_picture_close"));
  Do("gzz_abandonedhouse_picture");
  Do("spr_picture_antirosepray");
  // With both things taken the portrait's gate goes, though it was still there when just the
  // battery was gone.
  EXPECT_FALSE(scene().Exists("gzz_abandonedhouse_picture"));
  EXPECT_FALSE(scene().Exists("spr_abandonedhouse_picture_item"));

  // The clock: its face, the hand, and the finger that points at the hour.
  Do("gzz_abandonedhouse_clock");
  Do("spr_clock_deactivationmicrochip");
  Do("obj_clock_use_pocketwatch");
  EXPECT_EQ(Remark(), "bbt_clock_use_pocketwatch");
  Use("inv_pocketwatch", "obj_clock_use_pocketwatch");
  Reopen("gzz_abandonedhouse_clock");
  EXPECT_EQ(scene().Props("anm_clock_clock").frame, 500);
  EXPECT_TRUE(CanPress("obj_clock_use_hand"));
  EXPECT_TRUE(Shown("spr_abandonedhouse_clock_owl"));
  // The hand has to go on before the finger; in the other order the finger is refused and returns
  // to the bag.
  Drop("inv_hand", "obj_clock_use_hand");
  Drop("inv_finger", "obj_clock_use_finger");
  EXPECT_TRUE(IsDone("use_finger"));
  EXPECT_FALSE(scene().Exists("gzz_abandonedhouse_clock"));
  EXPECT_TRUE(CanPress("gmg_abandonedhouse_oldclock"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_finger")));
  EXPECT_THAT(Inventory(), Not(Contains("inv_hand")));

  // The search gives way to the clock's mini-game, and the clock to the lift.
  Do("gho_abandonedhouse_instoragecloset");
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_FALSE(scene().Exists("gho_abandonedhouse_instoragecloset"));
  // Drops the sounds collected so far, so that the count below covers the clock's win alone.
  host().sound.TakeStarted();
  Do("gmg_abandonedhouse_oldclock");
  EXPECT_EQ(CurrentRoom(), kRoom);
  EXPECT_FALSE(scene().Exists("gmg_abandonedhouse_oldclock"));
  EXPECT_TRUE(IsDone("see_elevator"));
  EXPECT_EQ(Started("assets/levels/common/audio/level3/aud_lift_chain_movement"), 1);
  EXPECT_TRUE(CanPress("grm_abandonedhouse_psychicslair"));

  Restart();
  Settle();
  // The lift's sound must not start again on loading: the lift is put straight at frame 600,
  // already down and open to a press.
  EXPECT_EQ(Started("assets/levels/common/audio/level3/aud_lift_chain_movement"), 0);
  EXPECT_EQ(scene().Props("anm_abandonedhouse_elevator").frame, 600);
  EXPECT_TRUE(CanPress("grm_abandonedhouse_psychicslair"));
  for (const Name gate :
       {"gzz_abandonedhouse_clock", "gzz_abandonedhouse_storagecloset", "gzz_abandonedhouse_closet",
        "gzz_abandonedhouse_picture", "gho_abandonedhouse_instoragecloset", "gmg_abandonedhouse_oldclock"}) {
    // Six gates in all, one for every close-up, the search and the mini-game; none may come back
    // once its part is finished.
    EXPECT_FALSE(scene().Exists(gate)) << gate;
  }
  EXPECT_THAT(Inventory(), Contains("inv_geometricalkey"));
  EXPECT_THAT(Inventory(), Contains("inv_antirosepray"));
  EXPECT_THAT(Inventory(), Contains("inv_deactivationmicrochip"));
}

// The door and the finger in its latch move together; input comes back only once both have finished.
TEST_F(AbandonedHouse, TheDoorKeepsInputLockedUntilTheFingerAndTheDoorHaveBothFinished) {
  Do("gzz_abandonedhouse_storagecloset");
  bool locked_as_the_finger_came = false;
  bool door_was_done = false;
  // Subscribed before the press, because the finger may arrive before or after the door is done.
  // The handler notes the lock and the door's state at that very moment.
  level().common().AddSubscriber(
      "get_finger",
      [&] {
        locked_as_the_finger_came = Locked();
        door_was_done = IsDone("clk_storagecloset");
      },
      kInstant);
  Press("obj_storagecloset_clk_door");
  Step();
  // Goes on step by step, so that a lock released for even one step while the door is moving is
  // caught.
  while (!IsDone("clk_storagecloset")) {
    EXPECT_TRUE(Locked());
    Step();
  }
  EXPECT_TRUE(IsDone("get_finger"));
  // If the finger came first, the door was still moving and the lock had to be on. If the door was
  // done first, the finger was the last to finish and the lock may go with it.
  EXPECT_TRUE(locked_as_the_finger_came || door_was_done);
  Settle();
  EXPECT_FALSE(Locked());
  EXPECT_THAT(Inventory(), Contains("inv_finger"));
}

// Whatever their lengths, steps side by side go on once the longest has ended.
TEST_F(AbandonedHouse, StepsSideBySideGoOnOnceTheLongestHasEnded) {
  bool ended = false;
  RunSteps(level().common(),
           {steps::Together(steps::Wait(1.2), steps::Clip("anm_clock_xx", "xx"), steps::Wait(0.3))},
           [&] { ended = true; });
  // At 0.9 s the wait of 0.3 is over and the one of 1.2 is not, so nothing may follow yet. Half a
  // second later, at 1.4 s, the longest has passed too.
  Wait(0.9);
  EXPECT_FALSE(ended);
  Wait(0.5);
  EXPECT_TRUE(ended);
}

TEST_F(AbandonedHouse, TheFingerAloneComesOutOfTheLatchAndTheDoorThenOnlyOpens) {
  Do("gzz_abandonedhouse_storagecloset");
  Do("spr_storagecloset_finger");
  EXPECT_TRUE(IsDone("get_finger"));
  EXPECT_FALSE(IsDone("clk_storagecloset"));
  host().sound.TakeStarted();
  Do("obj_storagecloset_clk_door");
  EXPECT_TRUE(IsDone("clk_storagecloset"));
  // The door must not hand out the finger a second time: no sound of an item being taken, and a
  // single finger in the bag.
  EXPECT_EQ(Started("assets/levels/common/audio/aud_get_inv_sfx"), 0);
  EXPECT_EQ(std::ranges::count(Inventory(), std::string("inv_finger")), 1);
}

TEST_F(AbandonedHouse, NibLeavesTheBagForTheVideoAndTheClosetLightsUpPartWayThrough) {
  OpenStorageCloset();
  Bring("inv_elf3");
  Drag("inv_elf3", "obj_storagecloset_use_elf3");
  // One second in, Nib has left the bag but the closet is still dark. At three seconds it is lit,
  // while the event is not yet done and the lock still holds; both change only when the video has
  // run out.
  Wait(1);
  EXPECT_THAT(Inventory(), Not(Contains("inv_elf3")));
  EXPECT_NE(scene().Props("zz_storagecloset").res, kLitCloset);
  Wait(2);
  EXPECT_EQ(scene().Props("zz_storagecloset").res, kLitCloset);
  EXPECT_FALSE(IsDone("use_elf3_3"));
  EXPECT_TRUE(Locked());
  Settle();
  EXPECT_TRUE(IsDone("use_elf3_3"));
  EXPECT_THAT(Inventory(), Contains("inv_elf3"));
}

// A drop on a close-up's gate opens it and keeps the item; the clock's lifts the close button over its
// picture.
TEST_F(AbandonedHouse, ADropOnAGateOpensItsCloseUpAndKeepsTheItem) {
  const struct {
    Name item, gate, close_up;
  } drops[] = {{"inv_pocketwatch", "gzz_abandonedhouse_clock", "zz_clock"},
               {"inv_elf3", "gzz_abandonedhouse_storagecloset", "zz_storagecloset"},
               {"inv_chainwithhook", "gzz_abandonedhouse_closet", "zz_closet"},
               {"inv_pieceofcanvas", "gzz_abandonedhouse_picture", "zz_picture"}};
  for (const auto& drop : drops) {
    Bring(drop.item);
    Drop(drop.item, drop.gate);
    EXPECT_EQ(level().subroom().GetCurrentSubRoom(), drop.close_up) << drop.item;
    EXPECT_THAT(Inventory(), Contains(drop.item));
    if (std::string(drop.close_up) == "zz_clock") {
      // The corner of the frame hangs under the close-up itself, so it has to disappear together
      // with it when the close-up is closed.
      EXPECT_EQ(scene().GetNodeFamily("pnt_int_frame_subroom_rgt_top_zz_clock").parent, "zz_clock");
      Close(drop.close_up);
      EXPECT_FALSE(scene().Exists("pnt_int_frame_subroom_rgt_top_zz_clock"));
    } else {
      Close(drop.close_up);
    }
  }
}

TEST_F(AbandonedHouse, TheFingerBeforeTheHandFliesBack) {
  OpenStorageCloset();
  Close("zz_storagecloset");
  Do("gzz_abandonedhouse_clock");
  Use("inv_pocketwatch", "obj_clock_use_pocketwatch");
  // The watch is in place but the hand is not, so the clock refuses the finger and it must not be
  // lost.
  Drop("inv_finger", "obj_clock_use_finger");
  EXPECT_FALSE(IsDone("use_finger"));
  EXPECT_THAT(Inventory(), Contains("inv_finger"));
}

// Once the patch is on, the portrait swings open from just that picture: the patch must not jump across her
// face as the swing begins.
TEST_F(AbandonedHouse, ThePortraitSwingsOpenWithThePatchWhereItWasPut) {
  Renderer renderer(host().assets, static_cast<int>(kWideLayoutWidth), static_cast<int>(kFieldHeight));
  // Draws the scene afresh and reads back its pixels; the picture is invalidated first so that the
  // whole of it is redrawn.
  const auto frame = [&] {
    renderer.Invalidate();
    renderer.DrawFrame(scene());
    return renderer.ReadFrame();
  };
  Do("gzz_abandonedhouse_picture");
  Bring("inv_pieceofcanvas");
  Drag("inv_pieceofcanvas", "obj_picture_use_pieceofcanvas");
  ASSERT_TRUE(scene().Exists("anm_picture_open"));
  // The last picture before the swing, and the first of it.
  Bitmap patched;
  // Looks every 0.02 s for at most 200 rounds, about 4 s. `patched` is overwritten on each round,
  // so at the end it holds the last picture taken before the swing became visible.
  for (int step = 0; step < 200 && scene().Props("anm_picture_open").alp == 0; ++step) {
    patched = frame();
    Wait(0.02);
  }
  // Tells a swing that has begun from a loop that ran out of rounds.
  ASSERT_EQ(scene().Props("anm_picture_open").alp, 1);
  const Bitmap swinging = frame();

  // The painting, in the wide layout's pixels.
  const int left = static_cast<int>((kWideLayoutWidth - kFieldWidth) / 2 + kFieldCentre.x) - 170;
  // The box is 340 by 440 about the middle of the field. Its left edge also takes in half of the
  // width that the wide layout adds, while the height needs no such shift.
  const int top = static_cast<int>(kFieldCentre.y) - 220;
  int moved = 0;
  for (int y = top; y < top + 440; ++y) {
    for (int x = left; x < left + 340; ++x) {
      const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(patched.width)) +
                      static_cast<std::size_t>(x);
      for (const int shift : {0, 8, 16}) {
        const auto channel = [&](const Bitmap& bitmap) {
          return static_cast<int>((bitmap.pixels.at(at) >> shift) & 0xff);
        };
        // A pixel has moved if one of its three colour channels differs by more than 48: 100
        // against 149 counts, 100 against 148 does not. The break keeps it from being counted once
        // per channel.
        if (std::abs(channel(patched) - channel(swinging)) > 48) {
          ++moved;
          break;
        }
      }
    }
  }
  // Of the 149,600 pixels in the box fewer than 200 may change, which leaves room for small
  // differences at edges but not for a patch that jumps.
  EXPECT_LT(moved, 200) << "pixels of the painting that changed as the swing began";
}

// The detector's badge lights only with the second of the two batteries.
class Batteries : public AbandonedHouse, public testing::WithParamInterface<bool> {};

TEST_P(Batteries, TheOneHereLightsTheDetectorsBadgeOnlyWhenItIsTheSecond) {
  const bool tree_house_first = GetParam();
  // Marks the other battery as found beforehand, without playing the place where it lies.
  if (tree_house_first) level().common().SetEventDone("get_battery12");
  Do("gzz_abandonedhouse_picture");
  Use("inv_pieceofcanvas", "obj_picture_use_pieceofcanvas");
  Do("spr_picture_battery22");
  // The item's own count reads 1 in both cases; what tells the first battery from the second is
  // the badge's picture.
  EXPECT_EQ(scene().Props("txt_inv_battery22_count").text, "1");
  EXPECT_EQ(scene().Props("inv_brokenmetaldetector_plus").res,
            tree_house_first ? "assets/levels/common/common_res/plus"
                             : "assets/levels/common/common_res/plus_noact");
}

INSTANTIATE_TEST_SUITE_P(AbandonedHouse, Batteries, testing::Bool());

}  // namespace
}  // namespace qm
