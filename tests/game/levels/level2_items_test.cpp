// Chapter 2's complex items played by pointer in their views, with the game closed and continued between the
// steps, and the counters of the items that are gathered piece by piece.
#include <gmock/gmock.h>

#include "game/levels/complex_item_fixture.h"
#include "game/rules/item_views.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Loads chapter 2 for each test below; the parameterised suites derive from it, so they begin from
// the same level.
class Level2Items : public ComplexItemFixture {
 protected:
  Level2Items() : ComplexItemFixture(LevelId::level2) {}
};

// All five pick-ups feed one inventory item and one use step, so the bolts lie in the bar as one
// pile. The generator takes that pile once the fifth is in it.
const std::vector<Gift> kBolts = {{"get_bolts15", "inv_bolts55", "use_bolts55"},
                                  {"get_bolts25", "inv_bolts55", "use_bolts55"},
                                  {"get_bolts35", "inv_bolts55", "use_bolts55"},
                                  {"get_bolts45", "inv_bolts55", "use_bolts55"},
                                  {"get_bolts55", "inv_bolts55", "use_bolts55"}};
// Two signs share one inventory item in the same way, and the capsule wants both.
const std::vector<Gift> kSigns = {{"get_qksign1", "inv_qksign2", "use_qksign2"},
                                  {"get_qksign2", "inv_qksign2", "use_qksign2"}};

// Puts the item ahead of its parts. The list is taken by value, so kBolts and kSigns stay as they
// are when passed in. Calls nest: the generator's row puts its key before five bolts and itself
// before those six, seven gifts in all.
std::vector<Gift> With(Gift item, std::vector<Gift> parts) {
  parts.insert(parts.begin(), std::move(item));
  return parts;
}

// Each row holds the item's name, what is given at the start, the steps in the order they are
// played and what is in the bar at the end. The rows copy kSigns and kBolts as they are built, so
// both must stay defined above: objects at namespace scope are initialised from top to bottom.
const Recipe kRecipes[] = {
    {"brokenumbrella",
     {{"get_ipbrokenumbrella", "inv_brokenumbrella", "get_umbrella"}, {"get_tape", "inv_tape", "use_tape"}},
     {"inv_tape", "spr_brokenumbrella_umbrella"},
     {"inv_umbrella"}},
    {"glasscutter",
     {{"get_glasscutter", "inv_glasscutter", "get_functioningglasscutter"},
      {"win_insorting", "inv_diamond", "use_diamond"}},
     {"inv_diamond", "spr_glasscutter_functioningglasscutter"},
     {"inv_functioningglasscutter"}},
    // Any one of the three pictures gives all three.
    {"ironcapsule2",
     With({"beg_level2", "inv_ironcapsule2", "get_cassette"}, kSigns),
     {"inv_qksign2", "obj_ironcapsule2_clk_note1", "obj_ironcapsule2_clk_note2", "spr_ironcapsule2_cassette"},
     {"inv_cassette", "inv_magnetkey", "inv_devicebase"}},
    {"brokengenerator",
     With({"get_brokengenerator", "inv_brokengenerator", "get_generator"},
          With({"get_hexagonkey", "inv_hexagonkey", "use_hexagonkey"}, kBolts)),
     {"inv_bolts55", "inv_hexagonkey", "spr_brokengenerator_generator"},
     {"inv_generator"}},
    {"screwgun",
     {{"get_screwgun", "inv_screwgun", "get_functioningscrewgun"},
      {"get_screwgunhead", "inv_screwgunhead", "use_screwgunhead"}},
     {"inv_screwgunhead", "spr_screwgun_functioningscrewgun"},
     {"inv_functioningscrewgun"}},
};

class EveryChapter2Item : public Level2Items, public testing::WithParamInterface<Recipe> {};

// The item's name becomes the test's name, so it must be unique in the table and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Chapter2, EveryChapter2Item, testing::ValuesIn(kRecipes),
                         [](const auto& test) { return test.param.item; });

TEST_P(EveryChapter2Item, GivesWayToItsResultsAndLooksTheSameAfterEachContinue) { PlayThrough(GetParam()); }

// A view closed after its last step hands over what it made, as a press on it would.
TEST_F(Level2Items, ClosingAFinishedViewGivesItsResult) {
  Give(
      {{"get_ipbrokenumbrella", "inv_brokenumbrella", "get_umbrella"}, {"get_tape", "inv_tape", "use_tape"}});
  Do("inv_brokenumbrella");
  Drop("inv_tape", "obj_brokenumbrella_use_tape");
  EXPECT_TRUE(IsDone("use_tape"));
  // The umbrella's own picture is not pressed here; closing the view is what completes
  // get_umbrella.
  Do("spr_int_deploy_inv_close");
  EXPECT_TRUE(IsDone("get_umbrella"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_umbrella"));
}

// Nothing is left to do where the item came from. That room may be elsewhere, as here, or may have taken its
// gate away itself.
TEST_F(Level2Items, AFinishedItemTakesAwayTheGateToWhereItWasFound) {
  // The gate is made by hand because its room is not on the scene. Without it the last check would
  // pass with nothing removed.
  scene().CreateSceneNode("gzz_mail_glasscutter", NodeKind::obj);
  Give({{"get_glasscutter", "inv_glasscutter", "get_functioningglasscutter"},
        {"win_insorting", "inv_diamond", "use_diamond"}});
  Do("inv_glasscutter");
  Drop("inv_diamond", "obj_glasscutter_use_diamond");
  // The diamond going in is not enough: the gate stays until the finished cutter is taken.
  EXPECT_TRUE(scene().Exists("gzz_mail_glasscutter"));
  Do("spr_glasscutter_functioningglasscutter");
  EXPECT_FALSE(scene().Exists("gzz_mail_glasscutter"));
}

TEST_F(Level2Items, TakesNoPartBeforeAllOfItIsIn) {
  Give({{"beg_level2", "inv_ironcapsule2", "get_cassette"}, kSigns[0]});
  Do("inv_ironcapsule2");
  // One sign of two is refused and the view stays open, so the second drop below needs no new
  // press on the capsule.
  Drop("inv_qksign2", "obj_ironcapsule2_use_qksign2");
  EXPECT_FALSE(IsDone("use_qksign2"));
  Give(kSigns[1]);
  Drop("inv_qksign2", "obj_ironcapsule2_use_qksign2");
  EXPECT_TRUE(IsDone("use_qksign2"));
  Do("spr_int_deploy_inv_close");

  Give({{"get_brokengenerator", "inv_brokengenerator", "get_generator"},
        {"get_hexagonkey", "inv_hexagonkey", "use_hexagonkey"}});
  // The pair of iterators makes a list of all the bolts but the last, four of five.
  Give({kBolts.begin(), kBolts.end() - 1});
  Do("inv_brokengenerator");
  // The key is whole, but it goes in after the bolts, so it is refused while they are incomplete.
  Drop("inv_hexagonkey", "obj_brokengenerator_use_hexagonkey");
  Drop("inv_bolts55", "obj_brokengenerator_use_bolts55");
  EXPECT_FALSE(IsDone("use_hexagonkey"));
  EXPECT_FALSE(IsDone("use_bolts55"));
  EXPECT_EQ(OpenView(), "deploy_inv_brokengenerator");
  // Neither refusal costs a part. The four bolts fill one slot, and the capsule is still here
  // because its view was closed before its letter was read.
  EXPECT_THAT(Inventory(),
              ElementsAre("inv_ironcapsule2", "inv_brokengenerator", "inv_hexagonkey", "inv_bolts55"));
}

struct Refusal {
  std::string item;
  std::string place;
  // Kept as a column of its own because it can't be built from the place: the capsule's remark
  // lacks the 2 of its item, and the device base's remarks are numbered.
  std::string remark;
};

const Refusal kRefusals[] = {
    {"brokenumbrella", "obj_brokenumbrella_use_tape", "bbt_brokenumbrella_use_tape"},
    {"glasscutter", "obj_glasscutter_use_diamond", "bbt_glasscutter_use_diamond"},
    {"ironcapsule2", "obj_ironcapsule2_use_qksign2", "bbt_ironcapsule_use_qksign"},
    {"brokengenerator", "obj_brokengenerator_use_bolts55", "bbt_brokengenerator_use_bolts55"},
    {"screwgun", "obj_screwgun_use_screwgunhead", "bbt_screwgun_use_screwgunhead"},
    // The device base has nothing to take in this chapter: each of its places refuses for good.
    {"devicebase", "obj_devicebase_use_spring", "bbt_devicebase_use_1"},
    {"devicebase", "obj_devicebase_use_switch", "bbt_devicebase_use_2"},
    {"devicebase", "obj_devicebase_use_plate", "bbt_devicebase_use_3"},
};

class EveryChapter2Refusal : public Level2Items, public testing::WithParamInterface<Refusal> {};

// Named by place, not by item, since the device base has three rows and test names must differ.
INSTANTIATE_TEST_SUITE_P(Chapter2, EveryChapter2Refusal, testing::ValuesIn(kRefusals),
                         [](const auto& test) { return GetObjectName(test.param.place); });

TEST_P(EveryChapter2Refusal, SaysWhatIsMissingEachTimeAndKeepsTheViewAsItWas) {
  const auto& [item, place, remark] = GetParam();
  // The item comes without its parts, so the place has nothing to take.
  Bring("inv_" + item);
  Do("inv_" + item);
  PressRefusedTwice(item, place, remark);
  EXPECT_THAT(Inventory(), ElementsAre("inv_" + item));
}

TEST_F(Level2Items, TheCapsuleKeepsItsLetterOpenUntilItIsReadAndThenEmptiesAtOnce) {
  Give(With({"beg_level2", "inv_ironcapsule2", "get_cassette"}, kSigns));
  Do("inv_ironcapsule2");
  Drop("inv_qksign2", "obj_ironcapsule2_use_qksign2");
  Do("obj_ironcapsule2_clk_note1");
  Do("spr_int_deploy_inv_close");
  // Closing hands over nothing yet, unlike a finished view, because the second note is unread. The
  // signs are used up all the same.
  EXPECT_THAT(Inventory(), ElementsAre("inv_ironcapsule2"));

  Continue();
  Do("inv_ironcapsule2");
  EXPECT_EQ(scene().Props("anm_ironcapsule2_letter").alp, 1);
  EXPECT_TRUE(CanPress("obj_ironcapsule2_clk_note2"));
  // The pictures can't be taken until the letter has been read to its end.
  EXPECT_FALSE(CanPress("spr_ironcapsule2_magnetkey"));
  Do("obj_ironcapsule2_clk_note2");
  // One picture pressed is enough to empty the capsule and close its view.
  Do("spr_ironcapsule2_ipdevicebase");
  EXPECT_EQ(OpenView(), "");
  EXPECT_THAT(Inventory(), ElementsAre("inv_devicebase", "inv_magnetkey", "inv_cassette"));
  // It is opened by a press, and is no tool to carry to a place.
  EXPECT_FALSE(scene().Props("inv_devicebase").drag);
  Do("inv_devicebase");
  EXPECT_EQ(OpenView(), "deploy_inv_devicebase");
}

class GeneratorBadge : public Level2Items, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Chapter2, GeneratorBadge, testing::Bool(),
                         [](const auto& test) { return test.param ? "KeyTaken" : "KeyMissing"; });

TEST_P(GeneratorBadge, DimsWhenTheBoltsAreInAndTheKeyIsStillMissing) {
  const bool key_taken = GetParam();
  Give({{"get_brokengenerator", "inv_brokengenerator", "get_generator"}});
  // The key is put in the bar but not used, so the two cases differ just in whether a next step is
  // at hand.
  if (key_taken) Give({{"get_hexagonkey", "inv_hexagonkey", "use_hexagonkey"}});
  Give(kBolts);
  // As the last bolt lights it.
  scene().SetSceneProps("inv_brokengenerator_plus", {prop::res = "assets/levels/common/common_res/plus"});
  Do("inv_brokengenerator");
  Drop("inv_bolts55", "obj_brokengenerator_use_bolts55");
  // Stops the test here if the bolts were refused, as the badge would then say nothing about the
  // key.
  ASSERT_TRUE(IsDone("use_bolts55"));
  // With the key in the bar there is still a part to put in and the plus stays lit; without it the
  // plus turns to its dimmed picture.
  EXPECT_EQ(Badge("inv_brokengenerator"), key_taken ? "assets/levels/common/common_res/plus"
                                                    : "assets/levels/common/common_res/plus_noact");
}

TEST_F(Level2Items, CountersShowEveryPieceTakenWhateverTheTotal) {
  EXPECT_EQ(Counter("inv_gold33"), "0");
  scene().SetSceneProps("txt_inv_bolts55_count", {prop::text = "2"});
  // Adds one to the number on show: the text was set to 2 and no bolt was given in this test, yet
  // it becomes 3.
  level().item_views().CountInv("inv_bolts55");
  EXPECT_EQ(Counter("inv_bolts55"), "3");
  Give(kSigns);
  // The first sign given again counts again, so two signs and a repeat show 3, though the
  // capsule's set is two.
  Give(kSigns[0]);
  EXPECT_EQ(Counter("inv_qksign2"), "3");
}

}  // namespace
}  // namespace qm
