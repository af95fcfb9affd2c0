// What the reward notifiers look like once they have slid in, in both layouts.
#include "game/rewards/notifier_plates.h"
#include "game/rewards/rewards_fixture.h"
#include "game/rules/achievements.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"

namespace qm {
namespace {

// The border of the plate in a notifier's back picture is so wide.
constexpr Point kPlateBorder{7, 7};

bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

class NotifierLooks : public RewardsTest, public testing::WithParamInterface<bool> {
 protected:
  NotifierLooks() {
    TurnTipsOff();
    host().display.ApplyWideLayout(GetParam());
    Settle();
  }

  Rect Screen() {
    const double width = host().display.LayoutWidth();
    return {(kFieldWidth - width) / 2, 0, width, kFieldHeight};
  }
  // The plate is on the screen and the text within it, clear of the picture beside it.
  void ExpectFits(Name back, Name text, Name picture, std::string_view what) {
    const Rect plate = NotifierPlate(Bounds(back));
    EXPECT_TRUE(Inside(plate, Screen())) << what;
    EXPECT_TRUE(Inside(Bounds(text), Inset(plate, kPlateBorder))) << what;
    EXPECT_TRUE(Apart(Bounds(text), Bounds(picture))) << what;
  }
};

INSTANTIATE_TEST_SUITE_P(Layouts, NotifierLooks, testing::Bool(),
                         [](const auto& layout) { return layout.param ? "Wide" : "Narrow"; });

TEST_P(NotifierLooks, EveryAchievementsNameFitsItsPlate) {
  for (int badge = 1; badge <= kAchievementCount; ++badge) {
    const std::string_view name = GetNameAchiev(badge);
    level().interface().ShowAchievements(name);
    Wait(1.5);
    ExpectFits("spr_int_achievements_back", "txt_int_achievements_achiev_name", "spr_int_achievements_icon",
               name);
    EXPECT_TRUE(Apart(Bounds("txt_int_achievements_achiev_name"), Bounds("txt_int_achievements_earned")))
        << name;
  }
}

TEST_P(NotifierLooks, EveryCollectibleItemsNameFitsItsPlate) {
  for (int chapter = 1; chapter <= 4; ++chapter) {
    for (int item = 1; item <= 3; ++item) {
      const std::string name = Cat(chapter, "_", item);
      level().interface().ShowItemNotifier(name);
      Wait(1.5);
      ExpectFits("spr_int_button_collectibles_back", "txt_int_button_collectibles_button_name",
                 "spr_int_button_collectibles_icon", name);
    }
  }
}

TEST_P(NotifierLooks, TheCountersStandOnTheScreen) {
  record().collectibles2.count = 33;
  level().interface().ShowPieceNotifier(33);
  level().interface().ShowMorphNotifier(27);
  Wait(2);
  for (const Name counter : {"int_button_collectibles2", "int_button_morph"}) {
    const Rect plate = NotifierPlate(Bounds(Cat("spr_", counter, "_back")));
    EXPECT_TRUE(Inside(plate, Screen())) << counter;
    for (const Name digit : {"_num_coins_unit", "_num_coins_scores"})
      EXPECT_TRUE(Inside(Bounds(Cat("txt_", counter, digit)), plate)) << counter << digit;
  }
}

// The counters come in on the right, where the room's way out lies: they stand clear of it, and of each
// other.
TEST_P(NotifierLooks, TheCountersKeepClearOfTheRoomsWayOut) {
  level().interface().ShowPieceNotifier(1);
  level().interface().ShowMorphNotifier(1);
  Wait(2);
  const Rect exit = Bounds("grm_attic_stairs");
  for (const Name panel : {"obj_int_button_collectibles2_button", "spr_int_button_collectibles2_back",
                           "spr_int_button_morph_back"}) {
    const Rect drawn = Bounds(panel);
    EXPECT_TRUE(Apart(drawn, exit)) << panel;
    EXPECT_TRUE(Inside(drawn, Screen())) << panel;
  }
  EXPECT_TRUE(Apart(NotifierPlate(Bounds("spr_int_button_collectibles2_back")),
                    NotifierPlate(Bounds("spr_int_button_morph_back"))));
}

}  // namespace
}  // namespace qm
