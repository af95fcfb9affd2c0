// The post office's glass case in the story: its magnet, its pointer, the hook, and what it gives.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "game/rules/hints.h"
#include "playtest/game/behindglass_solver.h"

namespace qm {
namespace {

class GlassCase : public RoomFixture {
 protected:
  GlassCase() : RoomFixture({"rm_mail", "mg_behindglass"}, LevelId::level2) {}

  void PutTheMagnetOn() {
    Bring("inv_magnet");
    Drop("inv_magnet", "obj_behindglass_use_magnet");
  }
  void PressAt(Name node) {
    Press(PointOn(node));
    Settle();
  }
  void Fetch(int thing) {
    Do("obj_behindglass_get");
    PressAt(Cat("obj_behindglass_obj_", thing));
    PressAt("obj_behindglass_dropobj");
  }
  std::optional<int> Wanted() {
    const Fields& saved = level().common().Entry("win_behindglass").fields;
    const Fields* state = saved.Record("state");
    return state ? state->Int("item", 1, 9) : std::nullopt;
  }
  int Started(std::string_view sound) {
    const auto started = host().sound.TakeStarted();
    return static_cast<int>(std::ranges::count(started, Cat("assets/levels/", sound), &SoundRequest::path));
  }
};

TEST_F(GlassCase, ItsStepsAreHintedFromThePostOfficeThroughItsGate) {
  for (const Name event : {"get_fork", "get_hexagonkey", "get_bookmark", "get_button33", "use_magnet"}) {
    const HintRecord* record = level().hints().Find(event);
    ASSERT_NE(record, nullptr) << event;
    EXPECT_EQ(record->room, "rm_mail") << event;
    EXPECT_EQ(record->zz, "mg_behindglass") << event;
    EXPECT_EQ(record->zz_gate, "gmg_mail_behindglass") << event;
  }
}

TEST_F(GlassCase, LiesDormantUntilTheMagnetAndGivesThePointerBackWhenLeft) {
  EXPECT_FALSE(CanPress("obj_behindglass_get"));
  EXPECT_FALSE(CanPress("obj_int_button_reset_impl"));
  Do("spr_behindglass_button33");  // What lies about can be taken all along.
  EXPECT_TRUE(IsDone("get_button33"));
  EXPECT_TRUE(Shown("spr_behindglass_magnet_gap")) << "the crane shows the magnet it lacks";
  PutTheMagnetOn();
  EXPECT_FALSE(scene().Exists("spr_behindglass_magnet_gap"));
  EXPECT_TRUE(CanPress("obj_behindglass_get"));
  Hover("obj_behindglass_drag");
  Settle();
  EXPECT_EQ(host().display.SelectedPointerId(), CURSOR_NULL);
  EXPECT_EQ(scene().GetNodePosition("obj_behindglass_cursor"), PointOn("obj_behindglass_drag"));

  Do("grm_behindglass_mail");
  ASSERT_EQ(CurrentRoom(), "rm_mail");
  Wait(1);
  EXPECT_NE(host().display.SelectedPointerId(), CURSOR_NULL);
}

// Something let go of away from the tray stays on the hook, and the hook can be taken up again where it
// hangs.
TEST_F(GlassCase, WhatIsLetGoOfAwayFromTheTrayIsTakenUpAgainAndLaidDownOnce) {
  PutTheMagnetOn();
  Do("obj_behindglass_get");
  PressAt("obj_behindglass_obj_1");
  PressAt("obj_behindglass_obj_5");  // Away from the tray.
  EXPECT_EQ(Wanted(), 1);
  EXPECT_EQ(scene().Props("spr_behindglass_disk_used").alp, 0);
  EXPECT_TRUE(CanPress("obj_behindglass_hook"));

  Started("");
  Do("obj_behindglass_hook");
  const Point tray = PointOn("obj_behindglass_dropobj");
  Press(tray);
  Press(tray);  // Again, as it is laid down.
  Settle();
  EXPECT_EQ(Wanted(), 2);
  EXPECT_EQ(Started("common/audio/level2/aud_put_disk"), 1);
  EXPECT_EQ(scene().Props("spr_behindglass_disk_used").alp, 1);
  EXPECT_TRUE(CanPress("obj_behindglass_get"));
}

// What waits its turn shows in shadow on its shelf, the thing named next shows itself, and what is fetched
// is gone from the shelf. The load hangs from the magnet, so it is laid down wherever it is over the tray.
// Off the glass the case's own pointer is not left standing.
TEST_F(GlassCase, WhatIsFetchedLeavesItsShelfAndIsLaidDownWhereItHangsOverTheTray) {
  PutTheMagnetOn();
  EXPECT_EQ(Alpha("spr_behindglass_disk_shelf"), 0);
  EXPECT_GT(Alpha("spr_behindglass_ruler_shelf"), 0);
  const Rect lying = *scene().FieldBounds("spr_behindglass_disk");
  Do("obj_behindglass_get");
  PressAt("obj_behindglass_obj_1");
  EXPECT_EQ(Alpha("spr_behindglass_ruler_shelf"), 0) << "the ruler is named next and shows itself";
  EXPECT_GT(Alpha("spr_behindglass_scissors_shelf"), 0);
  // The magnet comes down onto the disk where it lies: it is not pulled down through its shelf.
  ASSERT_EQ(scene().GetNodeFamily("spr_behindglass_disk").parent, "spr_behindglass_hook");
  const Rect caught = *scene().FieldBounds("spr_behindglass_disk");
  EXPECT_NEAR(caught.y, lying.y, 1);
  EXPECT_NEAR(caught.x, lying.x, 1);

  // The hook above the tray's edge, with the disk hanging under it onto the tray.
  const Rect tray = *scene().FieldBounds("obj_behindglass_dropobj");
  Hover(Point{tray.x + tray.w / 2, tray.y + tray.h / 2});
  ASSERT_LT(scene().GetNodePosition("spr_behindglass_hook").y, tray.y) << "the hook itself is off the tray";
  Press(Point{tray.x + tray.w / 2, tray.y + tray.h / 2});
  Settle();
  EXPECT_EQ(Wanted(), 2);
  EXPECT_EQ(Alpha("spr_behindglass_disk_used"), 1);
  EXPECT_EQ(Alpha("spr_behindglass_disk_shelf"), 0);

  Hover("obj_behindglass_drag");
  Settle();
  EXPECT_EQ(Alpha("obj_behindglass_cursor"), 1);
  Hover(Point{512, 740});
  Settle();
  EXPECT_EQ(Alpha("obj_behindglass_cursor"), 0);
}

TEST_F(GlassCase, AGameClosedMidwayShowsTheTrayAsItWasAndIsWonForTheForkAndTheKey) {
  PutTheMagnetOn();
  for (int thing = 1; thing <= 4; ++thing) Fetch(thing);
  Restart();
  Settle();
  ASSERT_EQ(CurrentRoom(), "mg_behindglass");
  EXPECT_EQ(Wanted(), 5);
  EXPECT_EQ(scene().Props("txt_behindlass_item").text, "str_behindglass_item5");
  EXPECT_EQ(scene().Props("spr_behindglass_cup_used").alp, 0);
  EXPECT_EQ(scene().Props("spr_behindglass_player_used").alp, 1);
  EXPECT_EQ(scene().Props("anm_behindglass_disk").alp, 0);
  EXPECT_EQ(scene().Props("anm_behindglass_clock").alp, 1);
  EXPECT_EQ(Alpha("spr_behindglass_player_shelf"), 0);
  EXPECT_GT(Alpha("spr_behindglass_cup_shelf"), 0);

  SolveBehindGlass(*this);
  ASSERT_TRUE(IsDone("win_behindglass"));
  EXPECT_NE(host().display.SelectedPointerId(), CURSOR_NULL);
  Do("spr_behindglass_fork");
  EXPECT_EQ(CurrentRoom(), "mg_behindglass");
  Do("spr_behindglass_hexagonkey");
  EXPECT_EQ(CurrentRoom(), "rm_mail");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_fork", "inv_hexagonkey"}));
}

// The hook is worked by holding the button as well as by clicks: a catch pressed on and dragged to the tray
// is laid there, and a load taken up again where it hangs stays in the hand where it was taken, the hook
// above it.
TEST_F(GlassCase, ACatchIsDraggedToTheTrayAndTakenUpAgainWhereItIsHeld) {
  PutTheMagnetOn();
  const Point tray = PointOn("obj_behindglass_dropobj");
  const auto drag_to = [this](Point target) {
    ButtonDown();
    Glide(target);
    ButtonUp();
    Settle();
  };
  Hover("obj_behindglass_get");
  drag_to(PointOn("obj_behindglass_obj_1"));
  ASSERT_EQ(scene().GetNodeFamily("spr_behindglass_disk").parent, "spr_behindglass_hook");
  drag_to(tray);
  EXPECT_EQ(Wanted(), 2);

  Do("obj_behindglass_get");
  PressAt("obj_behindglass_obj_2");
  PressAt("obj_behindglass_obj_5");  // Away from the tray: the ruler hangs there.
  const Point ruler = scene().FieldBounds("spr_behindglass_ruler")->Centre();
  const Point hook = scene().GetNodePosition("spr_behindglass_hook");
  Hover(ruler);
  ButtonDown();
  Glide(ruler + Point{40, 0});
  EXPECT_EQ(scene().GetNodePosition("spr_behindglass_hook"), (hook + Point{40, 0}))
      << "the hook jumped to the hand";
  Glide(tray);
  ButtonUp();
  Settle();
  EXPECT_EQ(Wanted(), 3);
}

}  // namespace

}  // namespace qm
