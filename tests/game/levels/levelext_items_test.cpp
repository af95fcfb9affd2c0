// The bonus chapter's complex items played by pointer in their views, with the game closed and continued
// between the steps. The rooms that give them are not part of these tests: they are played in a bare room.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/levels/bare_room.h"
#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::ElementsAre;

// The room the items are played in, and an empty scene in place of the one where the hair dryer is mended.
void AddStandIn(Catalog& catalog) {
  AddBareRoom(catalog, "standin");
  AddBarePlace(catalog, "ho_hairdryeradjustmentext", "level1/ho_inplane");
}

constexpr Name kPlus = "assets/levels/common/common_res/plus";
constexpr Name kNoPlus = "assets/levels/common/common_res/plus_noact";

// What a room gives: its event, the item, and the event after which the item is gone from the bar.
struct Gift {
  std::string event;
  std::string item;
  std::string gone_after;
};

const Gift kDetector{"get_detectorext", "inv_detectorext", "get_adjusteddetectorext"};
const Gift kCrystal{"get_villaincrystalext", "inv_villaincrystalext", "use_villaincrystalext"};
const Gift kPruners{"get_brokenprunersext", "inv_brokenprunersext", "get_prunersext"};
const Gift kHalf{"get_prunershalfext", "inv_prunershalfext", "use_prunershalfext"};
const Gift kScrew{"get_screwext", "inv_screwext", "use_screwext"};
const Gift kLiana{"get_lianaext", "inv_lianaext", "get_lianawithhookext"};
const Gift kHook{"get_metalhookext", "inv_metalhookext", "use_metalhookext"};
const Gift kThinBroom{"get_thinbroomext", "inv_thinbroomext", "get_broomext"};
const Gift kTwig1{"get_twigs13ext", "inv_twigs33ext", "use_twigs33ext"};
const Gift kTwig2{"get_twigs23ext", "inv_twigs33ext", "use_twigs33ext"};
const Gift kTwig3{"get_twigs33ext", "inv_twigs33ext", "use_twigs33ext"};
const Gift kLace{"get_laceext", "inv_laceext", "use_laceext"};
const Gift kManual{"get_hairdryermanualext", "inv_hairdryermanualext", "win_hairdryeradjustmentext"};
const Gift kDryer{"get_hairdryerext", "inv_hairdryerext", "use_hairdryermanualext"};
const Gift kShortPlank{"get_shortplankext", "inv_shortplankext", "get_plankext"};
const Gift kPiece1{"get_planrpiece_4_1ext", "inv_planrpiece_4_1ext", "use_planrpiece_4_1ext"};
const Gift kPiece2{"get_planrpiece_4_2ext", "inv_planrpiece_4_1ext", "use_planrpiece_4_1ext"};
const Gift kNails{"get_nailsext", "inv_nailsext", "use_nailsext"};
const Gift kHammer{"get_hammerext", "inv_hammerext", "use_hammerext"};
const Gift kLighter{"use_lighterext_2", "inv_brokenlighterext", "get_filledlighterext"};
const Gift kGas{"get_smallgascanisterext", "inv_smallgascanisterext", "use_smallgascanisterext"};
const Gift kCrossbow{"get_crossbowwithoutarrowext", "inv_crossbowwithoutarrowext", "get_crossbowext"};
const Gift kBowstring{"get_bowstringext", "inv_bowstringext", "use_bowstringext"};
const Gift kArrow{"win_intentext", "inv_crossbowarrowext", "use_crossbowarrowext"};
const Gift kWallet{"get_walletext", "inv_walletext", "get_fingerprintext"};
const Gift kPowder{"get_powderext", "inv_powderext", "use_powderext"};
const Gift kTape{"get_ducktapeext", "inv_ducktapeext", "use_ducktapeext"};
const Gift kDevice{"get_deviceext", "inv_deviceext", "get_adjusteddeviceext"};
const Gift kCard{"get_punchcardext", "inv_punchcardext", "use_punchcardext"};
const Gift kUntuned{"get_untuneddetectorext", "inv_untuneddetectorext", "get_readjusteddetectorext"};
const Gift kChip{"win_sleepingbearext", "inv_dtmicrochipext", "use_dtmicrochipext"};

class LevelExtItems : public RoomFixture {
 protected:
  LevelExtItems() : RoomFixture({"ho_hairdryeradjustmentext", "rm_standin"}, LevelId::levelext, AddStandIn) {}

  std::string OpenView() { return level().interface().GetCurrentInv(); }
  std::string Badge(Name item) { return scene().Props(Cat(item, "_plus")).res; }
  std::string Icon(Name item) { return scene().Props(item).res; }
  static std::string IconOf(Name item, Name picture) {
    return Cat("assets/levels/levelext/inv_deploy/", item, "/inv/", picture);
  }

  // As the room that gives it does.
  void Give(const Gift& gift) {
    level().common().SetEventDone(gift.event);
    Bring(gift.item);
    gifts_.push_back(gift);
  }
  // Closes the game and continues it. The rooms would give again what they gave and what is not used up;
  // the items' own handlers, which are under test, rebuild the rest.
  void Continue() {
    Restart();
    Settle();
    for (const Gift& gift : gifts_) {
      if (!IsDone(gift.gone_after)) Bring(gift.item);
    }
  }
  void Open(Name item) {
    if (OpenView() != Cat("deploy_", item)) Do(item);
    ASSERT_EQ(OpenView(), Cat("deploy_", item));
  }
  void Close() { Do("spr_int_deploy_inv_close"); }
  int Held(Name item) { return static_cast<int>(std::ranges::count(Inventory(), std::string(item))); }
  void ClearRemark() { scene().SetSceneProps("txt_int_blackbartext", {prop::text = ""}); }
  std::string Clip(Name animation) { return scene().Props(animation).animfunc; }
  double Frame(Name animation) { return scene().Props(animation).frame; }
  int Started(Name path) {
    const std::vector<SoundRequest> started = host().sound.TakeStarted();
    return static_cast<int>(std::ranges::count(started, Cat("assets/levels/", path), &SoundRequest::path));
  }

 private:
  std::vector<Gift> gifts_;
};

// Wherever a place draws an item of the bar, where it lies, while it is used or as it sits once used, it
// draws the bar's own picture of it, so that what is carried is seen to be what goes there. A piece of a set
// may be drawn as one piece, and is left out.
TEST_F(LevelExtItems, APlaceDrawsAnItemAsTheBarDoes) {
  namespace fs = std::filesystem;
  const fs::path source = QUILLMARK_SOURCE_DIR;
  const fs::path chapter = source / "assets/levels/levelext";
  const auto read = [](const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  };
  constexpr int kSide = 32;
  // The share of the pixels in which two pictures part by more than a rounding.
  const auto parting = [&](const std::string& one, const std::string& other) {
    const std::vector<std::uint32_t> a = host().assets.RasterisePicture(one, kSide, kSide).pixels;
    const std::vector<std::uint32_t> b = host().assets.RasterisePicture(other, kSide, kSide).pixels;
    if (a.size() != b.size()) return 1.0;
    int parted = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff)) >
            24) {
          ++parted;
          break;
        }
      }
    }
    return static_cast<double>(parted) / static_cast<double>(a.size());
  };
  const std::regex res_attribute(R"re(\bres="([^"{}]+)")re");
  int compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(chapter)) {
    if (entry.path().extension() != ".xml" || entry.path().parent_path().filename() == "levelext_inv")
      continue;
    const std::string folder = fs::relative(entry.path().parent_path(), source).generic_string();
    const std::string text = read(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), res_attribute), end; it != end; ++it) {
      const std::string res = (*it)[1];
      const std::string item = res.substr(res.rfind('/') + 1);
      if (!item.starts_with("inv_") || !scene().Exists(item) ||
          scene().Exists(Cat("txt_", item, "_count_max")))
        continue;
      const std::string drawn = res.starts_with("assets/") ? res : Cat(folder, "/", res);
      const std::string bar = Icon(item);
      ++compared;
      if (drawn == bar) continue;
      EXPECT_LT(parting(drawn, bar), 0.02) << entry.path().filename().string() << " in " << folder
                                           << " draws " << drawn << ", the bar " << bar;
    }
  }
  EXPECT_GT(compared, 20) << "the places draw what the bar carries";
}

class Detector : public LevelExtItems {
 protected:
  std::string Item() { return scene().Props("anm_detectorext_item").animfunc; }
};

TEST_F(Detector, TheCrystalGoesInOnlyOnceTheCoverIsOpen) {
  Give(kDetector);
  Give(kCrystal);
  Open("inv_detectorext");
  EXPECT_FALSE(CanPress("obj_detectorext_use_villaincrystalext"));
  Drop("inv_villaincrystalext", "obj_detectorext_clk_cap");
  EXPECT_FALSE(IsDone("use_villaincrystalext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_detectorext", "inv_villaincrystalext"));

  Do("obj_detectorext_clk_cap");
  EXPECT_TRUE(IsDone("clk_detectorcap"));
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_detectorext_op"));
  EXPECT_EQ(Badge("inv_detectorext"), kPlus) << "the crystal is in the bar";
  EXPECT_FALSE(scene().Exists("obj_detectorext_clk_cap"));

  // A press on the socket says what belongs there, and sets nothing.
  scene().SetSceneProps("txt_int_blackbartext", {prop::text = ""});
  Do("obj_detectorext_use_villaincrystalext");
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_detectorext_use_villaincrystalext");
  EXPECT_FALSE(IsDone("use_villaincrystalext"));

  Drop("inv_villaincrystalext", "obj_detectorext_use_villaincrystalext");
  EXPECT_TRUE(IsDone("use_villaincrystalext"));
  EXPECT_EQ(Item(), "2crystal");
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_adjusteddetectorext"));
  EXPECT_TRUE(CanPress("spr_detectorext_adjusteddetectorext"));
  EXPECT_TRUE(scene().Props("gfx_detectorext_adjusteddetectorext").visible);

  Do("spr_detectorext_adjusteddetectorext");
  EXPECT_TRUE(IsDone("get_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_adjusteddetectorext"));
  EXPECT_EQ(OpenView(), "");
}

// Opened before the crystal is found, the "+" goes dark; a game continued then looks the same, and once the
// crystal is in, closing the view hands the tuned detector over.
TEST_F(Detector, AContinuedGameShowsTheOpenCoverAndClosingTheFinishedViewHandsItOver) {
  Give(kDetector);
  Open("inv_detectorext");
  Do("obj_detectorext_clk_cap");
  EXPECT_EQ(Badge("inv_detectorext"), kNoPlus);

  Continue();
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_detectorext_op"));
  EXPECT_EQ(Badge("inv_detectorext"), kNoPlus);
  Open("inv_detectorext");
  EXPECT_FALSE(scene().Exists("obj_detectorext_clk_cap"));
  EXPECT_EQ(Item(), "xx");
  EXPECT_TRUE(CanPress("obj_detectorext_use_villaincrystalext"));

  Give(kCrystal);
  Drop("inv_villaincrystalext", "obj_detectorext_use_villaincrystalext");
  Continue();
  EXPECT_EQ(Icon("inv_detectorext"), IconOf("inv_detectorext", "inv_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_detectorext"));
  Open("inv_detectorext");
  EXPECT_EQ(Item(), "2crystal");
  EXPECT_TRUE(CanPress("spr_detectorext_adjusteddetectorext"));
  Close();
  EXPECT_TRUE(IsDone("get_adjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_adjusteddetectorext"));
}

// The halves are joined first: the screw bounces off until then, and its place answers nothing.
TEST_F(LevelExtItems, ThePrunersTakeTheScrewOnlyOnceTheHalvesAreJoined) {
  Give(kPruners);
  Give(kScrew);
  Open("inv_brokenprunersext");
  EXPECT_FALSE(CanPress("obj_brokenprunersext_use_screwext"));
  Drop("inv_screwext", "obj_brokenprunersext_use_prunershalfext");
  EXPECT_FALSE(IsDone("use_screwext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_brokenprunersext", "inv_screwext"));

  Give(kHalf);
  Drop("inv_prunershalfext", "obj_brokenprunersext_use_prunershalfext");
  EXPECT_TRUE(IsDone("use_prunershalfext"));
  EXPECT_EQ(Badge("inv_brokenprunersext"), kPlus) << "the screw is in the bar";
  EXPECT_EQ(Icon("inv_brokenprunersext"), IconOf("inv_brokenprunersext", "inv_brokenprunersext2"));
  EXPECT_TRUE(CanPress("obj_brokenprunersext_use_screwext"));
  Drop("inv_screwext", "obj_brokenprunersext_use_screwext");
  EXPECT_TRUE(IsDone("use_screwext"));
  EXPECT_TRUE(CanPress("spr_brokenprunersext_prunersext"));
  EXPECT_TRUE(scene().Props("gfx_brokenprunersext_prunersext").active);
  Do("spr_brokenprunersext_prunersext");
  EXPECT_THAT(Inventory(), ElementsAre("inv_prunersext"));
}

// The half joins when dropped anywhere on the half in the view, its handle's end too, not only on the pivot.
TEST_F(LevelExtItems, ThePrunerHalfJoinsWhereverItMeetsTheOtherHalf) {
  Give(kPruners);
  Give(kHalf);
  Open("inv_brokenprunersext");
  const Rect half = Bounds("anm_brokenprunersext_xx");
  ReachItem("inv_prunershalfext");
  Drag("inv_prunershalfext", Point{half.x + 0.1 * half.w, half.y + 0.9 * half.h});
  Settle();
  EXPECT_TRUE(IsDone("use_prunershalfext"));
}

// Joined before the screw is found, the "+" goes dark, also in a continued game; continued with both steps
// done, the view shows the screw set and the pruners ready to take.
TEST_F(LevelExtItems, ContinuedPrunersShowWhatWasDone) {
  Give(kPruners);
  Give(kHalf);
  Open("inv_brokenprunersext");
  Drop("inv_prunershalfext", "obj_brokenprunersext_use_prunershalfext");
  EXPECT_EQ(Badge("inv_brokenprunersext"), kNoPlus);
  Continue();
  EXPECT_EQ(Badge("inv_brokenprunersext"), kNoPlus);

  Give(kScrew);
  Open("inv_brokenprunersext");
  Drop("inv_screwext", "obj_brokenprunersext_use_screwext");
  Continue();
  EXPECT_EQ(Icon("inv_brokenprunersext"), IconOf("inv_brokenprunersext", "inv_prunersext"));
  Open("inv_brokenprunersext");
  EXPECT_FALSE(scene().Exists("anm_brokenprunersext_xx2"));
  EXPECT_EQ(scene().Props("anm_brokenprunersext_nut").alp, 1);
  EXPECT_TRUE(CanPress("spr_brokenprunersext_prunersext"));
  EXPECT_EQ(Icon("inv_brokenprunersext"), IconOf("inv_brokenprunersext", "inv_prunersext"));
}

// The liana is taken as it lies, with its hook: from the view, or by closing the view.
class LianaTaken : public LevelExtItems, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(LevelExt, LianaTaken,
                         testing::Values("anm_lianaext_lianawithhookext", "spr_int_deploy_inv_close"),
                         [](const auto& test) { return GetObjectPrefix(test.param); });

TEST_P(LianaTaken, WithItsHook) {
  Give(kLiana);
  Give(kHook);
  Open("inv_lianaext");
  Drop("inv_metalhookext", "obj_lianaext_use_metalhookext");
  EXPECT_TRUE(IsDone("use_metalhookext"));
  EXPECT_EQ(Icon("inv_lianaext"), IconOf("inv_lianaext", "inv_lianawithhookext"));
  EXPECT_TRUE(CanPress("anm_lianaext_lianawithhookext"));
  Do(GetParam());
  EXPECT_TRUE(IsDone("get_lianawithhookext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_lianawithhookext"));
  EXPECT_FALSE(scene().Exists("gfx_lianaext_lianawithhookext"));
}

// The twigs go on only once all three are found, and all three leave together; the picture in the bar changes
// as they go in. A game continued between the steps shows the same.
TEST_F(LevelExtItems, TheThinBroomTakesAllThreeTwigsThenTheLace) {
  Give(kThinBroom);
  Give(kTwig1);
  Give(kTwig2);
  Open("inv_thinbroomext");
  Drop("inv_twigs33ext", "obj_thinbroomext_use_twigs33ext");
  EXPECT_FALSE(IsDone("use_twigs33ext")) << "a twig is missing";
  EXPECT_FALSE(CanPress("obj_thinbroomext_use_laceext"));
  EXPECT_EQ(scene().Props("spr_thinbroomext_lace_place").alp, 0) << "nothing to tie yet";

  Give(kTwig3);
  Drop("inv_twigs33ext", "obj_thinbroomext_use_twigs33ext");
  EXPECT_TRUE(IsDone("use_twigs33ext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_thinbroomext"));
  EXPECT_EQ(Icon("inv_thinbroomext"), IconOf("inv_thinbroomext", "inv_thinbroomext2"));
  EXPECT_EQ(Badge("inv_thinbroomext"), kNoPlus) << "the lace is not found yet";

  Continue();
  EXPECT_THAT(Inventory(), ElementsAre("inv_thinbroomext"));
  EXPECT_EQ(Icon("inv_thinbroomext"), IconOf("inv_thinbroomext", "inv_thinbroomext2"));
  EXPECT_EQ(Badge("inv_thinbroomext"), kNoPlus);
  Open("inv_thinbroomext");
  EXPECT_FALSE(scene().Exists("obj_thinbroomext_use_twigs33ext"));
  EXPECT_EQ(Clip("anm_thinbroomext_broom"), "xx2");
  EXPECT_TRUE(CanPress("obj_thinbroomext_use_laceext"));
  // The loose twigs show in dashes where they want tying.
  EXPECT_EQ(scene().Props("spr_thinbroomext_lace_place").alp, 1);

  Give(kLace);
  Drop("inv_laceext", "obj_thinbroomext_use_laceext");
  EXPECT_TRUE(IsDone("use_laceext"));
  EXPECT_FALSE(scene().Exists("spr_thinbroomext_lace_place"));
  EXPECT_EQ(Icon("inv_thinbroomext"), IconOf("inv_thinbroomext", "inv_broomext"));
  EXPECT_TRUE(scene().Props("gfx_thinbroomext_broomext").visible);
  Do("spr_thinbroomext_broomext");
  EXPECT_THAT(Inventory(), ElementsAre("inv_broomext"));
}

// Before its turn a part bounces off its own place, and the place does not answer presses.
struct TooEarly {
  std::vector<Gift> gifts;
  std::string item;
  std::string part;
  std::string place;
};

class PartsInOrder : public LevelExtItems, public testing::WithParamInterface<TooEarly> {};

INSTANTIATE_TEST_SUITE_P(
    LevelExt, PartsInOrder,
    testing::Values(
        TooEarly{{kThinBroom, kLace}, "inv_thinbroomext", "inv_laceext", "obj_thinbroomext_use_laceext"},
        TooEarly{{kShortPlank, kPiece1},
                 "inv_shortplankext",
                 "inv_planrpiece_4_1ext",
                 "obj_shortplankext_use_planrpiece_4_1ext"},
        TooEarly{
            {kShortPlank, kNails}, "inv_shortplankext", "inv_nailsext", "obj_shortplankext_use_nailsext"},
        TooEarly{{kLighter, kGas},
                 "inv_brokenlighterext",
                 "inv_smallgascanisterext",
                 "obj_brokenlighterext_use_smallgascanisterext"},
        TooEarly{{kWallet, kPowder}, "inv_walletext", "inv_powderext", "obj_walletext_use_powderext"},
        TooEarly{{kDevice, kCard}, "inv_deviceext", "inv_punchcardext", "obj_deviceext_use_punchcardext"},
        TooEarly{{kUntuned, kChip},
                 "inv_untuneddetectorext",
                 "inv_dtmicrochipext",
                 "obj_untuneddetectorext_use_dtmicrochipext"}),
    [](const auto& test) { return GetObjectName(test.param.part); });

TEST_P(PartsInOrder, BounceOffUntilTheirTurn) {
  for (const Gift& gift : GetParam().gifts) Give(gift);
  Open(GetParam().item);
  Drop(GetParam().part, GetParam().place);
  EXPECT_FALSE(IsDone(Cat("use_", GetObjectName(GetParam().part))));
  EXPECT_EQ(Held(GetParam().part), 1);
  // The planks' place is live from the start: it is the second piece that is missing.
  if (GetParam().part != "inv_planrpiece_4_1ext") {
    EXPECT_FALSE(CanPress(GetParam().place));
  }
}

// A press on a place that waits for its part says what belongs there, plays its clip and marks nothing.
struct Refused {
  std::vector<Gift> gifts;
  std::vector<std::string> presses_first;
  std::string item;
  std::string place;
  std::string remark;
};

class Refusals : public LevelExtItems, public testing::WithParamInterface<Refused> {};

INSTANTIATE_TEST_SUITE_P(LevelExt, Refusals,
                         testing::Values(Refused{{kThinBroom},
                                                 {},
                                                 "inv_thinbroomext",
                                                 "obj_thinbroomext_use_twigs33ext",
                                                 "bbt_thinbroomext_use_twigs33ext"},
                                         Refused{{kShortPlank},
                                                 {},
                                                 "inv_shortplankext",
                                                 "obj_shortplankext_use_planrpiece_4_1ext",
                                                 "bbt_shortplankext_use_planrpiece_4_1ext"},
                                         Refused{{kLighter},
                                                 {"obj_brokenlighterext_clk_brokenlighterext"},
                                                 "inv_brokenlighterext",
                                                 "obj_brokenlighterext_use_smallgascanisterext",
                                                 "bbt_brokenlighterext_use_smallgascanisterext"},
                                         // Both of the crossbow's places answer with the arrow's remark.
                                         Refused{{kCrossbow},
                                                 {},
                                                 "inv_crossbowwithoutarrowext",
                                                 "obj_crossbowwithoutarrowext_use_bowstringext",
                                                 "bbt_crossbowwithoutarrowext_use_crossbowarrowext"},
                                         Refused{{kCrossbow},
                                                 {},
                                                 "inv_crossbowwithoutarrowext",
                                                 "obj_crossbowwithoutarrowext_use_crossbowarrowext",
                                                 "bbt_crossbowwithoutarrowext_use_crossbowarrowext"},
                                         Refused{{kDevice},
                                                 {"obj_deviceext_clk_dev"},
                                                 "inv_deviceext",
                                                 "obj_deviceext_use_punchcardext",
                                                 "bbt_deviceext_use_punchcardext"}),
                         [](const auto& test) {
                           return GetObjectName(GetObjectName(test.param.place)) + "_" +
                                  GetObjectName(test.param.item);
                         });

TEST_P(Refusals, SayWhatBelongsThere) {
  for (const Gift& gift : GetParam().gifts) Give(gift);
  Open(GetParam().item);
  for (const std::string& press : GetParam().presses_first) Do(press);
  ClearRemark();
  ASSERT_TRUE(CanPress(GetParam().place));
  Do(GetParam().place);
  EXPECT_EQ(Remark(), GetParam().remark);
  EXPECT_FALSE(IsDone(GetObjectName(GetObjectName(GetParam().place))));
  EXPECT_TRUE(CanPress(GetParam().place)) << "and can be pressed again";
}

// Laid on its manual, the broken dryer closes the view and leads into the scene where it is mended, with
// the room the player stands in behind it; from then on the manual leads there at once.
TEST_F(LevelExtItems, TheDryerLaidOnItsManualLeadsIntoItsScene) {
  Give(kManual);
  Do("inv_hairdryermanualext");
  EXPECT_EQ(OpenView(), "deploy_inv_hairdryerext");
  Close();
  EXPECT_EQ(OpenView(), "");
  EXPECT_THAT(Inventory(), ElementsAre("inv_hairdryermanualext"));

  Give(kDryer);
  Do("inv_hairdryermanualext");
  Drop("inv_hairdryerext", "obj_hairdryerext_use_hairdryermanualext");
  EXPECT_TRUE(IsDone("use_hairdryermanualext"));
  EXPECT_FALSE(IsDone("get_workinghairdryerext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_hairdryermanualext"));
  EXPECT_EQ(Icon("inv_hairdryermanualext"), IconOf("inv_hairdryerext", "inv4"));
  EXPECT_EQ(OpenView(), "");
  EXPECT_EQ(level().common().GetCurrentRoom(), "ho_hairdryeradjustmentext");

  Continue();
  EXPECT_EQ(Icon("inv_hairdryermanualext"), IconOf("inv_hairdryerext", "inv4"));
  // Left through its way out, the scene is entered again from the manual.
  level().common().EnterRoom("rm_standin", /*dontsave=*/false);
  Settle();
  Do("inv_hairdryermanualext");
  EXPECT_EQ(OpenView(), "");
  EXPECT_EQ(level().common().GetCurrentRoom(), "ho_hairdryeradjustmentext");
}

// The planks, the nails and the hammer, each after the one before; a continued game shows each step, and
// closing the finished view hands the plank over with its music.
TEST_F(LevelExtItems, TheShortPlankIsJoinedNailedAndHammered) {
  Give(kShortPlank);
  Give(kPiece1);
  Give(kPiece2);
  Open("inv_shortplankext");
  EXPECT_EQ(scene().Props("spr_shortplankext_nails_place").alp, 0) << "nothing to nail yet";
  Drop("inv_planrpiece_4_1ext", "obj_shortplankext_use_planrpiece_4_1ext");
  EXPECT_TRUE(IsDone("use_planrpiece_4_1ext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_shortplankext"));
  EXPECT_EQ(Badge("inv_shortplankext"), kNoPlus) << "the nails are not found yet";
  EXPECT_EQ(Icon("inv_shortplankext"), IconOf("inv_shortplankext", "inv_shortplankext2"));

  Continue();
  Open("inv_shortplankext");
  EXPECT_FALSE(scene().Exists("anm_shortplankext_plank2"));
  EXPECT_EQ(scene().Props("anm_shortplankext_xx2_plank").alp, 1);
  EXPECT_TRUE(CanPress("obj_shortplankext_use_nailsext"));
  EXPECT_FALSE(CanPress("obj_shortplankext_use_hammerext"));
  // The joints show in dashes the nails that they want.
  EXPECT_EQ(scene().Props("spr_shortplankext_nails_place").alp, 1);

  Give(kNails);
  Give(kHammer);
  Drop("inv_nailsext", "obj_shortplankext_use_nailsext");
  EXPECT_FALSE(scene().Exists("spr_shortplankext_nails_place"));
  EXPECT_EQ(Icon("inv_shortplankext"), IconOf("inv_shortplankext", "inv_shortplankext3"));
  EXPECT_EQ(scene().Props("anm_shortplankext_nail1_xx").alp, 1);
  Drop("inv_hammerext", "obj_shortplankext_use_hammerext");
  EXPECT_TRUE(IsDone("use_hammerext"));
  EXPECT_EQ(Icon("inv_shortplankext"), IconOf("inv_shortplankext", "inv_plankext"));
  EXPECT_TRUE(scene().Props("gfx_shortplankext_plankext").active);

  Continue();
  Open("inv_shortplankext");
  EXPECT_TRUE(CanPress("spr_shortplankext_plankext"));
  EXPECT_EQ(scene().Props("anm_shortplankext_nail1_xx").alp, 0);
  Started("common/audio/aud_tention1_mus");
  Close();
  EXPECT_TRUE(IsDone("get_plankext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_plankext"));
  EXPECT_EQ(Started("common/audio/aud_tention1_mus"), 1);
  Continue();
  EXPECT_EQ(Started("common/audio/aud_tention1_mus"), 0) << "a continued game does not play it again";
}

// Opened before the gas is found, the lighter's "+" goes dark; a game continued then shows it open, and the
// filled lighter is taken from the view.
TEST_F(LevelExtItems, TheLighterIsOpenedFilledAndTaken) {
  Give(kLighter);
  Open("inv_brokenlighterext");
  Do("obj_brokenlighterext_clk_brokenlighterext");
  EXPECT_TRUE(IsDone("clk_brokenlighterext"));
  EXPECT_EQ(Badge("inv_brokenlighterext"), kNoPlus);
  EXPECT_EQ(Icon("inv_brokenlighterext"), IconOf("inv_brokenlighterext", "inv_filledlighterext_off"));

  Continue();
  EXPECT_FALSE(scene().Exists("anm_brokenlighterext_open"));
  EXPECT_EQ(Badge("inv_brokenlighterext"), kNoPlus);
  Open("inv_brokenlighterext");
  EXPECT_FALSE(scene().Exists("obj_brokenlighterext_clk_brokenlighterext"));
  EXPECT_TRUE(CanPress("obj_brokenlighterext_use_smallgascanisterext"));

  Give(kGas);
  Drop("inv_smallgascanisterext", "obj_brokenlighterext_use_smallgascanisterext");
  EXPECT_TRUE(IsDone("use_smallgascanisterext"));
  EXPECT_EQ(Icon("inv_brokenlighterext"), IconOf("inv_brokenlighterext", "inv_filledlighterext"));
  EXPECT_TRUE(CanPress("anm_brokenlighterext_filledlighterext"));
  EXPECT_TRUE(scene().Props("gfx_brokenlighterext_filledlighterext").active);
  Do("anm_brokenlighterext_filledlighterext");
  EXPECT_THAT(Inventory(), ElementsAre("inv_filledlighterext"));
  EXPECT_EQ(OpenView(), "");
}

// The bowstring and the arrow go on in either order; the crossbow can be taken only once both are on.
class CrossbowOrder : public LevelExtItems, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(LevelExt, CrossbowOrder, testing::Bool(),
                         [](const auto& test) { return test.param ? "BowstringFirst" : "ArrowFirst"; });

TEST_P(CrossbowOrder, TakenOnceBothAreOn) {
  const bool bowstring_first = GetParam();
  Give(kCrossbow);
  Give(bowstring_first ? kBowstring : kArrow);
  Open("inv_crossbowwithoutarrowext");
  const auto put = [&](bool bowstring) {
    if (bowstring) {
      Drop("inv_bowstringext", "obj_crossbowwithoutarrowext_use_bowstringext");
    } else {
      Drop("inv_crossbowarrowext", "obj_crossbowwithoutarrowext_use_crossbowarrowext");
    }
  };
  put(bowstring_first);
  EXPECT_TRUE(IsDone(bowstring_first ? "use_bowstringext" : "use_crossbowarrowext"));
  EXPECT_EQ(Icon("inv_crossbowwithoutarrowext"),
            IconOf("inv_crossbowwithoutarrowext", "crossbowwithoutarrowext2"));
  EXPECT_EQ(Badge("inv_crossbowwithoutarrowext"), kNoPlus) << "the other part is not in the bar";
  EXPECT_FALSE(CanPress("spr_crossbowwithoutarrowext_crossbowext"));

  Give(bowstring_first ? kArrow : kBowstring);
  put(!bowstring_first);
  EXPECT_TRUE(CanPress("spr_crossbowwithoutarrowext_crossbowext"));
  EXPECT_TRUE(scene().Props("gfx_crossbowwithoutarrowext_crossbowext").active);
  Close();
  EXPECT_TRUE(IsDone("get_crossbowext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_crossbowext"));
}

// A crossbow continued with one part on shows that part, and becomes takeable only with the other: the
// string stays strung and the arrow lies in its groove after the reload.
TEST_F(LevelExtItems, AContinuedCrossbowShowsItsPartsOn) {
  Give(kCrossbow);
  Give(kBowstring);
  Open("inv_crossbowwithoutarrowext");
  Drop("inv_bowstringext", "obj_crossbowwithoutarrowext_use_bowstringext");
  const double strung = Frame("anm_crossbowwithoutarrowext_bowstring");
  Continue();
  Open("inv_crossbowwithoutarrowext");
  EXPECT_FALSE(scene().Exists("obj_crossbowwithoutarrowext_use_bowstringext"));
  EXPECT_EQ(scene().Props("anm_crossbowwithoutarrowext_board_xx").alp, 0);
  EXPECT_EQ(scene().Props("anm_crossbowwithoutarrowext_bowstring").alp, 1);
  EXPECT_GE(Frame("anm_crossbowwithoutarrowext_bowstring"), strung) << "the string is drawn as strung";
  EXPECT_FALSE(CanPress("spr_crossbowwithoutarrowext_crossbowext"));

  Give(kArrow);
  Drop("inv_crossbowarrowext", "obj_crossbowwithoutarrowext_use_crossbowarrowext");
  Continue();
  Open("inv_crossbowwithoutarrowext");
  EXPECT_FALSE(scene().Exists("anm_crossbowwithoutarrowext_arrow"));
  EXPECT_EQ(scene().Props("spr_crossbowwithoutarrowext_arrow").alp, 1);
  EXPECT_EQ(scene().Props("spr_crossbowwithoutarrowext_arrowtag").alp, 1);
  EXPECT_TRUE(CanPress("spr_crossbowwithoutarrowext_crossbowext"));
}

// Opened, dusted and taped: the print goes into the bar as the tape comes away, with no press.
TEST_F(LevelExtItems, TheWalletGivesTheFingerprintByItself) {
  Give(kWallet);
  Give(kTape);
  Open("inv_walletext");
  Do("obj_walletext_clk_wallet");
  EXPECT_EQ(Badge("inv_walletext"), kNoPlus) << "the powder is not found yet";
  EXPECT_EQ(Icon("inv_walletext"), IconOf("inv_walletext", "inv_walletext_op"));
  EXPECT_TRUE(CanPress("spr_walletext_card"));

  Continue();
  Open("inv_walletext");
  EXPECT_EQ(Clip("anm_walletext_item"), "powder");
  EXPECT_TRUE(CanPress("obj_walletext_use_powderext"));
  EXPECT_EQ(Badge("inv_walletext"), kNoPlus);

  Give(kPowder);
  Drop("inv_ducktapeext", "obj_walletext_use_ducktapeext");
  EXPECT_FALSE(IsDone("use_ducktapeext")) << "the tape comes after the powder";
  Drop("inv_powderext", "obj_walletext_use_powderext");
  EXPECT_EQ(Icon("inv_walletext"), IconOf("inv_walletext", "inv_walletext_op2"));
  EXPECT_EQ(Clip("anm_walletext_item"), "tape");
  Drop("inv_ducktapeext", "obj_walletext_use_ducktapeext");
  EXPECT_TRUE(IsDone("use_ducktapeext"));
  EXPECT_TRUE(IsDone("get_fingerprintext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_fingerprintext"));
  EXPECT_EQ(OpenView(), "");
}

// The device opens on its card slot; a game continued then shows it open, and the card wakes it.
TEST_F(LevelExtItems, TheDeviceReadsThePunchCard) {
  Give(kDevice);
  Open("inv_deviceext");
  Do("obj_deviceext_clk_dev");
  EXPECT_TRUE(IsDone("clk_dev"));
  Continue();
  EXPECT_EQ(Icon("inv_deviceext"), IconOf("inv_deciveext", "inv_deciveext_op"));
  EXPECT_EQ(Badge("inv_deviceext"), kNoPlus);
  EXPECT_FALSE(scene().Exists("anm_deviceext_open"));
  Open("inv_deviceext");
  EXPECT_EQ(scene().Props("anm_deviceext_xx").alp, 1);
  EXPECT_TRUE(CanPress("obj_deviceext_use_punchcardext"));

  Give(kCard);
  Drop("inv_punchcardext", "obj_deviceext_use_punchcardext");
  EXPECT_TRUE(IsDone("use_punchcardext"));
  EXPECT_EQ(Icon("inv_deviceext"), IconOf("inv_deciveext", "inv_adjusteddeviceext"));
  EXPECT_TRUE(scene().Props("gfx_deviceext_adjusteddeviceext").visible);
  Do("spr_deviceext_adjusteddeviceext");
  EXPECT_THAT(Inventory(), ElementsAre("inv_adjusteddeviceext"));
}

// The crystal comes out and the chip goes in; continued with the chip in, the view shows it set.
TEST_F(LevelExtItems, TheDetectorIsTunedAnewWithTheChip) {
  Give(kUntuned);
  Open("inv_untuneddetectorext");
  Do("obj_untuneddetectorext_clk_crystall");
  EXPECT_EQ(Badge("inv_untuneddetectorext"), kNoPlus) << "the chip is not found yet";
  EXPECT_EQ(Icon("inv_untuneddetectorext"), IconOf("inv_detectorext", "inv_detectorext_op"));
  Give(kChip);
  Drop("inv_dtmicrochipext", "obj_untuneddetectorext_use_dtmicrochipext");
  EXPECT_TRUE(IsDone("use_dtmicrochipext"));
  const double set = Frame("anm_untuneddetectorext_item");

  Continue();
  EXPECT_EQ(Icon("inv_untuneddetectorext"), IconOf("inv_detectorext", "inv_chipdetectorext"))
      << "the chip, not the old crystal, shows set";
  EXPECT_THAT(Inventory(), ElementsAre("inv_untuneddetectorext"));
  Open("inv_untuneddetectorext");
  EXPECT_EQ(Clip("anm_untuneddetectorext_item"), "5chip");
  EXPECT_GE(Frame("anm_untuneddetectorext_item"), set) << "the chip is drawn as set";
  EXPECT_TRUE(CanPress("spr_untuneddetectorext_readjusteddetectorext"));
  Close();
  EXPECT_TRUE(IsDone("get_readjusteddetectorext"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_readjusteddetectorext"));
}

}  // namespace
}  // namespace qm
