// The intro, the main menu and the windows, played by pointer.
#include "playtest/game/front_end.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>

#include "game/levels/common/story_chapter.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "game/shared/saved_game.h"
#include "platform/messages.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Closes a message that offers no choice.
constexpr Name kMessageOk = "dialog_common_button_center";
// Says yes in the same window, as when a profile is to be deleted.
constexpr Name kMessageYes = "dialog_common_button_left";
// The field that holds the name being typed for a new profile.
constexpr Name kEntry = "ted_dialog_addprofile";

// The real front end before a story and a bonus chapter of one bare room each; or without the bonus chapter.
Catalog ShortGame(bool with_bonus = true) {
  Catalog catalog = GameCatalog();
  // Captures nothing, so one builder can serve both chapters.
  const auto bare = [](Level& level, const LevelRequest&) {
    level.scene.CreateSceneNode("rm_bare", NodeKind::obj);
    StartStoryChapter(level, {.room_names = {"rm_bare"}, .progress_names_room = {{"win_bare"}}}, "rm_bare");
  };
  catalog.levels[LevelId::level1] = bare;
  if (with_bonus) {
    catalog.levels[LevelId::levelext] = bare;
  } else {
    // Removes the entry outright, so that the menu finds no bonus chapter in the catalogue.
    catalog.levels.erase(LevelId::levelext);
  }
  return catalog;
}

// A player at the very start of the game. Unlike a helper that begins in the menu, it leaves the
// intro to each test, as several of them look at what comes up there.
class Visitor : public GamePlayer {
 public:
  // The platform decides which windows and keys take part: the tests of the back key and of the
  // consent window ask for android. Silent makes the game believe that its audio is missing.
  explicit Visitor(const std::string& platform = "pc", bool silent = false, bool with_bonus = true)
      : GamePlayer({.config = {{"platform", platform}, {"audio.missing", silent ? "1" : "0"}}},
                   ShortGame(with_bonus)) {}

  // Waits for each control before pressing it but not after the last one, so a check that follows
  // sees the game right after that press.
  void Use(std::initializer_list<Name> controls) {
    for (const Name control : controls) PressWhenReady(*this, control);
  }
  // Accepts the name the window offers, which is PLAYER.
  void MakeFirstProfile() {
    PassIntro(*this);
    Use({"dialog_addprofile_button_center"});
  }
  // Starts the game again on the same saved data and goes through the intro, up to where the menu
  // or its first message shows.
  void Reboot() {
    Restart();
    PassIntro(*this);
  }
  void Back() {
    host().bus.BusSend(BackKeyEvent{});
    Wait(1);
  }
  std::string Top() { return level().interface().TopWindow(); }
  std::string Text(Name node) { return scene().Props(node).text; }
  // Empty unless the common message window is on top. The name comes without its str_ prefix, so
  // tests compare with dialog_common_corrupt and the like.
  std::string Message() {
    return Top() == "wnd_dialog_common" ? GetObjectName(Text("txt_dialog_common")) : "";
  }
  // The record in memory, open to change: tests put progress into it and then reboot to see what
  // the game makes of it.
  ProfileData& record() { return level().saved.profile_data; }
};

TEST(FrontEnd, StartsTheChosenModeAndContinuesAfterARestart) {
  Visitor player;
  NewGame(player, GameMode::custom);
  player.Restart();
  ContinueGame(player);
  EXPECT_EQ(player.level().request().level, LevelId::level1);
  EXPECT_EQ(player.Record().gamemode, GameMode::custom);
  // The two custom settings must survive along with the mode itself.
  EXPECT_FALSE(player.Record().gamemode_custom.hint);
  EXPECT_FALSE(player.Record().gamemode_custom.text);
}

// A window open as the game begins readies the intro's pictures, and the intro waits at black for them, as
// any later place does.
TEST(FrontEnd, TheIntroWaitsAtBlackForTheWindowToReadyIt) {
  // The test plays the window's part here: it takes the hints and reports which pictures are still
  // being made ready.
  GamePlayer player({.window_readies_pictures = true});
  const auto black = [&] { return player.scene().Props("spr_room_black_screen").alp; };
  EXPECT_EQ(black(), 1) << "the window has not even taken the hints yet";
  player.scene().TakePictureHints();
  player.scene().SetPicturesReadying({"rm_intro"});
  player.Wait(0.1);
  EXPECT_EQ(black(), 1);
  // An empty list says that nothing is left to ready, and the black starts to lift within the next
  // short wait.
  player.scene().SetPicturesReadying({});
  player.Wait(0.05);
  EXPECT_LT(black(), 1);
  EXPECT_EQ(player.level().room().GetCurrent(), "rm_intro");
}

// While the menu is read, the place that Play opens gets ready: its look alone, with no handlers to run.
TEST(FrontEnd, TheMenuReadiesThePlaceThatPlayOpens) {
  GamePlayer player;
  // True if the place was hinted exactly once and stands in the scene without being shown. It
  // takes the hints, so each call judges those gathered up to then.
  const auto readied = [&](const std::string& place) {
    const std::vector<PictureHint> hints = player.scene().TakePictureHints();
    return std::ranges::count(hints, place, &PictureHint::name) == 1 && player.scene().Exists(place) &&
           !player.scene().IsShown(place);
  };
  PassIntro(player);
  EXPECT_TRUE(readied("rm_crater")) << "a new story begins in the crater";

  PressWhenReady(player, "dialog_addprofile_button_center");
  PressWhenReady(player, "menu_but_play");
  PressWhenReady(player, "dialog_gamemode_casual_check");
  EnterChapter(player, "dialog_gamemode_button_center");
  // Moves the saved game to the yard, so that after the restart the menu must ready the yard and
  // not the crater of a new story.
  player.level().saved.profile_data.CurrentSet().common.currentroom = "rm_yard";
  player.Restart();
  ReachMainMenu(player);
  EXPECT_TRUE(readied("rm_yard"));
  ContinueGame(player);
  EXPECT_EQ(player.CurrentRoom(), "rm_yard");
}

// The way to the bonus chapter and the mystery room gets ready before the player takes it: the extras while
// the menu is read; the bonus chapter, once the story is won, while its page is; and the mystery room, once
// the bonus chapter has opened it, while the extras are.
TEST(FrontEnd, TheExtrasAndWhatTheyOpenGetReadyAhead) {
  Visitor player;
  const auto readied = [&](Name place) {
    return std::ranges::count(player.scene().TakePictureHints(), place, &PictureHint::name) > 0;
  };
  // Waits until the room is reached and the switch is over, then a little longer so that the hints
  // can come. For a button that just turns a page, the room is current already and the last wait
  // does the work.
  const auto go = [&](Name control, Name room) {
    player.Use({control});
    player.WaitUntil([&] { return player.CurrentRoom() == room && !player.level().room().IsSwitching(); });
    player.Wait(1);
  };
  // Marks a chapter as won, goes by the menu, where the win is announced, and returns to the
  // extras. A failed assertion in here leaves the lambda and not the test.
  const auto win_and_return = [&](SetId set, Name notice) {
    player.record().Set(set).common.gamewin = true;
    go("btn_extra_mainmenu", "rm_menu");
    ASSERT_EQ(player.Message(), notice);
    player.Use({kMessageOk});
    go("menu_but_extra", "rm_extra");
  };
  player.MakeFirstProfile();
  player.Wait(1);
  EXPECT_TRUE(readied("rm_extra"));
  go("menu_but_extra", "rm_extra");
  go("btn_extra_bonus_chapter", "rm_extra");
  // Taken once and kept, because both counts must look at the same hints.
  const std::vector<PictureHint> locked = player.scene().TakePictureHints();
  EXPECT_EQ(std::ranges::count(locked, "rm_mainstreetext", &PictureHint::name), 0) << "the story is not won";
  EXPECT_EQ(std::ranges::count(locked, "rm_mysteryroom", &PictureHint::name), 0);

  // The page is still up when the player comes back.
  win_and_return(SetId::std, "dialog_common_bonusunlock");
  EXPECT_TRUE(readied("rm_mainstreetext"));

  win_and_return(SetId::ext, "dialog_common_secretunlock");
  // The page of the bonus chapter is still up, but with that chapter won its place is no longer
  // readied; the mystery room's is.
  const std::vector<PictureHint> won = player.scene().TakePictureHints();
  EXPECT_EQ(std::ranges::count(won, "rm_mysteryroom", &PictureHint::name), 1);
  EXPECT_EQ(std::ranges::count(won, "rm_mainstreetext", &PictureHint::name), 0) << "Play would not start it";
}

TEST(FrontEnd, TheBackKeyLeavesTheConsentWindowOpenAndTheFilmEndsByItself) {
  Visitor player("android");
  player.host().profiles.CreateProfile("Ann");  // Without one the key does nothing at all.
  player.WaitUntil([&] { return player.Top() == "wnd_dialog_gdpr"; });
  player.Back();
  ASSERT_EQ(player.Top(), "wnd_dialog_gdpr");
  player.Use({"dialog_gdpr_button_accept"});
  EXPECT_TRUE(player.host().phone.HasDataConsent());
  // Nothing is pressed after the consent, so the menu can be reached just by the film running out.
  player.WaitUntil([&] { return player.CurrentRoom() == "rm_menu"; });
}

TEST(FrontEnd, TheNoAudioMessageNeverCostsTheSavedGame) {
  Visitor player("android", /*silent=*/true);
  NewGame(player, GameMode::hardcore);
  player.Reboot();
  ASSERT_EQ(player.Message(), "dialog_common_noaudio");
  // The second start must bring the message again and find the saved game whole, though the first
  // was never answered.
  player.Reboot();  // Closed with the message up.
  player.Back();
  EXPECT_EQ(player.Top(), "");
  EXPECT_EQ(player.Record().gamemode, GameMode::hardcore);
  EXPECT_TRUE(player.Record().Set(SetId::std).common.gamestart);
}

TEST(FrontEnd, ADamagedSaveIsReported) {
  Visitor player;
  player.MakeFirstProfile();
  // The game is closed before its file is overwritten, so that the damaged text is what the next
  // start reads.
  player.Close();
  // Breaks off inside an array, which no JSON parser can accept.
  std::ofstream(player.DataDir() + "/profile-1.json") << R"({"gamemode": [)";
  player.Reboot();
  ASSERT_EQ(player.Message(), "dialog_common_corrupt");
  player.Use({kMessageOk});
  EXPECT_EQ(player.Top(), "");
}

TEST(FrontEnd, NamesAreEditedByWholeCharactersAndMustBeNew) {
  Visitor player;
  PassIntro(player);
  // One backspace clears the whole offered name, and a space alone still counts as an empty one.
  player.Use(
      {"wnd_dialog_addprofile_backspace", "wnd_dialog_addprofile_space", "dialog_addprofile_button_center"});
  EXPECT_EQ(player.Message(), "dialog_common_emptyfield");
  player.Use({kMessageOk, "wnd_dialog_addprofile_backspace", "wnd_dialog_addprofile_a"});
  // With the A these make nine characters; the b is the tenth and the c finds no room.
  player.Type("éééééééé");
  player.Use({"wnd_dialog_addprofile_b", "wnd_dialog_addprofile_c"});
  EXPECT_EQ(player.Text(kEntry), "Aééééééééb");
  // Eight steps remove the b and seven of the accented letters. Each of those takes two bytes in
  // UTF-8, so deleting by bytes would leave more of them, or half a letter.
  for (int i = 0; i < 8; ++i) player.Use({"wnd_dialog_addprofile_backspace"});
  EXPECT_EQ(player.Text(kEntry), "Aé");

  player.Use({"dialog_addprofile_button_center", "menu_but_profile", "dialog_profile_button_center",
              "wnd_dialog_addprofile_a"});
  // Differs from the existing name by its capital and a trailing space, and neither makes it a new
  // one.
  player.Type("É ");
  player.Use({"dialog_addprofile_button_left"});
  EXPECT_EQ(player.Message(), "dialog_common_existprofile");
  EXPECT_THAT(player.host().profiles.ListProfiles(), ElementsAre("Aé"));
}

TEST(FrontEnd, SixProfilesCanBeMadeChosenAndDeleted) {
  Visitor player;
  player.MakeFirstProfile();
  player.Use({"menu_but_profile"});
  // Five more beside PLAYER make six, after which the button for a new profile is off.
  for (const Name key : {"b", "c", "d", "e", "f"})
    player.Use({"dialog_profile_button_center", Cat("wnd_dialog_addprofile_", key),
                "dialog_addprofile_button_left"});
  EXPECT_FALSE(player.CanPress("dialog_profile_button_center"));

  // The third name, C, is made active. Then the second, B, is chosen and deleted, which must leave
  // C active.
  player.Use({"obj_dialog_profile_names_3", "dialog_profile_button_left", "menu_but_profile",
              "obj_dialog_profile_names_2", "dialog_profile_button_right", kMessageYes});
  EXPECT_EQ(player.host().profiles.ActiveProfileName(), "C");
  // Without another choice the active profile, C, is the one deleted, and the first in the list
  // takes its place.
  player.Use({"dialog_profile_button_right", kMessageYes});
  EXPECT_THAT(player.host().profiles.ListProfiles(), ElementsAre("PLAYER", "D", "E", "F"));
  EXPECT_EQ(player.host().profiles.ActiveProfileName(), "PLAYER");
  // Deletes the four that are left. With none remaining the game asks for a new name, and
  // accepting the offer fills the first row again.
  for (int i = 0; i < 4; ++i) player.Use({"dialog_profile_button_right", kMessageYes});
  player.Use({"dialog_addprofile_button_center"});
  EXPECT_EQ(player.Text("txt_dialog_profile_names_1"), "PLAYER");
}

TEST(FrontEnd, OptionsLastOverARestart) {
  Visitor player;
  player.MakeFirstProfile();
  player.Use({"menu_but_options", "dialog_options_widescreen_check", "dialog_options_perfmode_check"});
  // Pulls the slider to its left end, for a voice gain of 0; the gamma slider goes to its right
  // end, for 1.5.
  player.Drag("dialog_options_voc_scroll_slider", Point{0, 400});
  player.Drag("dialog_options_gamma_scroll_slider", Point{900, 400});
  // The left button confirms advanced, while the right one drops the later choice of hardcore, so
  // advanced is what must be stored.
  player.Use({"dialog_options_button_gamemode", "dialog_gamemode_advanced_check",
              "dialog_gamemode_button_left", "dialog_options_button_gamemode",
              "dialog_gamemode_hardcore_check", "dialog_gamemode_button_right",
              "dialog_options_button_center"});
  // The performance mode stops the menu's animation at once, without a restart.
  EXPECT_FALSE(player.scene().Props("obj_menu_anim").active);
  EXPECT_EQ(std::ranges::count(player.host().sound.Loops(), SoundCategory::voice, &SoundRequest::category),
            0);
  player.Restart();
  EXPECT_FALSE(player.host().display.QueryWideLayout());
  EXPECT_EQ(player.host().sound.GetChannelGain(SoundCategory::voice), 0);
  EXPECT_EQ(player.host().display.QueryGamma(), 1.5);
  EXPECT_EQ(player.Record().gamemode, GameMode::advanced);
}

TEST(FrontEnd, TheBackKeyResumesAChapterFromItsOptions) {
  Visitor player("android");
  NewGame(player, GameMode::advanced);
  player.Back();
  ASSERT_EQ(player.Top(), "wnd_dialog_options");
  EXPECT_FALSE(player.scene().Props("int_button_hint").active);
  // The same key that opened the options closes them, and the chapter's buttons become active
  // again.
  player.Back();
  EXPECT_TRUE(player.scene().Props("int_button_hint").active);
  EXPECT_TRUE(player.scene().Props("int_button_skip").active);
}

TEST(FrontEnd, AWonStoryIsAnnouncedOnceAndCanBeBegunAgain) {
  Visitor player;
  player.MakeFirstProfile();
  // Replaces the whole common part, so the fields not named here go back to their defaults.
  player.record().Set(SetId::std).common = {.gamewin = true, .chapter = LevelId::level3};
  player.Reboot();
  ASSERT_EQ(player.Message(), "dialog_common_bonusunlock");
  // The message was not answered before this restart, yet it counts as told and does not come
  // again.
  player.Reboot();
  ASSERT_EQ(player.Top(), "");
  player.Use(
      {"menu_but_play", "dialog_playchoice_std_button_play", kMessageYes, "dialog_gamemode_button_center"});
  // The story begins at its first chapter although the record stood at the third, and the win is
  // kept.
  EXPECT_EQ(player.level().request().level, LevelId::level1);
  EXPECT_TRUE(player.Record().Set(SetId::std).common.gamewin);
}

// The journey window's buttons stand wholly within its panel, clear of the frame, with one column or two.
TEST(FrontEnd, TheJourneyWindowKeepsItsButtonsOnItsPanel) {
  // The least distance between a button and the panel's edge, on all four sides.
  constexpr double kFrame = 8;
  Visitor player;
  player.MakeFirstProfile();
  for (const bool won : {false, true}) {
    // Written afresh in each round: a started story gives one column, a won one adds the bonus
    // chapter's.
    player.record().Set(SetId::std).common = {.gamestart = true, .gamewin = won, .chapter = LevelId::level2};
    player.Reboot();
    // In the won round the notice comes first and would stand in front of the menu.
    if (!player.Message().empty()) player.Use({kMessageOk});
    player.Use({"menu_but_play"});
    // The bounds are read once the window can be used, not while it is still opening.
    player.WaitUntil([&] { return player.CanPress("dialog_playchoice_button_center"); },
                     "the journey window");
    ASSERT_EQ(player.Top(), "wnd_dialog_playchoice");
    const std::optional<Rect> panel = player.scene().FieldBounds("grd_dialog_playchoice");
    ASSERT_TRUE(panel);
    std::vector<std::string> buttons = {"dialog_playchoice_button_center",
                                        "dialog_playchoice_std_button_play",
                                        "dialog_playchoice_std_button_reset"};
    if (won)
      buttons.insert(buttons.end(),
                     {"dialog_playchoice_ext_button_play", "dialog_playchoice_ext_button_reset"});
    for (const std::string& button : buttons) {
      const std::optional<Rect> box = player.scene().FieldBounds(button);
      ASSERT_TRUE(box) << button;
      // For a panel that starts at 100 and is 400 wide, a button has to lie between 108 and 492;
      // the height is checked in the same way.
      EXPECT_GE(box->x, panel->x + kFrame) << button;
      EXPECT_LE(box->x + box->w, panel->x + panel->w - kFrame) << button;
      EXPECT_GE(box->y, panel->y + kFrame) << button;
      EXPECT_LE(box->y + box->h, panel->y + panel->h - kFrame) << button << (won ? ", two columns" : "");
    }
  }
}

TEST(FrontEnd, AGameWithoutTheBonusChapterDoesNotTellOfIt) {
  Visitor player("pc", /*silent=*/false, /*with_bonus=*/false);
  player.MakeFirstProfile();
  // The same won record that brings the notice in the test above; here the catalogue has no bonus
  // chapter, so the unlock is neither shown nor marked as told.
  player.record().Set(SetId::std).common = {.gamewin = true, .chapter = LevelId::level3};
  player.Reboot();
  EXPECT_EQ(player.Top(), "");
  EXPECT_FALSE(player.record().bonusunlock);
}

}  // namespace
}  // namespace qm
