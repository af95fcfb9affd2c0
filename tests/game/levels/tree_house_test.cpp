// The tree house played by pointer: the cage and Goldie's two meals, the shelf with its photographs and
// Fenn's diary, the desk that the socket's lamp lights, the spyglass's film, and what a reload keeps of each.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/levels/room_fixture.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

constexpr Name kFilmSkip = "obj_int_dialog_video_skip";

class TreeHouse : public RoomFixture {
 protected:
  TreeHouse() : RoomFixture({"rm_treehouse"}, LevelId::level3) {}

  void Close(Name close_up) { Do(CloseButtonOf(close_up)); }
  void DoneElsewhere(Name event) {
    level().saved.profile_data.CurrentSet().entries[std::string(event)].done = true;
  }
  void Reload() {
    Restart();
    Settle();
  }
  bool IsOpen(Name event) {
    const auto& quest = level().game.progress_names_room;
    const auto row = std::ranges::find(quest, event, &QuestRow::event);
    return row != quest.end() && level().progress().IsOpenTask(*row);
  }
  bool Pressable(Name node) { return scene().Exists(node) && CanPress(node); }
  std::string OpenCloseUp() { return level().subroom().GetCurrentSubRoom(); }
  std::string HintPlace(Name event) { return level().hints().hint.at(std::string(event)).use_place; }
  int Count(Name item) { return static_cast<int>(std::ranges::count(Inventory(), std::string(item))); }
  void SoakTheSocket() {
    DoneElsewhere("use_socketdial");
    DoneElsewhere("win_socketandplug");
    level().common().CallEventHandler("win_socketandplug");
    Settle();
  }
};

TEST_F(TreeHouse, TheCageOpensWithTheRulerAndGoldieLeavesHerSignOnlyWhenFedTwice) {
  Do("gzz_treehouse_cage");
  Do("spr_cage_socketdial");
  EXPECT_THAT(Inventory(), Contains("inv_socketdial"));
  // Nothing goes into a dish while the case is shut.
  Use("inv_goldplating", "obj_cage_use_goldplating");
  EXPECT_FALSE(IsDone("use_goldplating"));
  Do("obj_cage_use_ruler3");
  EXPECT_EQ(Remark(), "bbt_cage_use_ruler3");

  Use("inv_ruler3", "obj_cage_use_ruler3");
  EXPECT_TRUE(IsDone("use_ruler3"));
  Do("spr_cage_pliers");
  Do("spr_cage_ironfeather44");
  EXPECT_EQ(scene().Props("txt_inv_ironfeather44_count").text, "1");
  // While the note is read, nothing can be used.
  Do("spr_cage_note");
  EXPECT_EQ(Remark(), "bbt_cage_note");
  Drop("inv_goldplating", "obj_cage_use_goldplating");
  EXPECT_FALSE(IsDone("use_goldplating"));
  Do("spr_cage_note_big");

  Drop("inv_goldplating", "obj_cage_use_goldplating");
  EXPECT_TRUE(IsDone("use_goldplating"));
  EXPECT_FALSE(Pressable("spr_cage_emergencysign"));
  Close("zz_cage");
  Reload();
  Do("gzz_treehouse_cage");
  EXPECT_GT(scene().Props("anm_cage_feed1").frame, 0);
  EXPECT_FALSE(Pressable("spr_cage_emergencysign"));
  // With one meal the room still shows her on the sign.
  EXPECT_TRUE(scene().Exists("spr_treehouse_cage_lizard"));
  EXPECT_EQ(scene().Props("spr_treehouse_cage_lizard_fed").alp, 0);

  Use("inv_coloredshards", "obj_cage_use_coloredshards");
  EXPECT_TRUE(IsDone("use_coloredshards"));
  EXPECT_TRUE(Pressable("spr_cage_emergencysign"));
  EXPECT_THAT(Loops(), Contains("assets/levels/common/audio/level3/aud_eating_animal_env"));
  Do("spr_cage_emergencysign");
  // The cage keeps its gate for its puzzle piece.
  EXPECT_EQ(OpenCloseUp(), "zz_cage");
  Do("spr_cage_collect");
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_treehouse_cage"));
  EXPECT_THAT(Loops(), Not(Contains("assets/levels/common/audio/level3/aud_eating_animal_env")));
  EXPECT_THAT(Inventory(), testing::IsSupersetOf(
                               {"inv_socketdial", "inv_pliers", "inv_ironfeather44", "inv_emergencysign"}));
  const auto items = Inventory();
  Reload();
  EXPECT_EQ(Inventory(), items);
  EXPECT_FALSE(scene().Exists("spr_treehouse_cage_close") || scene().Exists("spr_treehouse_cage_simbol"));
  // The room shows her where the close-up leaves her, off the sign.
  EXPECT_FALSE(scene().Exists("spr_treehouse_cage_lizard"));
  EXPECT_EQ(scene().Props("spr_treehouse_cage_lizard_fed").alp, 1);
}

TEST_F(TreeHouse, TheDiaryIsReadOverThreePagesKeepsItsPageAndIsPutAwayOnTheShelf) {
  Do("gzz_treehouse_shelf3");
  Do("spr_shelf3_invkaleidoscope");
  EXPECT_FALSE(scene().Props("inv_kaleidoscope").drag);
  // While a photograph is read, the key does not go in.
  Do("spr_shelf3_photo2");
  EXPECT_EQ(Remark(), "bbt_shelf3_photo2");
  Use("inv_geometricalkey", "obj_shelf3_use_geometricalkey");
  EXPECT_FALSE(IsDone("use_geometricalkey"));
  Do("spr_shelf3_photo2_big");
  Drop("inv_geometricalkey", "obj_shelf3_use_geometricalkey");
  ASSERT_TRUE(IsDone("use_geometricalkey"));
  EXPECT_FALSE(Pressable("spr_shelf3_battery12"));
  // Nothing asks for the diary to be put away before it has been read.
  EXPECT_FALSE(IsOpen("clk_bookdiary_close"));

  Do("spr_shelf3_book");
  EXPECT_EQ(HintPlace("clk_bookdiary"), "obj_shelf3_clk_bookdiary");
  // The open diary hides the photographs: none peeks out above it, to be read behind it.
  for (const Name photo : {"spr_shelf3_photo1", "spr_shelf3_photo2", "spr_shelf3_photo3"}) {
    const Point top = scene().GetNodePosition(photo) - Point{0, scene().DrawSize(photo).h / 2 - 4};
    EXPECT_NE(scene().NodeAt(top), photo);
  }
  Do("obj_shelf3_clk_bookdiary");
  EXPECT_EQ(Alpha("anm_shelf3_diary2"), 1);
  // Shut again, it can be opened again, at the same page.
  Do("spr_shelf3_book_big");
  EXPECT_EQ(HintPlace("clk_bookdiary"), "spr_shelf3_book");
  Close("zz_shelf3");
  Reload();
  Do("gzz_treehouse_shelf3");
  EXPECT_EQ(Alpha("anm_shelf3_diary2"), 1);
  EXPECT_EQ(Alpha("anm_shelf3_diary1"), 0);
  Do("spr_shelf3_book");
  Do("obj_shelf3_clk_bookdiary");
  Do("obj_shelf3_clk_bookdiary");
  EXPECT_TRUE(IsDone("clk_bookdiary"));
  EXPECT_TRUE(IsOpen("clk_bookdiary_close"));
  EXPECT_EQ(Remark(), "bbt_shelf3_book_close");
  // Followed while the diary is open, the hint points at the page that puts it away.
  EXPECT_EQ(HintPlace("clk_bookdiary_close"), "obj_shelf3_clk_bookdiary_close");
  // Its last page says "Click the page to put it away": the left page does it as well as the right.
  Press(scene().GetNodePosition("spr_shelf3_book_big") + Point{-140, -60});
  Settle();
  EXPECT_TRUE(IsDone("clk_bookdiary_close"));
  EXPECT_EQ(Alpha("spr_shelf3_book2"), 1);
  // The room shows it standing where the close-up has put it.
  EXPECT_EQ(Alpha("spr_treehouse_shelf3_diary_up"), 1);
  EXPECT_FALSE(scene().Exists("spr_treehouse_shelf3_diary"));
  Do("spr_shelf3_battery12");
  Do("spr_shelf3_oldlasercutter");
  Do("spr_shelf3_collect");
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_treehouse_shelf3"));
  EXPECT_THAT(Inventory(),
              testing::IsSupersetOf({"inv_kaleidoscope", "inv_battery22", "inv_oldlasercutter"}));
}

TEST_F(TreeHouse, TheLampLightsTheDeskWhoseDrawerAndBookOpenAndStayOpenAfterAReload) {
  EXPECT_FALSE(Pressable("gzz_treehouse_desk3"));
  SoakTheSocket();
  EXPECT_FALSE(scene().Exists("gmg_treehouse_socketandplug"));
  EXPECT_TRUE(Pressable("gzz_treehouse_desk3"));
  EXPECT_EQ(Alpha("spr_treehouse_lamplight"), 1);

  Do("gzz_treehouse_desk3");
  Do("spr_desk3_ruler3");
  Do("spr_desk3_glasstube");
  Do("obj_desk3_use_ruzazobracelet");
  EXPECT_EQ(Remark(), "bbt_desk3_use_ruzazobracelet");
  Use("inv_ruzazobracelet", "obj_desk3_use_ruzazobracelet");
  ASSERT_TRUE(IsDone("use_ruzazobracelet"));
  Close("zz_desk3");
  Reload();
  Do("gzz_treehouse_desk3");
  EXPECT_EQ(Alpha("anm_desk3_door_open"), 1);
  EXPECT_FALSE(scene().Exists("anm_desk3_door_xx"));
  for (const Name take : {"spr_desk3_plate", "spr_desk3_cloth3", "spr_desk3_pieceofcanvas"}) Do(take);
  EXPECT_EQ(scene().Props("inv_devisebase_plus").res, "assets/levels/common/common_res/plus");

  Use("inv_ruzazosignet", "obj_desk3_use_ruzazosignet");
  // Its cover open, the shut book with its clasp is gone.
  EXPECT_FALSE(scene().Exists("anm_desk3_book_small_xx"));
  Do("obj_desk3_clk_book");
  EXPECT_TRUE(IsDone("clk_book"));
  Do("spr_desk3_letterm");
  EXPECT_THAT(Inventory(), Contains("inv_letterm"));
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_treehouse_desk3"));
  Reload();
  EXPECT_FALSE(scene().Exists("gzz_treehouse_desk3") || scene().Exists("gmg_treehouse_socketandplug"));
  EXPECT_EQ(Alpha("spr_treehouse_lamp_shine"), 1);
}

TEST_F(TreeHouse, TheSpyglassFilmHoldsEachOfItsLinesLongEnoughToRead) {
  const std::vector<FilmLine> lines = WatchFilm([&] { Press("obj_treehouse_clk_spyglass"); });
  EXPECT_EQ(lines.size(), 3);
  ExpectReadable(lines);
}

TEST_F(TreeHouse, TheSpyglassFilmGivesItsLensOnceEvenWhenTheGameIsLeftDuringIt) {
  EXPECT_TRUE(scene().Exists("spr_treehouse_spyglass_lens"));
  Press("obj_treehouse_clk_spyglass");
  WaitUntil([&] { return CanPress(kFilmSkip); }, "the film's skip button");
  Press(kFilmSkip);
  // The game is left while the spyglass still turns; the film plays again at the next visit.
  Wait(0.8);
  ASSERT_FALSE(IsDone("see_zoom_mastershouse"));
  Restart();
  WaitUntil([&] { return CanPress(kFilmSkip); }, "the film again");
  Press(kFilmSkip);
  WaitUntil([&] { return IsDone("get_lens_3_2"); }, "the lens");
  Settle();
  EXPECT_EQ(Count("inv_lens_3_2"), 1);
  EXPECT_EQ(Remark(), "bbt_controlroom_see_zoom_mastershouse");
  // The tree house's own wind comes back, not another place's.
  EXPECT_THAT(Loops(), Contains("assets/levels/common/audio/level3/aud_treehouse_env"));
  EXPECT_THAT(Loops(), Not(Contains("assets/levels/common/audio/level1/aud_crater_env")));
  EXPECT_FALSE(scene().Exists("spr_treehouse_spyglass_lens")) << "the spyglass still shows the lens it lost";
  Reload();
  EXPECT_EQ(Count("inv_lens_3_2"), 1);
  EXPECT_FALSE(scene().Exists("obj_treehouse_clk_spyglass") || scene().Exists("gfx_treehouse_lens_3_2") ||
               scene().Exists("spr_treehouse_spyglass_lens"));
}

}  // namespace
}  // namespace qm
