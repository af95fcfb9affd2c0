// The psychic's lair played by pointer: the radiator's rag, pliers and lever, the rose-grown door with its
// spray, gears and lever, the finale's gate, and what a reload keeps of each.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/levels/room_fixture.h"
#include "platform/desktop/renderer.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

constexpr Name kSteam = "common/audio/level3/aud_steam_env";
constexpr Name kFinaleGate = "gmg_psychicslair_finale";

class PsychicsLair : public RoomFixture {
 protected:
  PsychicsLair() : RoomFixture({"rm_psychicslair"}, LevelId::level3) {}

  void Close(Name close_up) { Do(CloseButtonOf(close_up)); }
  void DoneElsewhere(Name event) {
    level().saved.profile_data.CurrentSet().entries[std::string(event)].done = true;
  }
  bool Looping(Name sound) {
    return std::ranges::count(host().sound.Loops(), Cat("assets/levels/", sound), &SoundRequest::path) > 0;
  }
  std::string OpenCloseUp() { return level().subroom().GetCurrentSubRoom(); }

  // The look that a reload must rebuild.
  struct Look {
    bool steam, rag, lever_on_radiator, roses, gears, door_open, finale_gate, radiator_gate, wall_gate;
    bool operator==(const Look&) const = default;
  };
  Look Seen() {
    return {.steam = scene().Exists("anm_psychicslair_battery"),
            .rag = Alpha("spr_psychicslair_radiator_rag") == 1,
            .lever_on_radiator = scene().Exists("spr_psychicslair_radiator_item"),
            .roses = scene().Exists("anm_psychicslair_roses"),
            .gears = Alpha("spr_psychicslair_wall3_gears") == 1,
            .door_open =
                Alpha("spr_psychicslair_wall3_open") == 1 && !scene().Exists("spr_psychicslair_wall3_close"),
            .finale_gate = CanPress(kFinaleGate),
            .radiator_gate = CanPress("gzz_psychicslair_radiator"),
            .wall_gate = CanPress("gzz_psychicslair_wall3")};
  }
  void ExpectTheSameAfterARestart() {
    const Look before = Seen();
    const auto items = Inventory();
    Restart();
    Settle();
    EXPECT_EQ(Seen(), before);
    EXPECT_EQ(Inventory(), items);
  }
};

TEST_F(PsychicsLair, PlaysThroughInStoryOrderAndComesBackAsItWasLeft) {
  // The first entry closes the abandoned house's task before it gives the lair's.
  EXPECT_TRUE(CanPress("obj_int_dialog_task"));
  CloseTaskDialogs();
  EXPECT_EQ(Task(), "opn_psychicslair");
  EXPECT_TRUE(Looping(kSteam));

  Do("spr_psychicslair_ruzazobracelet");
  EXPECT_THAT(Inventory(), Contains("inv_ruzazobracelet"));
  EXPECT_FALSE(scene().Exists("gfx_psychicslair_ruzazobracelet"));

  // The rag, dropped on the radiator from the room, opens it; on the valve, it stops the steam.
  Bring("inv_cloth3");
  Drop("inv_cloth3", "gzz_psychicslair_radiator");
  ASSERT_EQ(OpenCloseUp(), "zz_radiator");
  EXPECT_THAT(Inventory(), Contains("inv_cloth3"));
  Drop("inv_cloth3", "obj_radiator_use_cloth3");
  EXPECT_TRUE(IsDone("use_cloth3"));
  EXPECT_FALSE(Looping(kSteam));
  EXPECT_FALSE(scene().Exists("anm_radiator_steam"));
  Close("zz_radiator");
  ExpectTheSameAfterARestart();
  EXPECT_FALSE(Looping(kSteam));

  // The pliers cut the lever free; the radiator stays open until its puzzle piece is taken too.
  Bring("inv_pliers");
  Do("gzz_psychicslair_radiator");
  Drop("inv_pliers", "obj_radiator_use_pliers");
  EXPECT_TRUE(IsDone("use_pliers2"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_pliers")));
  Do("spr_radiator_lever_3");
  EXPECT_THAT(Inventory(), Contains("inv_lever_3"));
  EXPECT_EQ(OpenCloseUp(), "zz_radiator");
  Do("spr_radiator_collect");
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_psychicslair_radiator"));
  EXPECT_TRUE(OpenCloseUp().empty());
  ExpectTheSameAfterARestart();

  // The door's close-up has no frame and no close button; a press beside it closes it.
  Bring("inv_antirosepray");
  Drop("inv_antirosepray", "gzz_psychicslair_wall3");
  ASSERT_EQ(OpenCloseUp(), "zz_wall3");
  EXPECT_FALSE(scene().Props("spr_int_frame_subroom_button_zz_wall3").visible);
  Drop("inv_antirosepray", "obj_wall3_use_antirosepray");
  EXPECT_TRUE(IsDone("use_antirosepray"));
  EXPECT_FALSE(scene().Exists("anm_wall3_static_smog"));
  Press(Point{980, 380});
  Settle();
  EXPECT_TRUE(OpenCloseUp().empty());
  ExpectTheSameAfterARestart();

  // The gears go in only when all three are found.
  Bring("inv_gear33");
  DoneElsewhere("get_gear13");
  DoneElsewhere("get_gear23");
  Do("gzz_psychicslair_wall3");
  Drop("inv_gear33", "obj_wall3_use_gear33");
  EXPECT_FALSE(IsDone("use_gear33"));
  DoneElsewhere("get_gear33");
  Drop("inv_gear33", "obj_wall3_use_gear33");
  EXPECT_TRUE(IsDone("use_gear33"));
  EXPECT_EQ(Alpha("spr_psychicslair_wall3_gears"), 1);
  Press(Point{980, 380});
  Settle();
  ExpectTheSameAfterARestart();

  Do("gzz_psychicslair_wall3");
  Drop("inv_lever_3", "obj_wall3_use_lever_3");
  EXPECT_TRUE(IsDone("use_lever_3"));
  EXPECT_TRUE(OpenCloseUp().empty());
  EXPECT_EQ(Seen(), (Look{.steam = false,
                          .rag = true,
                          .lever_on_radiator = false,
                          .roses = false,
                          .gears = true,
                          .door_open = true,
                          .finale_gate = true,
                          .radiator_gate = false,
                          .wall_gate = false}));
  EXPECT_THAT(Inventory(), testing::ElementsAre("inv_ruzazobracelet"));
  ExpectTheSameAfterARestart();
}

TEST_F(PsychicsLair, EachPlaceSaysWhatItLacksAndTakesNothingTooEarly) {
  CloseTaskDialogs();
  Do("gzz_psychicslair_wall3");
  // Under the roses nothing of the door answers yet.
  EXPECT_FALSE(CanPress("obj_wall3_use_gear33"));
  EXPECT_FALSE(CanPress("obj_wall3_use_lever_3"));
  Bring("inv_lever_3");
  Drop("inv_lever_3", "obj_wall3_use_lever_3");
  EXPECT_FALSE(IsDone("use_lever_3"));
  EXPECT_THAT(Inventory(), Contains("inv_lever_3"));

  Bring("inv_antirosepray");
  Drop("inv_antirosepray", "obj_wall3_use_antirosepray");
  Do("obj_wall3_use_gear33");
  EXPECT_EQ(Remark(), "bbt_wall3_use_gear33");
  Press(Point{980, 380});
  Settle();

  Do("gzz_psychicslair_radiator");
  EXPECT_FALSE(CanPress("obj_radiator_use_pliers"));
  Bring("inv_pliers");
  Drop("inv_pliers", "obj_radiator_use_pliers");
  EXPECT_FALSE(IsDone("use_pliers2"));
  EXPECT_THAT(Inventory(), Contains("inv_pliers"));
}

// The door's close-up has no frame of the game's: its own picture draws the close button, where it is
// pressed.
TEST_F(PsychicsLair, TheDoorsCloseUpSaysOnTheBackdropBesideItHowItIsLeft) {
  CloseTaskDialogs();
  Do("gzz_psychicslair_wall3");
  EXPECT_FALSE(scene().IsShown(Cat("spr_int_frame_subroom_button_", "zz_wall3")));
  ASSERT_TRUE(scene().IsShown("spr_subroom_way_out"));
  const Rect sign = *scene().FieldBounds("spr_subroom_way_out");
  EXPECT_EQ(scene().NodeAt(sign.Centre()), "subroom_input");
  Press(sign.Centre());
  Settle();
  EXPECT_EQ(OpenCloseUp(), "");
}

TEST_F(PsychicsLair, TheFinaleDoorGlowsUnderThePointerOnceItIsOpen) {
  CloseTaskDialogs();
  for (const Name event : {"use_cloth3", "use_pliers2", "use_antirosepray", "use_gear33", "use_lever_3"})
    DoneElsewhere(event);
  Restart();
  Settle();
  ASSERT_TRUE(CanPress(kFinaleGate));
  // How bright the doorway is, in the wide layout's pixels.
  Renderer renderer(host().assets, static_cast<int>(kWideLayoutWidth), static_cast<int>(kFieldHeight));
  const auto doorway = [&] {
    renderer.Invalidate();
    renderer.DrawFrame(scene());
    const Bitmap shown = renderer.ReadFrame();
    const auto left = static_cast<int>(((kWideLayoutWidth - kFieldWidth) / 2) + 740);
    double sum = 0;
    int count = 0;
    for (int y = 170; y < 470; ++y) {
      for (int x = left; x < left + 200; ++x, ++count) {
        const std::uint32_t pixel = shown.pixels.at((static_cast<std::size_t>(y * shown.width)) + x);
        sum += ((pixel >> 16) & 0xffu) + ((pixel >> 8) & 0xffu) + (pixel & 0xffu);
      }
    }
    return sum / (3.0 * count);
  };
  const double dark = doorway();
  Hover(kFinaleGate);
  Wait(0.4);
  EXPECT_EQ(Alpha("spr_psychicslair_finale_focus"), 1);
  EXPECT_GT(doorway() - dark, 20) << "the glow must light the doorway itself";
  Hover(Point{200, 200});
  Wait(0.4);
  EXPECT_EQ(Alpha("spr_psychicslair_finale_focus"), 0);
}

}  // namespace
}  // namespace qm
