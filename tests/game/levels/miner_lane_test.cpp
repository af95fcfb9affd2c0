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
  bool Has(Name item) {
    return scene().GetNodeFamily(item).parent == Cat("itm_int_inventory_", GetObjectName(item));
  }
  const Fields& Dial() { return Record().CurrentSet().entries.at("win_phonebooth").fields; }
};

// Once the token is off it, the page turns at a press anywhere on its leaf, not only at its edge.
TEST_F(MinerLane, TheBooksPageTurnsAtAPressOnItsLeaf) {
  Do("gzz_minerlane_bench");
  Do("obj_bench_clk_open");
  const Point leaf = scene().FieldBounds("anm_bench_book_page_1")->Centre();
  Do("spr_bench_phonetoken");
  Press(leaf);
  Settle();
  EXPECT_TRUE(IsDone("clk_page"));
}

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

// Inside the bench the hint points at the closed book first, and at what lies in it once it is open.
TEST_F(MinerLane, TheHintLeadsIntoTheBook) {
  Do("gzz_minerlane_bench");
  Do("spr_bench_button23");
  Do("spr_bench_collect");
  EXPECT_TRUE(HintPointsAt("obj_bench_clk_open"));
  Do("obj_bench_clk_open");
  EXPECT_TRUE(HintPointsAt("spr_bench_phonetoken"));
}

// The room shows on the bench only what its close-up has brought out, and the lever stays in its socket,
// there as in the room, with the drawer it slid out.
TEST_F(MinerLane, TheBenchInTheRoomShowsWhatItsCloseUpHasBroughtOut) {
  const auto shown = [this](Name node) { return scene().Exists(node) && Alpha(node) > 0; };
  for (const Name node : {"spr_minerlane_bench_gold", "spr_minerlane_bench_detail",
                          "spr_minerlane_bench_lever", "spr_minerlane_bench_drawer"})
    EXPECT_FALSE(shown(node)) << node;
  Do("gzz_minerlane_bench");
  Use("inv_brokenlever", "obj_bench_use_brokenlever");
  EXPECT_TRUE(shown("spr_bench_lever_arm"));
  EXPECT_TRUE(shown("spr_minerlane_bench_detail"));
  EXPECT_TRUE(shown("spr_minerlane_bench_lever"));
  EXPECT_TRUE(shown("spr_minerlane_bench_drawer"));
  Use("inv_plasterpiece", "obj_bench_use_plasterpiece");
  EXPECT_TRUE(shown("spr_minerlane_bench_gold"));
  Do("spr_bench_gold23");
  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("spr_minerlane_bench_gold"));
  EXPECT_TRUE(shown("spr_minerlane_bench_item"));
  EXPECT_TRUE(shown("spr_minerlane_bench_detail"));
  EXPECT_TRUE(shown("spr_minerlane_bench_lever"));
  Do("gzz_minerlane_bench");
  EXPECT_TRUE(shown("spr_bench_lever_arm"));
}

// The bench's gate stays while a find or the puzzle piece is missing, and goes with the last, wherever it
// lies: here the number card in the book, with both close-ups closing.
TEST_F(MinerLane, TheBenchsGateGoesWithItsLastFindEvenInsideTheBook) {
  Do("gzz_minerlane_bench");
  Do("spr_bench_button23");
  Do("spr_bench_collect");
  Use("inv_brokenlever", "obj_bench_use_brokenlever");
  EXPECT_FALSE(scene().Exists("anm_bench_xx_1"));
  Do("spr_bench_geometricpart2");
  Use("inv_plasterpiece", "obj_bench_use_plasterpiece");
  Reopen("gzz_minerlane_bench");
  EXPECT_EQ(scene().Props("anm_bench_use_flower").alp, 1);
  for (const Name find : {"spr_bench_gold23", "spr_bench_desksign"}) Do(find);
  EXPECT_FALSE(scene().Exists("spr_minerlane_bench_item"));
  Do("obj_bench_clk_open");
  Do("spr_bench_phonetoken");
  Do("obj_bench_clk_page");
  EXPECT_TRUE(scene().Exists("gzz_minerlane_bench"));
  Use("inv_bookmark", "obj_bench_use_bookmark");
  EXPECT_FALSE(scene().Exists("gzz_minerlane_bench"));
  EXPECT_TRUE(level().subroom().GetListSubRoom().empty());
  EXPECT_TRUE(CanPress("gzz_minerlane_phonebooth"));
}

TEST_F(MinerLane, TheDroneGivesItsFindsOnceOpenedAndTheCheckpointLetsNibThroughTheCutPane) {
  const auto lit = [&](Name item) {
    return scene().Props(Cat(item, "_plus")).res == "assets/levels/common/common_res/plus";
  };
  for (const Name event : {"get_bolts15", "get_bolts45", "get_bolts55"}) DoneElsewhere(event);
  Do("gzz_minerlane_phonebooth");
  Do("spr_phonebooth_bolts35");
  Do(CloseButtonOf("zz_phonebooth"));
  EXPECT_FALSE(lit("inv_brokengenerator")) << "a piece of the bolts is still in the drone";
  Do("gzz_minerlane_brokendrone");
  Do("spr_brokendrone_bolts25");
  EXPECT_TRUE(lit("inv_brokengenerator"));
  EXPECT_EQ(scene().Props("txt_inv_bolts55_count").text, "2");
  Do("spr_brokendrone_collect");
  Bring("inv_spinner");
  Drop("inv_spinner", "obj_brokendrone_use_spinner");
  EXPECT_FALSE(IsDone("use_spinner")) << "the cap is still on";
  Use("inv_functioningscrewgun", "obj_brokendrone_use_functioningscrewgun");
  Do("spr_brokendrone_fuse22");
  Drop("inv_spinner", "obj_brokendrone_use_spinner");
  EXPECT_TRUE(IsDone("get_cablescrew")) << "the screw comes loose by itself";
  EXPECT_FALSE(scene().Exists("gzz_minerlane_brokendrone"));
  EXPECT_EQ(Alpha("spr_minerlane_brokendrone_spinner"), 1) << "the spinner stays on the drone's hub";
  for (const Name item : {"inv_bolts55", "inv_fuse22", "inv_cablescrew"}) EXPECT_TRUE(Has(item)) << item;

  Bring("inv_elf2");
  Drop("inv_elf2", "gzz_minerlane_checkpoint");
  EXPECT_TRUE(level().subroom().GetListSubRoom().empty()) << "no hole for Nib yet";
  Do("gzz_minerlane_checkpoint");
  Do("spr_checkpoint_tape");
  EXPECT_TRUE(lit("inv_brokenumbrella"));
  Use("inv_filehandle", "obj_checkpoint_use_filehandle");
  EXPECT_TRUE(IsDone("get_file"));
  Use("inv_functioningglasscutter", "obj_checkpoint_use_functioningglasscutter");
  Drag("inv_elf2", "obj_checkpoint_use_elf2");
  WaitUntil([&] { return !Has("inv_elf2"); }, "Nib goes through");
  Settle();
  EXPECT_TRUE(Has("inv_elf2"));
  EXPECT_FALSE(scene().Exists("gzz_minerlane_checkpoint"));
  EXPECT_TRUE(CanPress("grm_minerlane_mineralfactory"));
  const double up = scene().Props("spr_minerlane_barrier").ang;
  EXPECT_GT(up, 1) << "the barrier is let up over the open way";

  Restart();
  Settle();
  EXPECT_TRUE(Has("inv_file"));
  EXPECT_FALSE(Has("inv_filehandle"));
  EXPECT_TRUE(CanPress("grm_minerlane_mineralfactory"));
  EXPECT_EQ(scene().Props("spr_minerlane_checkpoint_hole").alp, 1);
  EXPECT_EQ(scene().Props("spr_minerlane_barrier").ang, up);
}

// Each use place answers a press before its item with its remark and its clip, and marks nothing.
TEST_F(MinerLane, EachUsePlaceSaysWhatItLacks) {
  const struct {
    Name gate;
    Name place;
  } places[] = {
      {"gzz_minerlane_bench", "obj_bench_use_brokenlever"},
      {"gzz_minerlane_bench", "obj_bench_use_plasterpiece"},
      {"gzz_minerlane_brokendrone", "obj_brokendrone_use_functioningscrewgun"},
      {"gzz_minerlane_checkpoint", "obj_checkpoint_use_filehandle"},
      {"gzz_minerlane_phonebooth", "obj_phonebooth_use_phonetoken"},
      {"gzz_minerlane_phonebooth", "obj_phonebooth_use_phonenumber"},
      {"gzz_minerlane_phonebooth", "obj_phonebooth_use_button33"},
      {"", "obj_minerlane_use_umbrella"},
  };
  for (const auto& [gate, place] : places) {
    if (!std::string_view(gate).empty()) Do(gate);
    Do(place);
    const std::string remark = Cat("bbt_", GetObjectName(place));
    EXPECT_EQ(scene().Props("txt_int_blackbartext").text, remark);
    EXPECT_TRUE(CanPress(place)) << place << " is free again once its clip has ended";
    if (!std::string_view(gate).empty()) Do(CloseButtonOf(Cat("zz_", GetObjectName(GetObjectName(gate)))));
  }
  EXPECT_EQ(scene().Props("anm_phonebooth_telephone_receiver").alp, 1);
  for (const Name event : {"use_brokenlever", "use_phonenumber", "use_umbrella"}) EXPECT_FALSE(IsDone(event));
}

TEST_F(MinerLane, TheDialTakesTheNumberOnlyOnceTheBoothIsWholeAndAWrongKeyStartsItAgain) {
  DoneElsewhere("get_button13");
  DoneElsewhere("get_bookmark");
  Do("gzz_minerlane_bench");
  Do("spr_bench_button23");
  Do("obj_bench_clk_open");
  Do("spr_bench_phonetoken");
  Do("obj_bench_clk_page");
  Use("inv_bookmark", "obj_bench_use_bookmark");
  Do(CloseButtonOf("zz_bench"));

  Bring("inv_button33");
  Drop("inv_button33", "gzz_minerlane_phonebooth");
  EXPECT_TRUE(level().subroom().GetListSubRoom().empty()) << "one of the three buttons is missing";
  DoneElsewhere("get_button33");
  Drop("inv_button33", "gzz_minerlane_phonebooth");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_phonebooth");
  Use("inv_phonenumber", "obj_phonebooth_use_phonenumber");
  Drop("inv_button33", "obj_phonebooth_use_button33");
  EXPECT_FALSE(CanPress("obj_phonebooth_mmg_5")) << "no token yet";
  Drop("inv_phonetoken", "obj_phonebooth_use_phonetoken");
  ASSERT_TRUE(CanPress("obj_phonebooth_mmg_5"));

  // A wrong press stands in red in the window while the receiver rattles, and then the number is gone.
  for (const int key : {5, 8}) Do(Cat("obj_phonebooth_mmg_", key));
  Press("obj_phonebooth_mmg_3");
  Wait(0.5);
  const NodeProps& window = scene().Props("txt_phonebooth_number");
  EXPECT_EQ(window.text, "583");
  EXPECT_GT(window.fontcolor_r, 0.5);
  EXPECT_LT(window.fontcolor_g, 0.1);
  Settle();
  EXPECT_EQ(window.text, "");
  Do("obj_phonebooth_mmg_5");
  EXPECT_EQ(window.text, "5");
  EXPECT_LT(window.fontcolor_r, 0.1) << "the right press is in the window's own ink";
  Reopen("gzz_minerlane_phonebooth");
  for (const int key : {5, 8, 8, 3, 2}) Do(Cat("obj_phonebooth_mmg_", key));
  const auto expect_state = [&](const std::vector<int>& array, int num) {
    const Fields* state = Dial().Record("state");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->Ints("array", 0, 12), array);
    EXPECT_EQ(state->Int("num", 1, 7), num);
    EXPECT_FALSE(Dial().values().contains("array") || Dial().values().contains("num")) << "no flat fields";
  };
  expect_state({5, 8, 8, 3, 2, 0}, 6);

  // A reload keeps the record, but starts the number again.
  Reopen("gzz_minerlane_phonebooth");
  expect_state({5, 8, 8, 3, 2, 0}, 6);
  Do("obj_phonebooth_mmg_7");
  EXPECT_FALSE(IsDone("win_phonebooth"));
  SolvePhoneBooth(*this);
  ASSERT_TRUE(IsDone("win_phonebooth"));
  EXPECT_FALSE(CanPress("obj_phonebooth_mmg_5"));

  Reopen("gzz_minerlane_phonebooth");
  Do("spr_phonebooth_qksign2");
  EXPECT_TRUE(IsDone("get_qksign2"));
}

// The booth's window stays dark until the token is in, and then shows what has been dialled: a wrong key
// with the rest until the number starts again, and the whole number once it is through.
TEST_F(MinerLane, TheBoothsWindowLightsWithTheTokenAndShowsTheNumberAsItIsDialled) {
  for (const Name event : {"get_button13", "get_button23", "get_button33"}) DoneElsewhere(event);
  Bring("inv_button33");
  Drop("inv_button33", "gzz_minerlane_phonebooth");
  Use("inv_phonenumber", "obj_phonebooth_use_phonenumber");
  Drop("inv_button33", "obj_phonebooth_use_button33");
  const auto window = [&] { return scene().Props("txt_phonebooth_number").text; };
  EXPECT_EQ(Alpha("spr_phonebooth_display_lit"), 0);
  Use("inv_phonetoken", "obj_phonebooth_use_phonetoken");
  EXPECT_EQ(Alpha("spr_phonebooth_display_lit"), 1);

  Do("obj_phonebooth_mmg_5");
  Do("obj_phonebooth_mmg_8");
  EXPECT_EQ(window(), "58");
  Press(PointOn("obj_phonebooth_mmg_10"));
  Wait(0.3);
  EXPECT_EQ(window(), "58*") << "the wrong key shows before the number starts again";
  Settle();
  EXPECT_EQ(window(), "");
  SolvePhoneBooth(*this);
  ASSERT_TRUE(IsDone("win_phonebooth"));
  EXPECT_EQ(window(), "588327");

  Reopen("gzz_minerlane_phonebooth");
  EXPECT_EQ(Alpha("spr_phonebooth_display_lit"), 1);
  EXPECT_EQ(window(), "588327");
}

// The open book takes a press on its pages without shutting; a press beside it, or its close button, shuts
// it.
TEST_F(MinerLane, ThePagesOfTheOpenBookTakeAPressWithoutClosingIt) {
  Do("gzz_minerlane_bench");
  Do("obj_bench_clk_open");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_bench_book");
  Press(Point{380, 384});
  Settle();
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_bench_book");
  Do(CloseButtonOf("zz_bench_book"));
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_bench");
}

TEST_F(MinerLane, TheDialsFlatFieldsFromAnOlderStoreAreTakenIntoItsRecord) {
  struct Case {
    std::vector<int> array;
    int num;
    std::vector<int> kept_array;
    int kept_num;
  };
  for (const Case& c : {Case{{5, 8, 8, 0, 0, 0}, 4, {5, 8, 8, 0, 0, 0}, 4},
                        Case{{5, 8, 8, 0, 0, 0}, 9, {0, 0, 0, 0, 0, 0}, 1}}) {
    Fields& saved = level().saved.profile_data.CurrentSet().entries["win_phonebooth"].fields;
    saved.Clear();
    saved.Set("array", c.array);
    saved.Set("num", c.num);
    Reopen("gzz_minerlane_phonebooth");
    ASSERT_TRUE(Dial().Record("state")) << c.num;
    EXPECT_EQ(Dial().Record("state")->Ints("array", 0, 12, 6), c.kept_array) << c.num;
    EXPECT_EQ(Dial().Record("state")->Int("num", 1, 6), c.kept_num) << c.num;
    EXPECT_EQ(Dial().values().size(), 1) << "only the record is left";
    Do(CloseButtonOf("zz_phonebooth"));
  }
}

TEST_F(MinerLane, TheBalconysFindsStayGoneOnceItsSearchIsWon) {
  EXPECT_FALSE(CanPress("gzz_minerlane_balcony"));
  Use("inv_umbrella", "obj_minerlane_use_umbrella");
  Do("gzz_minerlane_balcony");
  Do("spr_balcony_blanket");
  for (const int n : {3, 1}) Do(Cat("spr_balcony_ho_obj", n));
  Reopen("gzz_minerlane_balcony");
  for (const int n : {3, 1}) EXPECT_FALSE(scene().Exists(Cat("spr_balcony_ho_obj", n)));
  EXPECT_EQ(MiniPanelPlace(), (Point{300, -40}));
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
  WaitUntil([&] { return scene().Exists("rm_minerlane") && scene().Props("rm_minerlane").color_r == 0; },
            "the lane to go dark");
  WaitUntil([&] { return IsDone("see_abduction"); }, "see_abduction");
  Settle();
  for (int line = 1; line <= 3; ++line) Do("obj_int_dialog_character_input");
  ASSERT_TRUE(IsDone("see_squad2"));
  while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  EXPECT_TRUE(Has("inv_pendantdororu"));
  EXPECT_TRUE(CanPress("grm_minerlane_backyard"));
  EXPECT_EQ(scene().Props("rm_minerlane").color_r, 1);

  // Hesper has spoken, and the lane stays lit with its gate open.
  Restart();
  Settle();
  EXPECT_EQ(scene().Props("rm_minerlane").color_r, 1);
  EXPECT_TRUE(CanPress("grm_minerlane_backyard"));
  EXPECT_FALSE(scene().Exists("obj_minerlane_clk_dlg_squad2"));
}

}  // namespace
}  // namespace qm
