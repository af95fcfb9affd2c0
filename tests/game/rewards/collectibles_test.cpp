/*
 * Follows a collectible from the press in the room to the record, the notifier that slides in, and
 * the reward room that the notifier leads to. Tests press nodes as a player would, or call the
 * interface directly where only the notifier matters, and then compare what is shown with what is
 * recorded. Much depends on timing: a notifier needs about a second to come in and hides by itself
 * some seconds later, unless a tip or the pointer holds it. The waits are therefore part of what
 * is tested, and changing one may move a check to another stage of the slide.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/interface/int_tutorial.h"
#include "game/rewards/rewards_fixture.h"
#include "game/rules/achievements.h"
#include "game/rules/bonus_rooms.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"

namespace qm {
namespace {

class CollectiblesTest : public RewardsTest {
 protected:
  // The new room may be current while the switch still runs, so both conditions are awaited, and
  // half a second more before the test goes on to press anything.
  void WaitForRoom(Name name) {
    WaitUntil([&] { return CurrentRoom() == name && !level().room().IsSwitching(); }, name, 5);
    Wait(0.5);
  }
  void Visit(Name name) {
    level().bonus_rooms().EnterBonusRm(name);
    WaitForRoom(name);
  }
  // Tens and units are separate text nodes; joined they read as two digits, such as "09".
  std::string Counter() {
    return scene().Props("txt_int_button_collectibles2_num_coins_scores").text +
           scene().Props("txt_int_button_collectibles2_num_coins_unit").text;
  }
};

TEST_F(CollectiblesTest, WhatWasTakenStaysTakenInANewGame) {
  // With tips on, the first find would bring up a tip, and the presses that follow at once could
  // land on it.
  TurnTipsOff();
  constexpr Name kSprites[] = {"spr_attic_collect", "spr_attic_collect_item", "spr_attic_collect_morph_item"};
  for (const Name sprite : kSprites) Press(sprite);
  Wait(1);
  for (const Name sprite : kSprites) EXPECT_FALSE(scene().Exists(sprite)) << sprite;

  // The reset clears the story's progress, while the finds are kept outside it. The rooms built
  // after the restart must therefore take the sprites away again by themselves.
  record().ProgressReset(SetId::std, false);
  Restart();
  Settle();
  for (const Name sprite : kSprites) EXPECT_FALSE(scene().Exists(sprite)) << sprite;
  // Each count is still one: removing the sprites again after the restart must not count the finds
  // a second time.
  EXPECT_EQ(Record().collectibles2.count, 1);
  EXPECT_EQ(Record().collect.objects_name, std::vector<std::string>{"1_2"});
  EXPECT_EQ(Record().morph.objects_count, 1);
  EXPECT_EQ(Record().achievements.count.get_morph_collect, 1);
}

TEST_F(CollectiblesTest, ATipThatIsFadingAsARewardRoomOpensBlocksNothing) {
  level().interface().TutorialShow({.page = 20});
  Visit("rm_collectibles");
  EXPECT_FALSE(level().interface().IsLocked());

  // No wait stands between hiding the tip and the press, so the room changes while the tip is
  // still fading. The tip's input node must end up switched off all the same.
  level().interface().TutorialHide();
  Press("obj_collectibles_btn_close");
  WaitForRoom("rm_attic");
  EXPECT_FALSE(scene().Props("obj_int_tutorial_input").input);
}

TEST_F(CollectiblesTest, AnObjectMorphsOnlyWhileItsRoomIsCurrent) {
  // Looks every half second, 20 times for ten seconds, whether the replacing object is fully
  // opaque. It waits out the whole time even after it has seen one, so that calls in a row cover
  // separate stretches of time.
  const auto morphs_within = [this](double seconds) {
    bool changed = false;
    for (int waits = 0; waits * 0.5 < seconds; ++waits) {
      Wait(0.5);
      changed = changed || scene().Props("obj_attic_replace_morph_item").alp == 1;
    }
    return changed;
  };
  EXPECT_TRUE(morphs_within(10));
  EXPECT_TRUE(morphs_within(10));
  level().common().GotoRoom("rm_stairs");
  // Gives a change that was under way when the room was left time to end, so that it is not taken
  // for a new one.
  Wait(10);
  EXPECT_FALSE(morphs_within(10));
}

TEST_F(CollectiblesTest, TheFirstNotifierWaitsForItsTip) {
  // Nine found beforehand make the press the tenth find, so that both digits have to change.
  record().collectibles2.count = 9;
  Press("spr_attic_collect");
  // Read straight after the press, the counter still shows the old number; it counts up once the
  // notifier is out.
  EXPECT_EQ(Counter(), "09");
  Wait(10);
  EXPECT_EQ(Counter(), "10");
  // After ten seconds it would long have hidden by itself, as the next test shows; the open tip is
  // what holds it.
  EXPECT_TRUE(scene().IsShown("obj_int_button_collectibles2"));
  Press("obj_int_tutorial_buttons_left");
  Wait(1);
  EXPECT_FALSE(scene().IsShown("obj_int_button_collectibles2"));
}

TEST_F(CollectiblesTest, ANotifierThatWasPressedUnderItsTipHidesByItselfNextTime) {
  Press("spr_attic_collect");
  Wait(2);
  // Leaves for the reward room while the tip still holds the notifier. If that hold outlasted the
  // visit, the next notifier would stay out for good.
  Press("obj_int_button_collectibles2_button");
  WaitForRoom("rm_collectibles2");
  Press("obj_collectibles2_btn_exit");
  WaitForRoom("rm_attic");
  level().interface().ShowPieceNotifier(4);
  // Three seconds in it is still out, and at four and a half it has gone: the ordinary stay of a
  // notifier that nothing holds.
  Wait(3);
  EXPECT_TRUE(scene().IsShown("obj_int_button_collectibles2"));
  Wait(1.5);
  EXPECT_FALSE(scene().IsShown("obj_int_button_collectibles2"));
}

TEST_F(CollectiblesTest, ThePointerHoldsANotifier) {
  TurnTipsOff();
  Press("spr_attic_collect_item");
  Wait(1);
  Hover("obj_int_button_collectibles_button");
  Wait(10);
  EXPECT_TRUE(scene().IsShown("obj_int_button_collectibles"));
  // Once the pointer has left, the notifier has four seconds to hide, although it has been out for
  // more than ten.
  Hover(kFieldCentre);
  Wait(4);
  EXPECT_FALSE(scene().IsShown("obj_int_button_collectibles"));
}

TEST_F(CollectiblesTest, TheItemNotifierLeadsOutOfACloseUpToTheCabinetAndBack) {
  TurnTipsOff();
  Press("spr_attic_collect_item");
  // Opened straight after the find, so that the notifier comes in over the close-up and is pressed
  // there.
  level().subroom().GotoSubRoom("zz_trunk");
  Wait(1.5);
  Press("obj_int_button_collectibles_button");
  WaitForRoom("rm_collectibles");
  EXPECT_FALSE(CanPress("obj_int_button_hint_button"));
  // Item 1_1 has not been found, so its place in the cabinet takes no press, while the found 1_2
  // does.
  EXPECT_FALSE(CanPress("vid_collectibles_collect_1_1"));
  Hover("vid_collectibles_collect_1_2");
  Wait(0.5);
  Press("vid_collectibles_collect_1_2");
  Wait(0.5);
  // The enlarged item covers the way out, which can be pressed again once the item has been put
  // away.
  EXPECT_FALSE(CanPress("obj_collectibles_btn_exit"));
  Press("spr_collectibles_current");
  Wait(0.5);
  Press("obj_collectibles_btn_exit");
  WaitForRoom("rm_attic");
  EXPECT_TRUE(CanPress("obj_int_button_hint_button"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

// A press on a notifier's panel that misses its buttons stops there: the close-up behind it stays open.
TEST_F(CollectiblesTest, APressOnANotifierBesideItsButtonsLeavesTheCloseUpBehindItOpen) {
  TurnTipsOff();
  level().subroom().GotoSubRoom("zz_trunk");
  const std::vector<std::pair<Name, std::function<void()>>> notifiers{
      {"int_button_collectibles2", [this] { level().interface().ShowPieceNotifier(4); }},
      {"int_button_collectibles", [this] { level().interface().ShowItemNotifier("1_2"); }},
      {"int_button_morph", [this] { level().interface().ShowMorphNotifier(3); }},
      {"int_achievements", [this] { level().interface().ShowAchievements("ho_one_min"); }}};
  for (const auto& [notifier, show] : notifiers) {
    show();
    Wait(1);
    // The bounds are read after the slide, since the points below are counted from where the panel
    // comes to rest.
    const Rect back = *scene().FieldBounds(Cat("spr_", notifier, "_back"));
    int pressed = 0;
    // The centre, the middles of the left, right and lower edges, and the upper right corner, 6
    // units inside the picture.
    for (const Point p :
         {back.Centre(), Point{back.x + 6, back.Centre().y}, Point{back.x + back.w - 6, back.y + 6},
          Point{back.x + back.w - 6, back.Centre().y}, Point{back.Centre().x, back.y + back.h - 6}}) {
      const std::string hit = scene().NodeAt(p);
      if (hit.starts_with(Cat("obj_", notifier, "_"))) continue;  // Its button or its close button.
      Press(p);
      ++pressed;
      EXPECT_TRUE(level().subroom().IsInSubRoom())
          << notifier << " at " << p.x << "," << p.y << " let through to " << hit;
      // Opens the close-up again after a failure, so that one point that lets a press through does
      // not fail those after it.
      if (!level().subroom().IsInSubRoom()) level().subroom().GotoSubRoom("zz_trunk");
    }
    // If every point had met a button, the loop would have tested nothing.
    EXPECT_GT(pressed, 0) << notifier;
    Wait(5);
  }
}

// The close button of the piece counter over a close-up puts the counter away and nothing else, also when
// the press falls a little beside the small button.
TEST_F(CollectiblesTest, TheCloseButtonOfThePieceCounterOverACloseUpLeavesTheCloseUpOpen) {
  TurnTipsOff();
  level().subroom().GotoSubRoom("zz_trunk");
  const std::string button = scene().GetNodeFamily("obj_int_button_collectibles2_other").children.front();
  // Zero means the middle of the button on that axis; other offsets count outwards from its edge.
  // {6, 0} is 6 units right of the right edge at mid-height, and {-5, 5} is 5 units left of the
  // left edge and 5 below the lower one.
  for (const Point beside : {Point{0, 0}, Point{6, 0}, Point{0, -6}, Point{-5, 5}}) {
    level().interface().ShowPieceNotifier(4);
    Wait(1);
    const Rect drawn = *DrawnBox(scene(), button);
    const Point at{beside.x == 0  ? drawn.Centre().x
                   : beside.x > 0 ? drawn.x + drawn.w + beside.x
                                  : drawn.x + beside.x,
                   beside.y == 0  ? drawn.Centre().y
                   : beside.y > 0 ? drawn.y + drawn.h + beside.y
                                  : drawn.y + beside.y};
    Press(at);
    Wait(1);
    EXPECT_TRUE(level().subroom().IsInSubRoom()) << at.x << "," << at.y;
    // The counter's main button leads to another room, so staying in the attic shows that the
    // press did not reach it.
    EXPECT_EQ(CurrentRoom(), "rm_attic");
    EXPECT_FALSE(CanPress("obj_int_button_collectibles2_button")) << at.x << "," << at.y;
    if (!level().subroom().IsInSubRoom()) level().subroom().GotoSubRoom("zz_trunk");
  }
}

// A counter that slides away takes no press, but a press on it, on its close button as it goes, is meant for
// it: it falls on nothing, and the close-up under it stays open.
TEST_F(CollectiblesTest, APressOnACounterAsItSlidesAwayLeavesTheCloseUpOpen) {
  TurnTipsOff();
  level().subroom().GotoSubRoom("zz_trunk");
  level().interface().ShowPieceNotifier(4);
  Wait(1);
  const std::string button = scene().GetNodeFamily("obj_int_button_collectibles2_other").children.front();
  // The point is taken while the counter stands still. The second press goes to this same place,
  // though the button has begun to move.
  const Point close = DrawnBox(scene(), button)->Centre();
  Press(close);
  Wait(0.1);
  // Without this the second press could come before the slide or after it, and the test would pass
  // for the wrong reason.
  ASSERT_FALSE(scene().Props("obj_int_button_collectibles2").input) << "on its way out";
  Press(close);
  Wait(1);
  EXPECT_TRUE(level().subroom().IsInSubRoom());
}

TEST_F(CollectiblesTest, EveryEarnedBadgeTellsItsStory) {
  // Badge 1 is left out, so that there is one unearned badge that must not take a press.
  for (int badge = 2; badge <= kAchievementCount; ++badge)
    record().achievements.done[std::string(GetNameAchiev(badge))] = true;
  level().subroom().GotoSubRoom("zz_trunk");
  level().interface().ShowAchievements("ho_one_min");
  Wait(1.5);
  Press("obj_int_achievements_button");
  WaitForRoom("rm_achievements");
  EXPECT_FALSE(CanPress("spr_achievements_achiev_1"));
  for (int badge = 2; badge <= kAchievementCount; ++badge) {
    Hover(Cat("spr_achievements_achiev_", badge));
    Wait(0.3);
    EXPECT_EQ(scene().Props("txt_achievements_window_title").text,
              Cat("str_achievements_name_", GetNameAchiev(badge)));
  }
  Press("obj_achievements_btn_exit");
  WaitForRoom("rm_attic");
  // The close-up was open when the notifier was pressed, so its layer has to take input again
  // after the return.
  EXPECT_TRUE(scene().Props("subroom").input);
}

TEST_F(CollectiblesTest, OnlyAWholePictureIsOfferedAsAScreensaver) {
  // Pieces are numbered from 1 and stored from 0. Leaving out piece 1 spoils the first picture
  // alone; the others are whole.
  for (int piece = 2; piece <= kPuzzlePieceCount; ++piece)
    record().collectibles2.pieces[piece - 1].done = true;
  Visit("rm_collectibles2");
  EXPECT_FALSE(scene().IsShown("spr_collectibles2_collect1_used"));
  EXPECT_TRUE(scene().IsShown("spr_collectibles2_collect2_used"));
  EXPECT_FALSE(CanPress("obj_collectibles2_page1_setscreensaver"));
  // Going left from page 1 wraps round to page 3, whose picture is whole and can be installed.
  Press("obj_collectibles2_btn_lft");
  Wait(0.5);
  EXPECT_EQ(Record().collectibles2.current_page, 3);

  // Needs page 3 to be open. The left button of the dialog confirms the export.
  const auto install = [this] {
    Press("obj_collectibles2_page3_setscreensaver");
    Wait(0.5);
    Press("dialog_common_button_left");
    Wait(0.5);
  };
  install();
  EXPECT_EQ(level().interface().TopWindow(), "");
  EXPECT_FALSE(std::filesystem::is_empty(DocumentsDir()));

  // A plain file now stands where the folder should be, so the export cannot write into it and has
  // to tell the player. The temporary stream closes at the end of its statement, so the file is
  // there before the second install.
  std::filesystem::remove_all(DocumentsDir());
  std::ofstream(DocumentsDir()) << "a file in the folder's place";
  install();
  EXPECT_EQ(scene().Props("txt_dialog_common").text, "str_dialog_common_exportfailed");
  Press("dialog_common_button_center");
  EXPECT_EQ(level().interface().TopWindow(), "");
}

}  // namespace
}  // namespace qm
