// The rooms behind the main menu, played by pointer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/levels/common/story_chapter.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "game/shared/saved_game.h"
#include "game/shared/subroom.h"
#include "platform/messages.h"
#include "playtest/game/front_end.h"
#include "playtest/game/search_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The middle button of the common message window; the tests press it to close a notice that asks
// nothing.
constexpr Name kOk = "dialog_common_button_center";
// The left button of the same window, which says yes to a question such as whether to export a
// picture.
constexpr Name kYes = "dialog_common_button_left";
const PlayerOptions kWithBackKey{.config = {{"platform", "android"}}};

// The game, with a bonus chapter of one bare room.
Catalog WithBareBonusChapter() {
  // Works on a copy of the game's catalogue, so the replaced chapter reaches just the player that
  // is given the result.
  Catalog catalog = GameCatalog();
  catalog.levels[LevelId::levelext] = [](Level& level, const LevelRequest&) {
    level.scene.CreateSceneNode("rm_bare", NodeKind::obj);
    StartStoryChapter(level, {.room_names = {"rm_bare"}, .progress_names_room = {{"win_bare"}}}, "rm_bare");
  };
  return catalog;
}

// Stands in the main menu with a new profile.
class Guest : public GamePlayer {
 public:
  // Leaves the player in the main menu, settled: the intro is passed and the offered profile name
  // is accepted as it stands.
  explicit Guest(const PlayerOptions& options = {}, const Catalog& catalog = GameCatalog())
      : GamePlayer(options, catalog) {
    PassIntro(*this);
    Use({"dialog_addprofile_button_center"});
  }

  // Presses the controls in order, each as soon as it can be pressed, so a list may lead through
  // several windows and rooms. The game settles once, after the last press, and a check may follow
  // directly.
  void Use(std::initializer_list<Name> controls) {
    for (const Name control : controls) PressWhenReady(*this, control);
    Settle();
  }
  // Goes to a room without the buttons that lead there, so what would lock the way is not asked.
  // The wait covers the change of room and whatever the room does on arrival.
  void Enter(Name room) {
    level().room().GotoRoom(room);
    Wait(2);
  }
  // Sends the key and does not wait; the caller must let time pass before it looks at the result.
  void Back() { host().bus.BusSend(BackKeyEvent{}); }
  std::string Shown() { return level().room().GetCurrent(); }
  std::string Text(Name node) { return scene().Props(node).text; }
  // Gives the text as the node holds it, with its str_ prefix, or nothing when no window is open.
  std::string Message() { return level().interface().TopWindow().empty() ? "" : Text("txt_dialog_common"); }
  // A reference into the record in memory: what a test writes here is what the running game reads
  // next.
  ProgressSet& Set(SetId id) { return level().saved.profile_data.Set(id); }
};

// The three ways out run one after another in the same game, so each must end in the menu for the
// next round to find the credits button.
TEST(Credits, ReturnToTheMenuByTheButtonTheBackKeyOrTheirEndAndGiveTheWindowsBack) {
  Guest player(kWithBackKey);
  // The third way presses nothing and waits until the credits have run out by themselves.
  const std::function<void()> ways_out[] = {[&] { PressWhenReady(player, "obj_credits_btn_quit"); },
                                            [&] { player.Back(); }, [&] { player.Wait(231); }};
  for (const auto& leave : ways_out) {
    player.Press("menu_but_credits");
    player.Wait(2);
    ASSERT_EQ(player.Shown(), "rm_credits");
    leave();
    player.Wait(3);
    ASSERT_EQ(player.Shown(), "rm_menu");
  }
  // Reading the credits from the menu is no win, as the story's outro has not been seen. The
  // locked mystery room then answers with a notice whose button can be pressed, which shows that
  // windows work again.
  EXPECT_FALSE(player.Set(SetId::std).common.gamewin);
  player.Use({"menu_but_extra", "btn_extra_secretroom"});
  EXPECT_TRUE(player.CanPress(kOk));
}

TEST(Credits, StoreTheWinAtOnceAndEndInTheMenusNotice) {
  Guest player(kWithBackKey, WithBareBonusChapter());
  // The seen outro is what turns these credits into a win; the test above leaves it out and gets
  // none.
  player.Set(SetId::std).entries["see_outro3"].done = true;
  player.Press("menu_but_credits");
  player.Wait(2);
  // Wiping the flag in memory and reading the profile again proves the win was stored on entering
  // the credits, since the player has not left them yet.
  player.Set(SetId::std).common.gamewin = false;
  player.level().saved.ReadActiveProfile();
  EXPECT_TRUE(player.Set(SetId::std).common.gamewin);
  player.Back();
  player.Wait(4);
  EXPECT_EQ(player.level().request().from, MenuEntry::game);
  EXPECT_EQ(player.Message(), "str_dialog_common_bonusunlock");
}

TEST(Credits, AVisitFromAChapterEndsInItsRoomWithTheHudBack) {
  // A plain player, because NewGame goes through the intro itself and Guest would already have
  // passed it.
  GamePlayer player;
  NewGame(player, GameMode::custom);
  player.Settle();
  for (const Name control : {"obj_int_button_menu", "dialog_options_button_credits", "obj_credits_btn_quit"})
    PressWhenReady(player, control);
  player.Wait(3);
  EXPECT_EQ(player.level().room().GetCurrent(), "rm_crater");
  EXPECT_TRUE(player.CanPress("obj_int_button_menu"));
}

TEST(Extras, GalleriesTurnInACircleAndExportOrSayWhyNot) {
  Guest player;
  player.Use({"menu_but_extra"});
  const std::filesystem::path folder = player.DocumentsDir() + "/Quillmark";
  for (const Name gallery : {"wallpapers", "conceptart"}) {
    player.Use({Cat("btn_extra_", gallery)});
    // From page 1 of 8, eight steps to the right come round to page 1 again, and the one step left
    // that follows wraps to page 8, which is the page exported.
    for (int page = 0; page < 8; ++page) player.Use({"btn_extra_change_rgt"});
    player.Use({"btn_extra_change_lft", "btn_extra_save", kYes});
    EXPECT_EQ(player.Text("txt_extra_play"), "8/8");
    EXPECT_TRUE(exists(folder / Cat(gallery, "_8.png")));
    EXPECT_EQ(player.Message(), "");
  }
  remove_all(folder);
  // A plain file now has the folder's name, so no folder can be made there and the export has to
  // fail. The real folder must go first, or this file could not be created.
  std::ofstream(folder) << "in the way";
  player.Use({"btn_extra_save", kYes});
  EXPECT_EQ(player.Message(), "str_dialog_common_exportfailed");
}

TEST(Extras, OneTrackPlaysAtATimeAndResumesAfterAVisit) {
  Guest player;
  // Joins the numbers of the tracks whose stop button is fully visible: "2" means track 2 alone,
  // an empty string means silence, and two tracks at once would show as "12".
  const auto playing = [&] {
    std::string tracks;
    for (int track = 1; track <= 3; ++track)
      if (player.scene().Props(Cat("spr_extra_stop_", track)).alp == 1) tracks += Cat(track);
    return tracks;
  };
  player.Use({"menu_but_extra", "btn_extra_music"});
  EXPECT_EQ(playing(), "1");
  // One step left of track 1 wraps to track 3, and track 1 stops.
  player.Use({"btn_extra_change_lft"});
  EXPECT_EQ(playing(), "3");
  // Pressing the track that is playing stops it.
  player.Use({"btn_extra_music_3"});
  EXPECT_EQ(playing(), "");
  // Track 2 is started and then silenced by the visit to the achievements; it has to be back after
  // the last of the three visits below.
  player.Use({"btn_extra_music_2", "btn_extra_achievements"});
  EXPECT_EQ(playing(), "");
  player.Use({"obj_achievements_btn_exit", "btn_extra_collectibles", "obj_collectibles_btn_exit",
              "btn_extra_collectibles_2", "obj_collectibles2_btn_exit"});
  EXPECT_EQ(playing(), "2");
  player.Use({"btn_extra_screensaver"});
  EXPECT_EQ(playing(), "");
}

TEST(Extras, TheBonusChapterOpensWithTheStoryAndTheMysteryRoomStaysShut) {
  Guest player({}, WithBareBonusChapter());
  player.Use({"menu_but_extra", "btn_extra_bonus_chapter", "btn_extra_play"});
  EXPECT_EQ(player.Message(), "str_dialog_common_unlockextra");
  // The won story opens the bonus chapter, yet the mystery room still refuses with a message of
  // its own, as it waits for the bonus chapter to be won.
  player.Set(SetId::std).common.gamewin = true;
  player.Use({kOk, "btn_extra_secretroom"});
  EXPECT_EQ(player.Message(), "str_dialog_common_unlocksecret");
  player.Set(SetId::ext).common.gamestart = true;
  player.Use({kOk, "btn_extra_play"});
  EXPECT_EQ(player.level().request().level, LevelId::levelext);
}

TEST(MysteryRoom, StartsAReplayAndMakesWonOnesPlayableAgain) {
  Catalog catalog = GameCatalog();
  // With this place gone the list still counts 13 entries, but Play cannot be pressed on the one
  // that the down arrow reaches.
  catalog.places.erase("mg_tracingext_scr");
  Guest player({}, catalog);
  player.Set(SetId::ext).common.gamewin = true;
  // A reference, so the checks below see what the mystery room does to these entries.
  ProgressSet& replays = player.Set(SetId::scr);
  for (const char* puzzle : {"win_escape_scr", "win_climbdown_scr", "win_makingshininglampbase_scr"}) {
    replays.entries[puzzle].fields.Set("state", 3);
    replays.entries[puzzle].done = true;
  }
  replays.entries["win_climbdown_scr"].fields.Set("game", 1);
  replays.entries["win_climbdown_scr"].fields.Set("current_item", std::vector{1, 2});
  replays.entries["win_makingshininglampbase_scr"].fields.Set("use_root", true);
  replays.entries["win_makingshininglampbase_scr"].time_passing = 12;
  // Has a state but is not marked done, so the room must leave it alone.
  replays.entries["win_oldclock_scr"].fields.Set("state", 3);
  // The down arrow wraps from entry 1 to entry 13.
  player.Use({"menu_but_extra", "btn_extra_secretroom", "obj_mysteryroom_button_arrow_down"});
  nlohmann::json stored = nlohmann::json::parse(ToJson(player.Record()));
  EXPECT_EQ(stored["progress"]["scr"]["mysteryroom"]["current"], nlohmann::json({{"mg", 13}, {"ho", 1}}));
  // Each won game is back at its start, and the rest of its record stays.
  EXPECT_EQ(replays.entries["win_escape_scr"].fields.Int("state", 1, 42), 20);
  // This game starts at 3, so the 1 set above has been replaced, and its list of current items is
  // gone altogether.
  EXPECT_EQ(replays.entries["win_climbdown_scr"].fields.Int("game", 1, 3), 3);
  EXPECT_FALSE(replays.entries["win_climbdown_scr"].fields.Ints("current_item", 1, 7));
  EXPECT_EQ(replays.entries["win_makingshininglampbase_scr"].fields.Flag("use_root"), false);
  EXPECT_EQ(replays.entries["win_makingshininglampbase_scr"].fields.Int("current", 0, 6), 0);
  EXPECT_EQ(replays.entries["win_makingshininglampbase_scr"].time_passing, 12);
  EXPECT_FALSE(replays.entries["win_climbdown_scr"].done || replays.entries["win_climbdown_scr"].start);
  EXPECT_EQ(replays.entries["win_oldclock_scr"].fields.Int("state", 0, 9), 3) << "not won";
  EXPECT_EQ(player.scene().Props("txt_mysteryroom_button_count").param0, "13");
  EXPECT_FALSE(player.CanPress("obj_mysteryroom_button_play"));

  // The other list kept its own position, 1, and the up arrow moves it to 2, the kiosk.
  player.Use({"obj_mysteryroom_button_ho", "obj_mysteryroom_button_arrow_up"});
  // The second round shows that a replay just finished can be played again at once, with nothing
  // marked as found.
  for (int round = 0; round < 2; ++round) {
    player.Use({"obj_mysteryroom_button_play"});
    ASSERT_EQ(player.Shown(), "ho_inkiosk_scr");
    EXPECT_TRUE(player.Set(SetId::scr).entries["win_inkiosk_scr"].found.empty());
    SolveHiddenObjectScene(player);
    ASSERT_EQ(player.Shown(), "rm_mysteryroom");
  }
  player.Use({"obj_mysteryroom_button_menu"});
  EXPECT_EQ(player.Shown(), "rm_extra");
}

// The replay chapter loads the replay that the record in memory names, and a different one that the stored
// record names once it has read it.
TEST(MysteryRoom, AReplayStartsWithItsOwnPlaceAndResumesTheOneThatTheRecordNames) {
  Guest player;
  player.Set(SetId::ext).common.gamewin = true;
  player.Use(
      {"menu_but_extra", "btn_extra_secretroom", "obj_mysteryroom_button_ho", "obj_mysteryroom_button_play"});
  ASSERT_EQ(player.Shown(), "ho_botanicshop_scr");
  // The chapter loaded the chosen replay's place and not this one, so the switch below has to load
  // it.
  EXPECT_FALSE(player.level().FindPlace("mg_escape_scr"));

  // A copy: the stored record will name another replay while the one in memory still names the
  // shop.
  ProfileData stored = player.Record();
  stored.Set(SetId::scr).common.currentroom = "mg_escape_scr";
  player.level().saved.MarkPlaceholder();  // So that the switch leaves the stored record as it is.
  ASSERT_TRUE(player.host().profiles.StoreProfiles(ToJson(stored)));
  player.level().common().LevelSwitch(LevelId::levelscr);
  player.Settle();
  EXPECT_EQ(player.Shown(), "mg_escape_scr");
  EXPECT_EQ(player.Set(SetId::scr).common.currentroom, "mg_escape_scr");
}

TEST(MysteryRoom, EveryEntryHasItsPictureAndName) {
  Guest player;
  player.Enter("rm_mysteryroom");
  // As many steps up as the list has entries lead back to entry 1, having shown each on the way.
  // With one entry more, the 13 steps of the first list would end on 14.
  for (const auto& [list, count] : {std::pair{"mg", 13}, {"ho", 14}}) {
    player.Use({Cat("obj_mysteryroom_button_", list)});
    for (int entry = 0; entry < count; ++entry) player.Use({"obj_mysteryroom_button_arrow_up"});
    EXPECT_EQ(player.scene().Props("txt_mysteryroom_button_count").param0, "1");
  }
  EXPECT_THAT(player.ContentFaults(), testing::IsEmpty());
}

TEST(SneakPeek, SlidesEnlargePageInACircleAndGoBackToTheirPlaces) {
  Guest player;
  const auto slide = [&](int number) { return player.scene().Props(Cat("spr_sequel_screen_", number)); };
  // Slide 3 is enlarged, and one step right wraps to slide 1, which takes the full size while
  // slide 3 returns to its place.
  player.Use({"menu_but_sequel", "spr_sequel_screen_3", "btn_sequel_rgt"});
  EXPECT_EQ(slide(1).scale_x, 1);
  EXPECT_EQ(slide(3).pos_y, 160);
  EXPECT_FALSE(player.CanPress("btn_sequel_rate"));
  // The dark backdrop closes the enlarged slide, and the rating button behind it can be pressed
  // again.
  player.Use({"spr_sequel_screen_black", "btn_sequel_rate"});
  EXPECT_EQ(slide(1).pos_y, 640);
  EXPECT_THAT(player.host().phone.Calls(), Contains(HasSubstr("OpenRatingPage")));
  EXPECT_EQ(player.Shown(), "rm_menu");
}

TEST(MoreGames, ShowsACloseUpAndOpensThePlatformsPage) {
  // Declared before the player, whose log callback refers to it, so that it is destroyed after the
  // player.
  std::vector<std::string> log;
  Guest player({.config = {{"platform", "mac"}, {"url.game.15.mac", "https://example.org/mac"}},
                .log = [&](std::string_view line) { log.emplace_back(line); }});
  player.Enter("rm_moregames");
  player.Use({"obj_moregames_game7"});
  EXPECT_EQ(player.level().subroom().GetCurrentSubRoom(), "zz_qk7");
  player.Use({"subroom_input", "btn_moregames_button_qk15", "spr_moregames_button_main_menu"});
  EXPECT_THAT(log, Contains(HasSubstr("https://example.org/mac")));
  EXPECT_EQ(player.Shown(), "rm_menu");
}

TEST(ExpansionRoom, LeadsOnToTheIntroWhenTheFilesAreThere) {
  Guest player;
  // With no expansion setting there is nothing to wait for, and the room moves on within Enter's
  // own wait.
  player.Enter("rm_obb");
  EXPECT_EQ(player.Shown(), "rm_intro");
}

TEST(ExpansionRoom, WaitsForADownloadAndListensOnlyWhileItIsShown) {
  std::vector<std::string> log;
  Guest player({.config = {{"phone.expansion", "download"}},
                .log = [&](std::string_view line) { log.emplace_back(line); }});
  // Sends one event of each kind that a download reports, then gives the room time to act on them.
  const auto report = [&] {
    player.host().bus.BusSend(ExpansionStateEvent{.state = "OBB_STATE_UNKOWN"});
    player.host().bus.BusSend(ExpansionProgressEvent{});
    player.host().bus.BusSend(ExpansionCompleteEvent{});
    player.Wait(1);
  };
  player.Enter("rm_obb");
  report();
  report();
  EXPECT_EQ(player.Shown(), "rm_obb");
  player.Enter("rm_menu");
  report();
  // Three reports were sent, two in the room and one from the menu. Two state lines mean the last
  // went unheard; progress is logged once for the two reports in the room.
  EXPECT_THAT(log, Contains(HasSubstr("[DownloadStateChanged]")).Times(2));
  EXPECT_THAT(log, Contains(HasSubstr("[UpdateProgress]")).Times(1));
}

}  // namespace
}  // namespace qm
