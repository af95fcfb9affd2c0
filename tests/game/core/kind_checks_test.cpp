// The checks for what a player meets by eye and hand, each shown a fault planted in the small chapter.
#include <gmock/gmock.h>

#include "game/rules/hints.h"
#include "game/shared/subroom.h"
#include "playtest/game/kinds.h"
#include "small_chapter.h"

namespace qm {
namespace {

class KindChecksTest : public SmallChapterTest {
 protected:
  std::vector<std::string> Look(const std::string& view) {
    KindChecks checks(*this);
    checks.Look(view);
    return Lines(checks);
  }
  static std::vector<std::string> Lines(const KindChecks& checks) {
    std::vector<std::string> lines;
    for (const KindFault& fault : checks.Faults()) lines.push_back(fault.Line());
    return lines;
  }
  void Move(Name node, double x, double y) {
    const NodeProps& props = scene().Props(node);
    scene().SetSceneProps(node, {prop::pos_x = props.pos_x + x, prop::pos_y = props.pos_y + y});
    Settle();
  }
};

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(KindChecksTest, FindNothingInARoomAndCloseUpAsBuilt) {
  EXPECT_THAT(Look("rm_hall"), IsEmpty());
  Do("gzz_hall_desk");
  EXPECT_THAT(Look("zz_desk"), IsEmpty());
}

TEST_F(KindChecksTest, FindAPictureThatAnotherAreaCoversAtItsMiddle) {
  // The shelf's gate, which lies in front, is moved over the projector.
  Move("gzz_hall_shelf", 0, 250);
  EXPECT_THAT(Look("rm_hall"),
              ElementsAre(HasSubstr("rm_hall | spr_hall_projector | press at its middle | a press at")));
}

TEST_F(KindChecksTest, FindWhatLiesUnderTheBar) {
  Move("spr_hall_keeper", 0, 220);
  EXPECT_THAT(Look("rm_hall"), ElementsAre(HasSubstr("rm_hall | spr_hall_keeper | under the HUD |")));
}

TEST_F(KindChecksTest, FindAnAreaBesideAnExitsArrow) {
  // Over the exit's left half, in front of it.
  scene().SetSceneProps("gzz_hall_shelf", {prop::pos_z = 10});
  Move("gzz_hall_shelf", 300, 0);
  EXPECT_THAT(Look("rm_hall"),
              Contains(HasSubstr("rm_hall | gzz_hall_shelf | beside an exit | takes a press")));
}

TEST_F(KindChecksTest, FindAGateThatSparklesButTakesNoPress) {
  scene().SetSceneProps("gzz_hall_shelf", {prop::input = false});
  EXPECT_THAT(Look("rm_hall"), ElementsAre("rm_hall | gzz_hall_shelf | idle sparkle | it sparkles, but "
                                           "gzz_hall_shelf has its input off"));
  // Switched off whole, it shows no sparkle either.
  scene().SetSceneProps("gzz_hall_shelf", {prop::active = false});
  EXPECT_THAT(Look("rm_hall"), IsEmpty());
}

TEST_F(KindChecksTest, FindASparkleWhereNothingTakesAPress) {
  scene().CreateSceneNode("gfx_hall_cover", NodeKind::partsys);
  scene().SetNodeParent("gfx_hall_cover", "rm_hall");
  scene().SetSceneProps("gfx_hall_cover", {prop::res = "assets/levels/common/fx/sparkle_effect",
                                           prop::pos_x = 500, prop::pos_y = 500});
  EXPECT_THAT(Look("rm_hall"),
              ElementsAre("rm_hall | gfx_hall_cover | idle sparkle | it sparkles at (500, 500), "
                          "where a press reaches nothing"));
  // Over the desk's gate it marks a way in.
  scene().SetSceneProps("gfx_hall_cover", {prop::pos_x = 225, prop::pos_y = 275});
  EXPECT_THAT(Look("rm_hall"), IsEmpty());
}

TEST_F(KindChecksTest, FindWhatACloseUpDrawsPastItsFrame) {
  Do("gzz_hall_desk");
  Move("spr_desk_drawer", 600, 0);
  const std::vector<std::string> faults = Look("zz_desk");
  EXPECT_THAT(faults, Contains(HasSubstr("zz_desk | spr_desk_drawer | outside its frame |")));
}

TEST_F(KindChecksTest, FindACloseUpThatCanBeLeftButShowsNoCloseButton) {
  Do("gzz_hall_desk");
  // With its button's picture hidden, the close-up is left by the backdrop beside it.
  scene().SetSceneProps("spr_int_frame_subroom_button_zz_desk", {prop::visible = false});
  EXPECT_THAT(Look("zz_desk"),
              ElementsAre("zz_desk | obj_int_frame_subroom_button_zz_desk | close button | it "
                          "can be left by its backdrop, but shows no sign of it"));
}

TEST_F(KindChecksTest, FindAnItemThatTheBarShowsAsOtherArt) {
  for (const Name node : {"gzz_hall_desk", "spr_desk_drawer"}) Do(node);
  scene().SetSceneProps("spr_drawer_pen", {prop::res = scene().Props("spr_drawer_lock").res});
  KindChecks checks(*this);
  checks.BeforeAct(*level().hints().Find("get_pen"));
  Do("spr_drawer_pen");
  checks.AfterStep();
  EXPECT_THAT(Lines(checks), ElementsAre(HasSubstr("zz_drawer | spr_drawer_pen | item art | it draws")));
}

// A piece of an item that gathers several, drawn in the room in `picture` (empty: the drawer lock's kettle),
// with the bar showing the phone's three keys together; `counted` is the total beside the bar's counter, if
// it has one.
struct GatheredPiece {
  std::string picture;
  std::string counted;
  bool fault;
};

class KindChecksPieceTest : public KindChecksTest, public testing::WithParamInterface<GatheredPiece> {};

TEST_P(KindChecksPieceTest, JudgeAPieceOfAGatheredItemAsOneOfTheSetInTheBar) {
  const GatheredPiece& piece = GetParam();
  for (const Name node : {"gzz_hall_desk", "spr_desk_drawer"}) Do(node);
  const std::string picture = piece.picture.empty() ? scene().Props("spr_drawer_lock").res : piece.picture;
  scene().SetSceneProps("spr_drawer_pen", {prop::res = picture});
  KindChecks checks(*this);
  checks.BeforeAct(*level().hints().Find("get_pen"));
  Do("spr_drawer_pen");
  scene().SetSceneProps("inv_pen", {prop::res = "assets/levels/level2/level2_inv/inv_button33"});
  if (!piece.counted.empty()) {
    scene().CreateSceneNode("txt_inv_pen_count_max", NodeKind::text);
    scene().SetSceneProps("txt_inv_pen_count_max", {prop::text = piece.counted});
  }
  checks.AfterStep();
  if (piece.fault) {
    EXPECT_THAT(Lines(checks), ElementsAre(HasSubstr("zz_drawer | spr_drawer_pen | item art |")));
  } else {
    EXPECT_THAT(Lines(checks), IsEmpty());
  }
}

// The red bell key is a third of the set: one of three pieces, it is the set's art, but not as a whole thing;
// a piece drawn in colours that the set lacks is other art however many pieces there are.
constexpr Name kBellKey = "assets/levels/level2/rm_nearmineentrance/phone_bell_key";
INSTANTIATE_TEST_SUITE_P(Pieces, KindChecksPieceTest,
                         testing::Values(GatheredPiece{std::string(kBellKey), "/3", false},
                                         GatheredPiece{std::string(kBellKey), "", true},
                                         GatheredPiece{"", "/3", true}));

TEST_F(KindChecksTest, FindAnExitsArrowWhoseEdgeTheBarsFrameHides) {
  // Its tip dips under the bar's frame, which takes no press, and a fifth of it at most is hidden.
  Move("grm_hall_loft", -263, 350);
  EXPECT_THAT(
      Look("rm_hall"),
      ElementsAre(HasSubstr("rm_hall | grm_hall_loft | under the HUD | 16 of 605 of its points are under "
                            "spr_int_inventory")));
}

}  // namespace
}  // namespace qm
