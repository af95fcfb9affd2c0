// The squad's temporary quarters played by pointer: the laptop and its search, the case with its chip lock
// and compartment, the wardrobe, the sickroom's door, the safe as seen from the room, and the turn of the
// story when the punch card comes out of the safe. The safe itself is not loaded: the tests mark what it
// marks.
#include <gmock/gmock.h>

#include "game/levels/bare_room.h"
#include "game/levels/room_fixture.h"
#include "game/shared/messages.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr Name kRoom = "rm_temporarydtquartersext";
constexpr Name kComaExit = "grm_temporarydtquartersext_comaroomext";
constexpr Name kTensionCue = "assets/levels/common/audio/aud_tention4_mus";

// The memory-loss sends the player to the main street, which is a bare room here.
void AddStandIns(Catalog& catalog) { AddBareRoom(catalog, "mainstreetext", "crater"); }

class Quarters : public RoomFixture {
 protected:
  Quarters() : RoomFixture({"rm_mainstreetext", std::string(kRoom)}, LevelId::levelext, AddStandIns) {
    announced_ = CanPress("obj_int_dialog_task");
    CloseTaskDialogs();
  }

  void Reload() {
    Restart();
    Settle();
    announced_ = CanPress("obj_int_dialog_task");
    CloseTaskDialogs();
  }
  // What another place marks, as it would: its handlers run here once the room is entered again.
  void Use(Name item, Name place) {
    if (std::ranges::count(Inventory(), item) == 0) Bring(item);
    Drop(item, place);
  }
  bool FilmShows() { return CanPress("obj_int_dialog_video_skip"); }
  bool Heard(Name path) {
    const std::vector<SoundRequest> heard = host().sound.TakeStarted();
    return std::ranges::any_of(heard, [path](const SoundRequest& sound) { return sound.path == path; });
  }

  std::vector<int> Findable() {
    std::vector<int> open;
    for (int n = 1; n <= 6; ++n) {
      if (CanPress(Cat("spr_laptopext_ho_obj", n))) open.push_back(n);
    }
    return open;
  }
  void Find(int n) { Do(Cat("spr_laptopext_ho_obj", n)); }
  void StartTheSearch() {
    Do("gzz_temporarydtquartersext_laptopext");
    Use("inv_fingerprintext", "obj_laptopext_use_fingerprintext");
  }
  void OpenTheWardrobe() {
    Do("gzz_temporarydtquartersext_wardrobeext");
    Do("obj_wardrobeext_clk_wardrobeext");
  }

  bool announced_ = false;
};

TEST_F(Quarters, TheFirstEntryAloneAnnouncesTheSearchForRuzazoAndCuesTheMusic) {
  EXPECT_TRUE(IsDone("opn_temporarydtquartersext"));
  EXPECT_TRUE(announced_);
  EXPECT_TRUE(Heard(kTensionCue));
  Reload();
  EXPECT_FALSE(announced_);
  EXPECT_FALSE(Heard(kTensionCue));

  // The radio on the floor turns into something else now and then: caught as itself, it is the morph.
  constexpr Name kMorph = "spr_temporarydtquartersext_collect_morph_item";
  WaitUntil([&] { return CanPress(kMorph); }, "the radio");
  Do(kMorph);
  EXPECT_TRUE(IsDone("get_collect_morph_item_4_7"));
  Reload();
  EXPECT_FALSE(scene().Exists("obj_temporarydtquartersext_morph"));
}

TEST_F(Quarters, TheWardrobeOpensForTheChipAndTheTotemAndThePliersCutTheHangerFree) {
  // The pliers want the doors open: before that they stay in hand, and do not even open the wardrobe.
  Bring("inv_pliersext");
  Drop("inv_pliersext", "gzz_temporarydtquartersext_wardrobeext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_THAT(Inventory(), Contains("inv_pliersext"));

  OpenTheWardrobe();
  EXPECT_TRUE(IsDone("clk_wardrobeext"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_wardrobeext_close"));
  EXPECT_TRUE(Shown("spr_temporarydtquartersext_wardrobeext_open"));
  Do("spr_wardrobeext_totempart23ext");
  Do("spr_wardrobeext_casechip_4_2ext");
  EXPECT_EQ(scene().Props("txt_inv_casechip22ext_count").text, "1");
  Leave();

  // What other places give comes back with their events; here it is handed over again.
  Reload();
  Use("inv_pliersext", "gzz_temporarydtquartersext_wardrobeext");
  ASSERT_TRUE(IsOpen("zz_wardrobeext")) << "the doors are open, so the pliers lead in";
  EXPECT_FALSE(scene().Exists("obj_wardrobeext_clk_wardrobeext"));
  EXPECT_FALSE(scene().Exists("spr_wardrobeext_totempart23ext"));
  Do("obj_wardrobeext_use_pliersext");
  EXPECT_EQ(Remark(), "bbt_wardrobeext_use_pliersext");
  // Held to the DT plate tied under the hanger, they cut the wire as well as at its hook.
  ReachItem("inv_pliersext");
  Drag("inv_pliersext", scene().FieldBounds("spr_wardrobeext_dtmonogramext")->Centre());
  Settle();
  EXPECT_TRUE(IsDone("use_pliersext"));
  const std::vector<std::string> bar = Inventory();
  const auto monogram = std::ranges::find(bar, "inv_dtmonogramext");
  const auto hanger = std::ranges::find(bar, "inv_brokenhangerext");
  ASSERT_NE(monogram, bar.end());
  ASSERT_NE(hanger, bar.end());
  EXPECT_LT(monogram, hanger) << "the monogram comes first";
  EXPECT_FALSE(level().subroom().IsInSubRoom()) << "nothing is left in the wardrobe";
  EXPECT_FALSE(scene().Exists("gzz_temporarydtquartersext_wardrobeext"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_wardrobeext_hanger"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_wardrobeext_casepart"));
}

// The chip is taken only whole, and only once the star is off the lid, so that a hint leads to the star.
TEST_F(Quarters, TheCaseOpensInTwoStagesAndItsGateWaitsForItsPiece) {
  OpenTheWardrobe();
  Do("spr_wardrobeext_casechip_4_2ext");
  Leave();
  Do("gzz_temporarydtquartersext_dtcaseext");
  Drop("inv_casechip22ext", "obj_dtcaseext_use_casechip_4_2ext");
  EXPECT_FALSE(IsDone("use_casechip_4_2ext")) << "one half of the chip";
  MarkElsewhere("get_casechip_4_1ext");
  Drop("inv_casechip22ext", "obj_dtcaseext_use_casechip_4_2ext");
  EXPECT_FALSE(IsDone("use_casechip_4_2ext")) << "the star still lies on the lid";
  EXPECT_THAT(Inventory(), Contains("inv_casechip22ext"));
  const std::vector<QuestRow> quest = LevelExtQuest();
  const auto row = std::ranges::find(quest, "use_casechip_4_2ext", &QuestRow::event);
  ASSERT_NE(row, quest.end());
  EXPECT_THAT(row->needs, Contains("get_starext"));
  Do("spr_dtcaseext_starext");
  // Not the compartment yet: the symbol stays in hand.
  Bring("inv_totemsymbolext");
  Leave();
  Drop("inv_totemsymbolext", "gzz_temporarydtquartersext_dtcaseext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Do("gzz_temporarydtquartersext_dtcaseext");
  EXPECT_FALSE(CanPress("spr_dtcaseext_walletext"));
  Drop("inv_casechip22ext", "obj_dtcaseext_use_casechip_4_2ext");
  EXPECT_TRUE(IsDone("use_casechip_4_2ext"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_casechip22ext")));
  EXPECT_TRUE(Shown("spr_temporarydtquartersext_dtcaseext_open"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_dtcaseext_close"));

  Reload();
  EXPECT_TRUE(Shown("obj_temporarydtquartersext_dtcaseext_button_after"));
  Use("inv_totemsymbolext", "gzz_temporarydtquartersext_dtcaseext");
  ASSERT_TRUE(IsOpen("zz_dtcaseext")) << "the case is open, so the symbol leads in";
  EXPECT_TRUE(Shown("anm_dtcaseext_door_open"));
  EXPECT_FALSE(scene().Exists("anm_dtcaseext_door_xx"));
  Do("spr_dtcaseext_powderext");
  EXPECT_EQ(scene().Props("inv_walletext_plus").res, "assets/levels/common/common_res/plus");
  Do("spr_dtcaseext_walletext");
  EXPECT_FALSE(scene().Props("inv_walletext").drag);
  EXPECT_FALSE(CanPress("spr_dtcaseext_note"));
  Drop("inv_totemsymbolext", "obj_dtcaseext_use_totemsymbolext");
  EXPECT_TRUE(IsDone("use_totemsymbolext"));

  // The squad's orders lie in the compartment; the case shuts them when it closes.
  Do("spr_dtcaseext_note");
  EXPECT_EQ(Remark(), "bbt_dtcaseext_note");
  EXPECT_TRUE(Shown("spr_dtcaseext_note_big"));
  level().subroom().CloseSubRoom();
  Settle();
  EXPECT_FALSE(Shown("spr_dtcaseext_note_big"));

  Do("gzz_temporarydtquartersext_dtcaseext");
  for (const Name take :
       {"spr_dtcaseext_deviceext", "spr_dtcaseext_boxcutterext", "spr_dtcaseext_eyeamuletext"})
    Do(take);
  EXPECT_FALSE(scene().Props("inv_deviceext").drag);
  EXPECT_TRUE(IsOpen("zz_dtcaseext")) << "the piece is still there";
  Do("spr_dtcaseext_collect");
  EXPECT_TRUE(IsDone("get_collect2_obj_33"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_temporarydtquartersext_dtcaseext"));
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_starext", "inv_eyeamuletext", "inv_powderext", "inv_walletext",
                                         "inv_deviceext", "inv_boxcutterext"}));
  for (const Name gone :
       {"spr_temporarydtquartersext_dtcaseext_star", "spr_temporarydtquartersext_dtcaseext_eye",
        "spr_temporarydtquartersext_dtcaseext_power", "spr_temporarydtquartersext_dtcaseext_wallet",
        "spr_temporarydtquartersext_dtcaseext_device", "spr_temporarydtquartersext_dtcaseext_knife"})
    EXPECT_FALSE(scene().Exists(gone)) << gone;
}

TEST_F(Quarters, TheLaptopsSearchFindsThreeAtATimeAndEndsWithTheDoorsCode) {
  Do("gzz_temporarydtquartersext_laptopext");
  EXPECT_FALSE(CanPress("spr_laptopext_comaroompasswordext"));
  EXPECT_FALSE(Shown("spr_laptopext_comaroompasswordext")) << "the code is not to be read before the search";
  Do("spr_laptopext_idcardext");
  Use("inv_fingerprintext", "obj_laptopext_use_fingerprintext");
  EXPECT_TRUE(IsDone("use_fingerprintext"));
  EXPECT_TRUE(Shown("spr_temporarydtquartersext_laptopext_light"));
  EXPECT_THAT(Findable(), ElementsAre(1, 2, 3));
  Find(2);
  EXPECT_THAT(Findable(), ElementsAre(1, 3, 4));
  EXPECT_EQ(MiniPanelPlace(), (Point{-302, -40})) << "the list stands inside the frame, clear of its border";

  Reload();
  Do("gzz_temporarydtquartersext_laptopext");
  EXPECT_THAT(Findable(), ElementsAre(1, 3, 4));
  EXPECT_FALSE(scene().Exists("spr_laptopext_ho_obj2"));
  EXPECT_FALSE(scene().Exists("spr_laptopext_taskpanel_obj2"));
  Wait(0.6);
  for (const auto& [n, y] : {std::pair{1, -90.0}, {3, 0.0}, {4, 90.0}, {5, 180.0}, {6, 270.0}})
    EXPECT_DOUBLE_EQ(scene().Props(Cat("spr_laptopext_taskpanel_obj", n)).pos_y, y) << n;
  Find(4);
  Find(1);
  Leave();
  Do("gzz_temporarydtquartersext_laptopext");
  EXPECT_THAT(Findable(), ElementsAre(3, 5, 6));
  for (const int n : {6, 3, 5}) Find(n);
  WaitUntil([&] { return IsDone("get_comaroompasswordext"); }, "the door's code");
  Settle();
  EXPECT_TRUE(IsDone("win_laptopext"));
  EXPECT_THAT(Inventory(), Contains("inv_comaroompasswordext"));
  EXPECT_FALSE(CanPress("obj_int_dialog_ho_button")) << "the laptop shows its ending in place of the dialog";
  EXPECT_TRUE(Shown("spr_laptopext_digits"));
  EXPECT_TRUE(IsOpen("zz_laptopext")) << "the piece is still there";
  Do("spr_laptopext_collect");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_temporarydtquartersext_laptopext"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_laptopext_paper"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_laptopext_card"));
}

// Leaving the laptop with its search under way gives the shared list back to the other searches, and their
// dialogs are none of the laptop's business.
TEST_F(Quarters, TheLaptopLeftUnfinishedLeavesTheSharedListToOtherSearches) {
  StartTheSearch();
  Find(1);
  host().bus.BusSend(Event_DialogHo_Hide{.ho_name = "zz_flowershopextzz"});
  Settle();
  EXPECT_GT(scene().Props("int_taskminipanel").alp, 0) << "the laptop's list still shows";
  EXPECT_THAT(Findable(), ElementsAre(2, 3, 4));
  Leave();
  EXPECT_TRUE(scene().Props("int_taskminipanel").visible);
  EXPECT_TRUE(scene().Props("obj_int_taskminipanel_tasks").visible);
  EXPECT_FALSE(IsDone("win_laptopext"));

  // The same when the map or a hint takes the player away from the open laptop.
  Do("gzz_temporarydtquartersext_laptopext");
  EXPECT_FALSE(scene().Props("obj_int_taskminipanel_tasks").visible);
  level().common().GotoRoom("rm_mainstreetext");
  Settle();
  ASSERT_EQ(CurrentRoom(), "rm_mainstreetext");
  EXPECT_TRUE(scene().Props("int_taskminipanel").visible);
  EXPECT_TRUE(scene().Props("obj_int_taskminipanel_tasks").visible);
  EXPECT_NE(scene().GetNodeFamily("obj_laptopext_ho_taskpanel").parent, "obj_int_taskminipanel_slide");
}

TEST_F(Quarters, TheCardAndThenTheCodeOpenTheWayToTheSickroom) {
  Do("gzz_temporarydtquartersext_laptopext");
  Do("spr_laptopext_idcardext");
  Leave();
  Bring("inv_comaroompasswordext");
  Do("gzz_temporarydtquartersext_comaroomdoorext");
  Drop("inv_comaroompasswordext", "obj_comaroomdoorext_use_comaroompasswordext");
  EXPECT_FALSE(IsDone("use_comaroompasswordext")) << "the card goes in first";
  Do("obj_comaroomdoorext_use_idcardext");
  EXPECT_EQ(Remark(), "bbt_comaroomdoorext_use_idcardext");
  Drop("inv_idcardext", "obj_comaroomdoorext_use_idcardext");
  EXPECT_TRUE(IsDone("use_idcardext"));
  EXPECT_TRUE(Shown("anm_comaroomdoorext_card"));
  EXPECT_FALSE(IsOn(kComaExit));
  Drop("inv_comaroompasswordext", "obj_comaroomdoorext_use_comaroompasswordext");
  EXPECT_TRUE(IsDone("use_comaroompasswordext"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_temporarydtquartersext_comaroomdoorext"));
  for (int reloaded = 0; reloaded < 2; ++reloaded) {
    EXPECT_TRUE(IsOn(kComaExit)) << reloaded;
    EXPECT_TRUE(Shown("obj_temporarydtquartersext_comaroomdoorext_open")) << reloaded;
    EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_comaroomdoorext_close")) << reloaded;
    Reload();
  }
}

TEST_F(Quarters, TheSafesProgressShowsFromTheRoomAndItsGateGoesWithThePunchCard) {
  EXPECT_TRUE(scene().Exists("gmg_temporarydtquartersext_openingsafeext"));
  MarkElsewhere("use_safedialext");
  MarkElsewhere("win_openingsafeext");
  Reload();
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_safe_door_closed"));
  EXPECT_TRUE(Shown("spr_temporarydtquartersext_safe_door_opened"));
  EXPECT_TRUE(scene().Exists("gmg_temporarydtquartersext_openingsafeext"));
}

// The safe sends the player back here with the punch card: the Blank, Ruzazo, and the loss of memory.
TEST_F(Quarters, ThePunchCardBringsTheBlankRuzazoAndTheMemoryLossAndEndsInTheMainStreet) {
  level().common().SetEventDone("get_punchcardext");
  level().common().CallEventHandler("get_punchcardext");
  level().common().GotoRoom(std::string(kRoom));
  WaitUntil([&] { return FilmShows(); }, "the Blank");
  EXPECT_FALSE(scene().Exists("gmg_temporarydtquartersext_openingsafeext"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_safe_book_small"));
  Do("obj_int_dialog_video_skip");
  EXPECT_TRUE(IsDone("see_appearance_villain"));
  ASSERT_TRUE(CanPress("obj_int_dialog_character_input"));
  Do("obj_int_dialog_character_input");

  // Closed in the middle of the talk, the game takes it up again.
  Reload();
  ASSERT_TRUE(CanPress("obj_int_dialog_character_input")) << "no dialogue after the reload";
  EXPECT_EQ(scene().GetNodeFamily("spr_temporarydtquartersext_ruzazo_icon_dialog").parent,
            "int_dialog_character_impl");
  for (int line = 1; line <= 7; ++line) Do("obj_int_dialog_character_input");
  EXPECT_TRUE(IsDone("see_ruzazo"));
  EXPECT_FALSE(scene().Exists("spr_temporarydtquartersext_ruzazo_icon_dialog"));
  // The film of the memory loss has played.
  WaitUntil([&] { return CurrentRoom() == "rm_mainstreetext"; }, "the main street");
  Settle();
  EXPECT_TRUE(IsDone("see_memoryloss"));
  EXPECT_EQ(Remark(), "bbt_temporarydtquartersext_see_memoryloss");
  EXPECT_TRUE(CanPress("obj_int_dialog_task")) << "the last task of the chapter is announced";
  CloseTaskDialogs();
  EXPECT_TRUE(Heard("assets/levels/common/audio/aud_danger1_mus"));
}

}  // namespace
}  // namespace qm
