// The miners' lane played by pointer: the book, the phone booth's dial and the balcony's search, and what a
// reload keeps of them.
#include "game/levels/room_fixture.h"
#include "game/shared/subroom.h"
#include "playtest/game/phonebooth_solver.h"
#include "playtest/game/search_solver.h"

namespace qm {
namespace {

class MinerLane : public RoomFixture {
 protected:
  MinerLane() : RoomFixture({"rm_minerlane"}, LevelId::level2) {
    WaitUntil([&] { return IsDone("see_fallendrone"); }, "see_fallendrone");
    Settle();
  }

  // An event of another place, whose row stands in that place's part of the quest table.
  void DoneElsewhere(Name event) {
    level().saved.profile_data.CurrentSet().entries[std::string(event)].done = true;
  }
  void Use(Name item, Name place) {
    Bring(item);
    Drop(item, place);
  }
  bool Has(Name item) {
    return scene().GetNodeFamily(item).parent == Cat("itm_int_inventory_", GetObjectName(item));
  }
  const Fields& Dial() { return Record().CurrentSet().entries.at("win_phonebooth").fields; }
};

TEST_F(MinerLane, TheBookHidesTheNumberUntilItsPageIsTurnedAndTheBookmarkLaidIn) {
  Bring("inv_bookmark");
  Do("gzz_minerlane_bench");
  Drop("inv_bookmark", "obj_bench_clk_open");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_bench") << "the page is not turned yet";

  Do("obj_bench_clk_open");
  Do("spr_bench_phonetoken");
  Do("obj_bench_clk_page");
  Reopen("gzz_minerlane_bench");
  EXPECT_FALSE(scene().Exists("anm_bench_book_page_1"));
  Bring("inv_bookmark");
  // Dropped on the closed book once the page is turned, the bookmark opens it.
  Drop("inv_bookmark", "obj_bench_clk_open");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_bench_book");
  // The open book lies over where it was dropped; a drop there again opens nothing more.
  Drop("inv_bookmark", "obj_bench_clk_open");
  EXPECT_EQ(level().subroom().GetListSubRoom(), (std::vector<std::string>{"zz_bench", "zz_bench_book"}));
  Drop("inv_bookmark", "obj_bench_use_bookmark");
  EXPECT_TRUE(IsDone("get_phonenumber"));
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_bench");

  Reopen("gzz_minerlane_bench");
  EXPECT_FALSE(scene().Exists("obj_bench_clk_open"));
  EXPECT_TRUE(Has("inv_phonenumber"));
  EXPECT_FALSE(Has("inv_bookmark"));
}

TEST_F(MinerLane, TheDialTakesTheNumberOnlyOnceTheBoothIsWholeAndAWrongKeyStartsItAgain) {
  for (const Name event : {"get_button13", "get_button33"}) DoneElsewhere(event);
  DoneElsewhere("get_bookmark");
  Do("gzz_minerlane_bench");
  Do("spr_bench_button23");
  Do("obj_bench_clk_open");
  Do("spr_bench_phonetoken");
  Do("obj_bench_clk_page");
  Use("inv_bookmark", "obj_bench_use_bookmark");
  Do(CloseButtonOf("zz_bench"));

  Do("gzz_minerlane_phonebooth");
  Use("inv_phonenumber", "obj_phonebooth_use_phonenumber");
  Use("inv_button33", "obj_phonebooth_use_button33");
  EXPECT_FALSE(CanPress("obj_phonebooth_mmg_5")) << "no token yet";
  Drop("inv_phonetoken", "obj_phonebooth_use_phonetoken");
  ASSERT_TRUE(CanPress("obj_phonebooth_mmg_5"));

  for (const int key : {5, 8, 3}) Do(Cat("obj_phonebooth_mmg_", key));
  for (const int key : {5, 8, 8, 3, 2}) Do(Cat("obj_phonebooth_mmg_", key));
  EXPECT_EQ(Dial().Ints("array", 0, 12), (std::vector<int>{5, 8, 8, 3, 2, 0}));
  EXPECT_EQ(Dial().Int("num", 1, 7), 6);

  // A reload starts the number again.
  Reopen("gzz_minerlane_phonebooth");
  Do("obj_phonebooth_mmg_7");
  EXPECT_FALSE(IsDone("win_phonebooth"));
  SolvePhoneBooth(*this);
  ASSERT_TRUE(IsDone("win_phonebooth"));
  EXPECT_FALSE(CanPress("obj_phonebooth_mmg_5"));

  Reopen("gzz_minerlane_phonebooth");
  Do("spr_phonebooth_qksign2");
  EXPECT_TRUE(IsDone("get_qksign2"));
}

TEST_F(MinerLane, TheBalconysFindsStayGoneOnceItsSearchIsWon) {
  EXPECT_FALSE(CanPress("gzz_minerlane_balcony"));
  Use("inv_umbrella", "obj_minerlane_use_umbrella");
  Do("gzz_minerlane_balcony");
  Do("spr_balcony_blanket");
  for (const int n : {3, 1}) Do(Cat("spr_balcony_ho_obj", n));
  Reopen("gzz_minerlane_balcony");
  for (const int n : {3, 1}) EXPECT_FALSE(scene().Exists(Cat("spr_balcony_ho_obj", n)));
  SolveSmallSearch(*this);
  ASSERT_TRUE(IsDone("win_balcony"));
  EXPECT_TRUE(Has("inv_geometricpart1"));

  Reopen("gzz_minerlane_balcony");
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(scene().Exists(Cat("spr_balcony_ho_obj", n))) << n;
  EXPECT_TRUE(Has("inv_geometricpart1"));
}

TEST_F(MinerLane, TheLaneIsDarkAfterTheSkyGoesOutUntilTheRiderHasComeAndHesperHasSpoken) {
  DoneElsewhere("win_controlpanel");
  DoneElsewhere("see_sky");
  Restart();
  Settle();
  WaitUntil([&] { return IsDone("see_abduction"); }, "see_abduction");
  Settle();
  for (int line = 1; line <= 3; ++line) Do("obj_int_dialog_character_input");
  ASSERT_TRUE(IsDone("see_squad2"));
  while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  EXPECT_TRUE(Has("inv_pendantdororu"));
  EXPECT_TRUE(CanPress("grm_minerlane_backyard"));
  EXPECT_EQ(scene().Props("rm_minerlane").color_r, 1);
}

}  // namespace
}  // namespace qm
