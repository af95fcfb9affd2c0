// Close-ups, hints, exits, tips, conversations and films.
#include <algorithm>
#include <map>

#include "game/rules/game_modes.h"
#include "game/rules/gates.h"
#include "game/rules/tutorial.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "game/shared/saved_game.h"
#include "game/shared/subroom.h"
#include "small_chapter.h"

namespace qm {
namespace {

using Stack = std::vector<std::string>;

constexpr Point kScreenEdge{20, 300};

using CloseUps = SmallChapterTest;

TEST_F(CloseUps, StackAndCloseOneAtATime) {
  Do("gzz_hall_desk");
  EXPECT_FALSE(CanPress("grm_hall_loft"));
  Do("spr_desk_drawer");
  EXPECT_EQ(level().subroom().GetListSubRoom(), (Stack{"zz_desk", "zz_drawer"}));
  EXPECT_FALSE(CanPress("spr_desk_drawer"));

  Press(kScreenEdge);
  Settle();
  EXPECT_EQ(level().subroom().GetListSubRoom(), Stack{"zz_desk"});
  EXPECT_TRUE(CanPress("spr_desk_drawer"));
  EXPECT_FALSE(CanPress("grm_hall_loft"));

  Do(CloseButtonOf("zz_desk"));
  EXPECT_TRUE(CanPress("grm_hall_loft"));
}

// Where the remark's bar stands once it is down: a press meant for it, as it comes or goes, may not fall
// through to the backdrop beside the close-up, which closes it.
TEST_F(CloseUps, StayOpenUnderAPressOnARemarkThatSlidesInOrOut) {
  Do("gzz_hall_desk");
  level().interface().BBTShow("bbt_crater_see_intro");
  Settle();
  // Near the top of the bar, which it leaves last as it goes.
  const Point bar = PointOn("obj_int_blackbartext_transpanent") + Point{0, -30};
  Press(bar);
  Settle();
  ASSERT_FALSE(CanPress("obj_int_blackbartext_transpanent"));

  const auto bar_y = [&] { return scene().Props("obj_int_blackbartext").pos_y; };
  level().interface().BBTShow("bbt_crater_see_intro");
  while (bar_y() <= 135) Step();
  ASSERT_LT(bar_y(), 170);
  Press(bar);
  Settle();
  EXPECT_EQ(level().subroom().GetListSubRoom(), Stack{"zz_desk"}) << "pressed as it slid in";
  ASSERT_TRUE(CanPress("obj_int_blackbartext_transpanent"));

  // A double press: the first puts the remark away.
  Hover(bar);
  ButtonDown();
  ButtonUp();
  ButtonDown();
  ButtonUp();
  ASSERT_GT(bar_y(), 101) << "already clear of where it was pressed";
  Settle();
  EXPECT_EQ(level().subroom().GetListSubRoom(), Stack{"zz_desk"}) << "pressed again as it slid out";
  EXPECT_FALSE(CanPress("obj_int_blackbartext_transpanent"));

  // With no remark up, the backdrop there closes the close-up, as everywhere beside it.
  Press(bar);
  Settle();
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

TEST_F(CloseUps, OneWithoutACloseButtonSaysOnItsBackdropThatAPressThereLeavesIt) {
  constexpr Name kSign = "spr_subroom_way_out";
  constexpr Name kCaption = "txt_subroom_way_out";
  Do("gzz_hall_desk");
  EXPECT_FALSE(scene().IsShown(kSign)) << "the desk shows its close button";

  level().subroom().GotoSubRoom("zz_drawer", {.frame = FrameKind::not_frame});
  EXPECT_FALSE(scene().IsShown(kSign)) << "not while it zooms in";
  Settle();
  ASSERT_TRUE(scene().IsShown(kSign));
  EXPECT_TRUE(scene().IsShown(kCaption));
  EXPECT_EQ(level().subroom().WayOut("zz_drawer"), kWayOut);
  const Rect sign = *scene().FieldBounds(kSign);
  const Rect drawer = *scene().FieldBounds("zz_drawer");
  EXPECT_FALSE(drawer.Contains(sign.Centre()));
  EXPECT_TRUE(sign.Contains(scene().GetNodePosition(kWayOut))) << "the hint's mark is on the sign";

  // A press on the sign leaves the drawer alone, and the desk shows its own close button again.
  Press(sign.Centre());
  EXPECT_FALSE(scene().IsShown(kSign));
  Settle();
  EXPECT_EQ(level().subroom().GetListSubRoom(), Stack{"zz_desk"});
  EXPECT_FALSE(scene().IsShown(kSign));
}

// The backdrop beside an open close-up widens or narrows with the layout; the sign keeps to what is left of
// it.
TEST_F(CloseUps, TheWayOutSignStaysOnTheBackdropAsTheLayoutChanges) {
  constexpr Name kCaption = "txt_subroom_way_out";
  level().subroom().GotoSubRoom("zz_drawer", {.frame = FrameKind::not_frame});
  Settle();
  for (const bool wide : {false, true}) {
    host().display.ApplyWideLayout(wide);
    Settle();
    const Rect field = host().display.VisibleField();
    const Rect caption = *scene().FieldBounds(kCaption);
    EXPECT_GE(caption.x, field.x) << (wide ? "wide" : "narrow");
    EXPECT_LE(caption.x + caption.w, field.x + field.w) << (wide ? "wide" : "narrow");
    EXPECT_FALSE(scene().FieldBounds("zz_drawer")->Contains(caption.Centre()));
  }
}

TEST_F(CloseUps, AnItemDroppedOnTheWayOpensEachOnlyOnceWhatItsOwnGateNeedsIsDone) {
  level().interface().InventoryItemAdd("inv_flatkey");
  Settle();
  const auto drop = [&](Name place) {
    Drag("inv_flatkey", place);
    Settle();
    return level().subroom().GetListSubRoom();
  };
  EXPECT_EQ(drop("gzz_hall_desk"), Stack{"zz_desk"});
  EXPECT_EQ(drop("spr_desk_drawer"), Stack{"zz_desk"}) << "the film is not seen yet";
  level().common().SetEventDone("see_film");
  EXPECT_EQ(drop("spr_desk_drawer"), (Stack{"zz_desk", "zz_drawer"}));
  EXPECT_EQ(drop("obj_drawer_use_flatkey"), (Stack{"zz_desk", "zz_drawer"}));
  ASSERT_TRUE(IsDone("use_flatkey"));
  EXPECT_EQ(scene().Props("spr_hall_cover").alp, 0.5) << "what comes once the use has played out";

  // The drawer is rebuilt with the desk, from which alone it opens; what the use left comes back too.
  Restart();
  Settle();
  EXPECT_EQ(scene().Props("spr_hall_cover").alp, 0.5);
  Do("gzz_hall_desk");
  EXPECT_EQ(scene().Props("spr_drawer_lock").alp, 0);
}

// A close-up whose pictures a window is still readying waits at nothing behind the darkening backdrop, and
// not for long.
TEST_F(CloseUps, WaitForTheWindowToReadyTheirZoom) {
  const auto scale = [this] { return scene().Props("zz_desk").scale_x; };
  scene().SetPicturesReadying({});  // As a window does between frames.
  Press("gzz_hall_desk");
  Wait(0.3);
  EXPECT_EQ(scale(), 0) << "the close-up's own hint is not even taken yet";
  EXPECT_GT(scene().Props("spr_subroom_black_screen").alp, 0);
  scene().TakePictureHints();
  scene().SetPicturesReadying({"zz_desk"});
  Wait(0.1);
  EXPECT_EQ(scale(), 0);
  scene().SetPicturesReadying({});
  Wait(0.1);
  EXPECT_GT(scale(), 0);
  Settle();
  Do(CloseButtonOf("zz_desk"));

  scene().SetPicturesReadying({"zz_desk"});
  Press("gzz_hall_desk");
  Wait(0.45);
  EXPECT_EQ(scale(), 0);
  Wait(0.1);
  EXPECT_GT(scale(), 0) << "half a second at most";
  Settle();
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_desk");
}

TEST_F(CloseUps, OneThatOpensWhileAnotherClosesStaysOpen) {
  // The second time, the one that opens is the very one that is closing.
  for (const Name closing : {"shelf", "desk"}) {
    SCOPED_TRACE(closing);
    Do(Cat("gzz_hall_", closing));
    Press(kScreenEdge);
    Wait(0.2);
    level().subroom().GotoSubRoom("zz_desk");
    Settle();
    EXPECT_EQ(level().subroom().GetListSubRoom(), Stack{"zz_desk"});
    EXPECT_TRUE(CanPress("spr_desk_drawer"));
    EXPECT_FALSE(CanPress("grm_hall_loft"));
    EXPECT_NE(scene().GetNodeFamily("zz_shelf").parent, "subroom");

    Do(CloseButtonOf("zz_desk"));
    EXPECT_TRUE(CanPress("grm_hall_loft"));
  }
}

class HintButton : public SmallChapterTest {
 protected:
  static constexpr Name kButton = "obj_int_button_hint_impl";

  void Choose(GameMode mode) {
    level().saved.profile_data.gamemode = mode;
    level().game_modes().UpdateGameMode();
  }
  bool PointsAt(Name target) {
    Press(kButton);
    const bool glows = scene().Exists(Cat("obj_hint_", target));
    Settle();
    return glows;
  }
  std::string DismissMessage() {
    std::string text = scene().Props("txt_int_dialog").text;
    Do("obj_dialog_transpanent");
    return text;
  }
  double SecondsToRecharge() {
    int seconds = 0;
    for (; level().interface().ButtonHintGetTime() > 0 && seconds < 1000; ++seconds) Wait(1);
    return seconds;
  }
};

TEST_F(HintButton, LeadsThroughTheCloseUpsAndIsSpentOnlyOnTheObject) {
  Do("gzz_hall_shelf");
  EXPECT_TRUE(PointsAt(CloseButtonOf("zz_shelf")));
  Do(CloseButtonOf("zz_shelf"));
  for (const Name way : {"gzz_hall_desk", "spr_desk_drawer"}) {
    EXPECT_TRUE(PointsAt(way)) << way;
    Do(way);
  }
  EXPECT_TRUE(PointsAt("spr_drawer_pen"));
  Wait(3);
  EXPECT_FALSE(PointsAt("spr_drawer_pen"));
  EXPECT_EQ(DismissMessage(), "hnt_not_ready");
}

TEST_F(HintButton, RechargesMoreSlowlyInTheAdvancedMode) {
  Do("gzz_hall_desk");
  Do("spr_desk_drawer");
  ASSERT_TRUE(PointsAt("spr_drawer_pen"));
  const double casual = SecondsToRecharge();
  Choose(GameMode::advanced);
  ASSERT_TRUE(PointsAt("spr_drawer_pen"));
  EXPECT_GT(casual, 0);
  EXPECT_GT(SecondsToRecharge(), casual);
}

TEST_F(HintButton, InACloseUpWithoutACloseButtonPointsAtTheBackdropBesideIt) {
  Do("gzz_hall_shelf");
  scene().SetSceneProps("pnt_int_frame_subroom_rgt_top_zz_shelf", {prop::input = false});
  Press(kButton);
  EXPECT_FALSE(scene().Exists(Cat("obj_hint_", CloseButtonOf("zz_shelf"))));
  const std::string glow = Cat("obj_hint_", kWayOut);
  ASSERT_TRUE(scene().Exists(glow));
  const Point mark = scene().GetNodePosition(glow);
  EXPECT_FALSE(scene().FieldBounds("zz_shelf")->Contains(mark));

  Settle();
  Press(mark);
  Settle();
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

TEST_F(HintButton, IsRefusedInTheHardcoreModeAndWhereTheCustomModeSaysSo) {
  level().saved.profile_data.gamemode_custom.hint = false;
  for (const GameMode mode : {GameMode::hardcore, GameMode::custom}) {
    Choose(mode);
    EXPECT_FALSE(PointsAt("gzz_hall_desk"));
    EXPECT_EQ(DismissMessage(), "hnt_hardcore");
  }
}

using Exits = SmallChapterTest;

TEST_F(Exits, NameTheirRoomWhileHovered) {
  Hover("grm_hall_loft");
  Wait(1);
  EXPECT_EQ(scene().Props("txt_int_popup").text, "pop_loft");
  EXPECT_TRUE(scene().Props("obj_int_popup_impl").visible);
  Hover(kScreenEdge);
  Wait(1);
  EXPECT_FALSE(scene().Props("obj_int_popup_impl").visible);
}

// Once a room has opened, the window may ready where its gates lead, and a gate under the pointer with its
// glow.
TEST_F(Exits, HintAtWhereTheOpenGatesLead) {
  const auto hinted = [this] {
    std::map<std::string, bool> grows;
    for (const PictureHint& hint : scene().TakePictureHints()) grows[hint.name] = hint.grows;
    return grows;
  };
  // The interface as the chapter began, and the room itself and the black over it as the game switched to it.
  EXPECT_EQ(hinted(), (std::map<std::string, bool>{{"HudRoot", false},
                                                   {"int_frame_subroom", true},
                                                   {"subroom", false},
                                                   {"rm_hall", false},
                                                   {"spr_room_black_screen", false},
                                                   {"rm_loft", false},
                                                   {"zz_desk", true},
                                                   {"zz_shelf", true}}));

  scene().SetSceneProps("grm_hall_loft", {prop::active = false});
  level().gates().PrepareWaysOut("rm_hall");
  EXPECT_EQ(hinted(), (std::map<std::string, bool>{{"zz_desk", true}, {"zz_shelf", true}}))
      << "a gate that cannot be pressed leads nowhere yet";

  scene().SetSceneProps("grm_hall_loft", {prop::active = true});
  Hover("grm_hall_loft");
  Wait(0.1);
  EXPECT_EQ(hinted(), (std::map<std::string, bool>{{"grm_hall_loft_focus", false}, {"rm_loft", false}}));
}

// A window that is still rasterising the next place keeps the screen black, and not for long.
TEST_F(Exits, WaitAtBlackUntilTheWindowHasReadiedWhereTheyLead) {
  const auto room = [this] { return level().room().GetCurrent(); };
  scene().SetPicturesReadying({});  // As a window does between frames.
  Press("grm_hall_loft");
  Wait(0.6);
  EXPECT_EQ(room(), "rm_hall") << "the hint of the loft is not even taken yet";
  EXPECT_EQ(scene().Props("spr_room_black_screen").alp, 1);
  scene().TakePictureHints();
  scene().SetPicturesReadying({"rm_loft"});
  Wait(0.1);
  EXPECT_EQ(room(), "rm_hall");
  scene().SetPicturesReadying({});
  Wait(0.02);
  EXPECT_EQ(room(), "rm_loft");
  Settle();

  scene().SetPicturesReadying({"rm_hall"});
  Press("grm_loft_hall");
  Wait(0.7);
  EXPECT_EQ(room(), "rm_loft");
  Wait(0.1);
  EXPECT_EQ(room(), "rm_hall") << "half a second at black at most";
}

// What a place's opening changes of its look is readied too: the black lifts once the window has it.
TEST_F(Exits, TheBlackLiftsOnceThePlaceIsReadiedAsItOpened) {
  const auto black = [this] { return scene().Props("spr_room_black_screen").alp; };
  scene().SetPicturesReadying({});
  Press("grm_hall_loft");
  Wait(0.3);
  scene().TakePictureHints();
  Wait(0.02);
  ASSERT_EQ(level().room().GetCurrent(), "rm_loft");
  const std::vector<PictureHint> hints = scene().TakePictureHints();
  EXPECT_EQ(std::ranges::count(hints, "rm_loft", &PictureHint::name), 1) << "hinted again as it opened";
  scene().SetPicturesReadying({"rm_loft"});
  Wait(0.1);
  EXPECT_EQ(black(), 1);
  scene().SetPicturesReadying({});
  Wait(0.05);
  EXPECT_LT(black(), 1);
}

// So does a level's first place, for itself and for the interface over it, which come with the level. It
// opens at once behind the black, so that what its opening changes is readied too.
TEST_F(Exits, ALevelsFirstPlaceWaitsAtBlackForItselfAndTheInterface) {
  const auto black = [this] { return scene().Props("spr_room_black_screen").alp; };
  scene().SetPicturesReadying({});
  level().common().LevelSwitch(LevelId::level1);
  Wait(0.1);
  EXPECT_EQ(black(), 1) << "the hints are not even taken yet";
  EXPECT_EQ(level().room().GetCurrent(), "rm_hall");
  scene().TakePictureHints();
  scene().SetPicturesReadying({std::string(HudRoot)});
  Wait(0.1);
  EXPECT_EQ(black(), 1);
  scene().SetPicturesReadying({"rm_hall"});
  Wait(0.1);
  EXPECT_EQ(black(), 1);
  scene().SetPicturesReadying({});
  Wait(0.05);
  EXPECT_LT(black(), 1);
  Settle();
  EXPECT_TRUE(CanPress("grm_hall_loft"));
}

using Tips = SmallChapterTest;

TEST_F(Tips, NoneIsShownWithoutATutorialRecord) {
  const auto blocked_by_first_tip = [this] {
    level().tutorial().TutorialShow(1);
    Settle();
    return !CanPress("grm_hall_loft");
  };
  level().saved.profile_data.see_tutorial.reset();
  EXPECT_FALSE(blocked_by_first_tip());
  level().tutorial().TutorialSetShown(1);
  EXPECT_FALSE(level().tutorial().TutorialIsShown(1));

  level().tutorial().TutorialSetParams();
  EXPECT_TRUE(blocked_by_first_tip());
}

class Conversation : public SmallChapterTest {
 protected:
  static constexpr Name kGoOn = "obj_int_dialog_character_input";
  static constexpr Name kFirstChoice = "spr_int_dialog_character_choise_1";
  static constexpr Name kSecondChoice = "spr_int_dialog_character_choise_2";

  std::string Line() { return scene().Props("txt_int_dialog_character").text; }
};

TEST_F(Conversation, OffersEachQuestionOnceAndEndsWhenTheNextPhraseIsPastTheLast) {
  Do("spr_hall_keeper");
  EXPECT_EQ(Line(), "str_hall_keeper_1");
  EXPECT_FALSE(CanPress("grm_hall_loft"));
  Do(kGoOn);
  Do(kSecondChoice);
  EXPECT_EQ(Line(), "str_hall_keeper_4");
  EXPECT_FALSE(CanPress(kSecondChoice));
  Do(kFirstChoice);
  EXPECT_EQ(Line(), "str_hall_keeper_3");
  EXPECT_FALSE(IsDone("see_keeper"));

  Do(kGoOn);
  EXPECT_TRUE(IsDone("see_keeper"));
  EXPECT_TRUE(CanPress("grm_hall_loft"));
}

TEST_F(Conversation, SkippedBeforeItsChoicesComeLeavesTheRoomPlayable) {
  Do("spr_hall_keeper");
  Press(kGoOn);
  Wait(1);
  Do("obj_int_dialog_character_skip");
  EXPECT_TRUE(IsDone("see_keeper"));
  Do("grm_hall_loft");
  EXPECT_EQ(CurrentRoom(), "rm_loft");
}

class Film : public SmallChapterTest {
 protected:
  std::string Subtitle() {
    const NodeProps& text = scene().Props("txt_int_dialog_video_subtitle");
    return scene().Props("obj_int_dialog_video_subtitle").alp > 0 ? text.text : "";
  }
};

TEST_F(Film, ShowsItsSubtitleOnCueAndHoldsTheRoomUntilItEnds) {
  Press("spr_hall_projector");
  for (const Name subtitle : {"", "sub_hall_film", "", ""}) {
    Wait(0.85);
    EXPECT_EQ(Subtitle(), subtitle);
    EXPECT_FALSE(CanPress("grm_hall_loft"));
  }
  EXPECT_FALSE(IsDone("see_film"));
  Settle();
  EXPECT_TRUE(IsDone("see_film"));
  EXPECT_TRUE(CanPress("grm_hall_loft"));
}

TEST_F(Film, SkippedInTheMiddleOfASubtitleLeavesNoneForTheNext) {
  Press("spr_hall_projector");
  Wait(1.5);
  Press("obj_int_dialog_video_skip");
  EXPECT_TRUE(IsDone("see_film"));
  Wait(1);
  EXPECT_EQ(Subtitle(), "");
  EXPECT_TRUE(CanPress("grm_hall_loft"));
}

}  // namespace
}  // namespace qm
