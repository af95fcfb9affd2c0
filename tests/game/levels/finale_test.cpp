// The finale played by pointer: entered from the lair, the device used, the fight and the web won, the outro
// and the credits; and what a game closed at each stage resumes in.
#include <gmock/gmock.h>

#include "game/levels/level3/mg_finale/finale_rules.h"
#include "game/levels/room_fixture.h"
#include "game/shared/saved_game.h"
#include "playtest/game/finale_solver.h"

namespace qm {
namespace {

constexpr Name kDevice = "inv_stoppsychicdevice";
constexpr Name kUsePlace = "obj_finale_use_stoppsychicdevice";
constexpr Name kBack = "grm_finale_psychicslair";

class Finale : public RoomFixture {
 protected:
  Finale() : RoomFixture({"rm_psychicslair", "mg_finale"}, LevelId::level3) {}

  ProgressEntry& Entry() { return level().saved.profile_data.CurrentSet().entries["win_finale"]; }
  Fields& Fight() { return Entry().fields.Record("ghostfight"); }
  void UseDevice() {
    Bring(kDevice);
    Drop(kDevice, kUsePlace);
  }
  // The fight never settles: skulls keep coming.
  void Resume() {
    Restart();
    WaitUntil([this] { return CurrentRoom() == "mg_finale"; }, "the finale");
    Wait(1);
  }
  bool SkullFlies() { return scene().Props("spr_finale_skull_add").alp > 0; }
};

// Entered, not yet settled: the ghost's rising is still to come.
class FinaleEntered : public RoomFixture {
 protected:
  FinaleEntered() : RoomFixture({"rm_psychicslair", "mg_finale"}, LevelId::level3, {}, /*settled=*/false) {}
};

TEST_F(FinaleEntered, TheGhostsRisingHoldsItsLineLongEnoughToRead) {
  const std::vector<FilmLine> lines = WatchFilm([] {});
  EXPECT_EQ(lines.size(), 1);
  ExpectReadable(lines);
}

TEST_F(Finale, TheFirstEntryRisesTheGhostAndTheDeviceWakesTheAmulet) {
  EXPECT_TRUE(IsDone("see_reincarnation"));
  EXPECT_DOUBLE_EQ(scene().Props("mg_finale").scale_x, 1);
  EXPECT_FALSE(CanPress("obj_int_button_skip_button"));
  UseDevice();
  EXPECT_TRUE(IsDone("use_stoppsychicdevice"));
  EXPECT_THAT(Inventory(), testing::Not(testing::Contains(kDevice)));
  EXPECT_FALSE(scene().Exists(kUsePlace));
  EXPECT_EQ(level().FindPlace("mg_finale")->GetInfo(), "1");
  Wait(3.2);
  EXPECT_TRUE(SkullFlies()) << "the first skull comes 2.98 s after the wave starts";
}

// The scene played in the finale's own picture shows no way out over it; the way out is back once it ends.
TEST_F(Finale, TheWayOutStandsAsideWhileTheGhostRises) {
  Do(kBack);
  auto& entries = level().saved.profile_data.CurrentSet().entries;
  entries["use_lever_3"].done = true;
  entries["see_reincarnation"].done = false;
  level().saved.StoreProfiles();
  Restart();
  Settle();
  Press("gmg_psychicslair_finale");
  Wait(2);
  ASSERT_FALSE(IsDone("see_reincarnation"));
  EXPECT_FALSE(scene().IsShown(kBack));
  WaitUntil([this] { return IsDone("see_reincarnation"); }, "the ghost risen", 20);
  Settle();
  EXPECT_TRUE(scene().IsShown(kBack));
  EXPECT_TRUE(CanPress(kBack));
}

TEST_F(Finale, IsWonByPointerAndEndsInTheCredits) {
  UseDevice();
  Resume();  // Mid-fight: the wave starts again.
  SolveFinale(*this);
  WaitUntil([this] { return CurrentRoom() == "rm_credits"; }, "the credits");
  EXPECT_TRUE(IsDone("win_finale"));
  EXPECT_TRUE(IsDone("see_outro3"));
}

// The wave being fought is named under the rim, also in a game resumed mid-fight.
TEST_F(Finale, TheWaveBeingFoughtIsNamedUnderTheRim) {
  UseDevice();
  WaitUntil([this] { return SkullFlies(); }, "the first skull");
  EXPECT_EQ(scene().Props("txt_finale_wave").text, "str_finale_wave_1");
  Fight().Set("level", 2);
  Resume();
  EXPECT_EQ(scene().Props("txt_finale_wave").text, "str_finale_wave_2");
}

// The remark that greets the fight would otherwise hang over the film and the whole roll of the credits.
TEST_F(Finale, TheOutroAndTheCreditsShowNoRemarkLeftFromTheFight) {
  const auto remark_shown = [this] { return scene().Props("obj_int_blackbartext").pos_y > 0; };
  UseDevice();
  level().interface().BBTShow("bbt_finale_see_reincarnation");
  Wait(1);
  ASSERT_TRUE(remark_shown());
  int film_frames = 0;
  bool over_the_film = false;
  after_step = [&] {
    // Past the bar's slide, which takes a few frames.
    if (scene().Props("vid_finale_outro").playing && ++film_frames > 50)
      over_the_film = over_the_film || remark_shown();
  };
  SolveFinale(*this);
  WaitUntil([this] { return CurrentRoom() == "rm_credits"; }, "the credits");
  after_step = nullptr;
  ASSERT_GT(film_frames, 1000);
  EXPECT_FALSE(over_the_film);
  EXPECT_FALSE(remark_shown());
}

// From the web's fade until the closing film is up, the glass stands where the web was: nothing of the
// fight shows through again.
TEST_F(Finale, TheGlassStaysUntilTheClosingFilmIsUp) {
  constexpr Name kGlass = "obj_finale_mg2";
  UseDevice();
  level().interface().ButtonSkipReload(0);
  Do("obj_int_button_skip_button");  // The fight.
  ASSERT_EQ(scene().Props(kGlass).alp, 1);
  // The film's view has faded in once its skip button takes presses.
  const auto film_up = [this] { return scene().Props("obj_int_dialog_video_skip").input; };
  int bare_frames = 0;
  after_step = [&] {
    if (!film_up() && scene().Props(kGlass).alp < 1) ++bare_frames;
  };
  level().interface().ButtonSkipReload(0);
  Press("obj_int_button_skip_button");  // The web.
  WaitUntil(film_up, "the closing film");
  after_step = nullptr;
  EXPECT_EQ(bare_frames, 0);
}

// A game closed during the credits saved the finale as the room to resume in.
TEST_F(Finale, AGameClosedDuringTheCreditsRollsThemAgain) {
  UseDevice();
  SolveFinale(*this);
  WaitUntil([this] { return CurrentRoom() == "rm_credits"; }, "the credits");
  Resume();
  WaitUntil([this] { return CurrentRoom() == "rm_credits"; }, "the credits again");
}

// The fourth wave is saved 1.5 s before the fight is marked won.
TEST_F(Finale, AGameClosedAsTheLastWaveEndsResumesAtTheWeb) {
  UseDevice();
  Fight().Set("level", 4);
  level().saved.StoreProfiles();
  Resume();
  EXPECT_TRUE(scene().Props("obj_finale_web").input);
  EXPECT_EQ(level().FindPlace("mg_finale")->GetInfo(), "2");
  Wait(4);
  EXPECT_FALSE(SkullFlies());
}

TEST_F(Finale, LeavingOrSkippingStopsEveryThrow) {
  UseDevice();
  Wait(3.2);
  ASSERT_TRUE(SkullFlies());
  Do(kBack);
  EXPECT_EQ(CurrentRoom(), "rm_psychicslair");
  level().saved.profile_data.CurrentSet().entries["use_lever_3"].done = true;
  level().saved.StoreProfiles();
  Restart();
  Settle();
  Do("gmg_psychicslair_finale");
  Wait(4);
  EXPECT_TRUE(SkullFlies()) << "the wave starts again on entry";
  level().interface().ButtonSkipReload(0);
  Do("obj_int_button_skip_button");
  EXPECT_TRUE(scene().Props("obj_finale_web").input);
  Wait(6);
  EXPECT_FALSE(SkullFlies());
  EXPECT_TRUE(CanPress("spr_finale_web_light_1"));
}

// Where a skull will land is marked from its throw on, and the mark goes with its landing.
TEST_F(Finale, EachSkullsLandingIsMarkedWhileItFlies) {
  constexpr Name kMark = "spr_finale_skull_mark";
  UseDevice();
  Hover(Point{60, 600});  // Far from where any skull lands.
  WaitUntil([this] { return SkullFlies(); }, "a throw");
  Wait(0.2);
  EXPECT_DOUBLE_EQ(scene().Props(kMark).alp, 1);
  WaitUntil([this] { return scene().Props("spr_finale_hurt").alp > 0; }, "a miss");
  const NodeProps& mark = scene().Props(kMark);
  const NodeProps& skull = scene().Props("obj_finale_skull_add");
  EXPECT_DOUBLE_EQ(mark.pos_x, skull.pos_x);
  EXPECT_DOUBLE_EQ(mark.pos_y, skull.pos_y);
  EXPECT_DOUBLE_EQ(mark.alp, 0);
}

// The hurt flash's end throws the next skull and frees the input: a skip during it must stop it too.
TEST_F(Finale, ASkipDuringTheHurtFlashThrowsNoMore) {
  UseDevice();
  Hover(Point{60, 600});  // Far from where any skull lands.
  WaitUntil([this] { return scene().Props("spr_finale_hurt").alp > 0.5; }, "a miss");
  level().interface().ButtonSkipReload(0);
  Press("obj_int_button_skip_button");
  Wait(6);
  EXPECT_FALSE(SkullFlies());
  EXPECT_DOUBLE_EQ(scene().Props("spr_finale_hurt").alp, 0);
  EXPECT_TRUE(CanPress("spr_finale_web_light_1"));
  EXPECT_EQ(scene().Props("txt_int_button_info_ifo").text, "ifo_finale_2") << "the rules are the web's";
}

TEST_F(Finale, ResetStartsTheWaveOrTheWebAgain) {
  UseDevice();
  Wait(3.2);
  ASSERT_TRUE(SkullFlies());
  Do("obj_int_button_reset_impl");
  EXPECT_FALSE(SkullFlies()) << "a skull in flight never lands";
  Wait(2.5);
  EXPECT_FALSE(SkullFlies()) << "the first skull comes 2.98 s after the reset";
  EXPECT_EQ(Fight().Int("level", 1, 4), 1);

  level().interface().ButtonSkipReload(0);
  Do("obj_int_button_skip_button");
  Do("spr_finale_web_light_3");
  Do("spr_finale_web_light_5");
  Do("spr_finale_web_light_7");  // Left selected, and ringed as no other node is.
  const auto ringed = [this](Name node) { return scene().Props(node).res.ends_with("web_node_selected"); };
  EXPECT_TRUE(ringed("spr_finale_web_light_7"));
  EXPECT_FALSE(ringed("spr_finale_web_light_3") || ringed("spr_finale_web_light_5"));
  Do("obj_int_button_reset_impl");
  EXPECT_FALSE(ringed("spr_finale_web_light_7"));
  EXPECT_EQ(Entry().fields.Record("unravel").Ints("current_list", 1, 11, 11),
            (std::vector<int>{3, 5, 4, 1, 7, 2, 6, 9, 8, 11, 10}));
  EXPECT_DOUBLE_EQ(scene().Props("spr_finale_web_light_7").scale_x, 1);
  EXPECT_EQ(scene().GetNodePosition("spr_finale_web_light_3"), (Point{254, 304}));
}

// Each rope runs over its own two nodes into their knots, which a rope that only passes a node meets under
// it; so after a swap each rope's ends still point along it from where its nodes now stand.
TEST_F(Finale, EachRopeIsSeenTiedToItsOwnTwoNodes) {
  UseDevice();
  level().interface().ButtonSkipReload(0);
  Do("obj_int_button_skip_button");
  Do("spr_finale_web_light_3");
  Do("spr_finale_web_light_11");
  Settle();
  for (int j = 1; j <= finale::kRopes; ++j) {
    const std::string rope = Cat("spr_finale_web_rope_", j);
    const auto [a, b] = finale::kRopeEnds.at(j - 1);
    const Point from = scene().GetNodePosition(Cat("spr_finale_web_light_", a));
    const Point to = scene().GetNodePosition(Cat("spr_finale_web_light_", b));
    EXPECT_LT(scene().Props(rope).pos_z, scene().Props(Cat("spr_finale_web_light_", a)).pos_z) << rope;
    for (const auto& [end, node, along] :
         {std::tuple{0, a, finale::Lay(from, to).ang}, std::tuple{1, b, finale::Lay(to, from).ang}}) {
      const std::string tie = Cat(rope, "_tie_", end);
      EXPECT_EQ(scene().GetNodeFamily(tie).parent, Cat("spr_finale_web_light_", node)) << tie;
      EXPECT_NEAR(scene().Props(tie).ang, along, 1e-9) << tie;
      EXPECT_EQ(scene().Props(tie).res, scene().Props(rope).res) << tie << " is coloured as its rope";
    }
  }
}

// The replay: the same fight and web, begun on entry, and back to the mystery room when won.
class FinaleReplay : public testing::Test, public GamePlayer {
 protected:
  FinaleReplay() : GamePlayer({}, ReplayCatalog()) { Enter(); }

  static Catalog ReplayCatalog() {
    Catalog catalog = GameCatalog();
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      if (level.saved.ReadActiveProfile() != SavedGame::Read::kRead)
        level.host.profiles.CreateProfile("PLAYER");
      level.saved.Adopt();
    };
    return catalog;
  }
  void Enter() {
    level().saved.profile_data.Set(SetId::scr).common.currentroom = "mg_finale_scr";
    level().common().LevelSwitch(LevelId::levelscr);
    WaitUntil([this] { return CurrentRoom() == "mg_finale_scr"; }, "the replay");
    Wait(1);
  }
  ProgressEntry& Entry() { return level().saved.profile_data.Set(SetId::scr).entries["win_finale_scr"]; }
};

TEST_F(FinaleReplay, CanBeLeftResumedAndWonTwiceWithoutTouchingTheStory) {
  Wait(3);
  EXPECT_GT(scene().Props("spr_finale_scr_skull_add").alp, 0) << "the replay's fight begins on entry";
  Press("grm_finale_scr_psychicslair");
  WaitUntil([this] { return level().request().from == MenuEntry::mysteryroom; }, "the mystery room");
  for (int round = 0; round < 2; ++round) {
    Enter();
    SolveFinale(*this);
    WaitUntil([this] { return level().request().from == MenuEntry::mysteryroom; }, "the mystery room");
    EXPECT_TRUE(Entry().done);
    Entry().done = Entry().start = false;  // As the mystery room does.
  }
  const ProgressEntry* story = Record().Set(SetId::std).Find("win_finale");
  EXPECT_TRUE(!story || !story->start);
}

}  // namespace
}  // namespace qm
