// Lantern Lane played by pointer: its puzzles, what a reload keeps of them, and the end of the chapter.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "game/levels/drawn_pictures.h"
#include "game/levels/room_fixture.h"
#include "game/rules/hints.h"
#include "platform/scene/painter.h"
#include "playtest/game/search_solver.h"
#include "playtest/game/street_solvers.h"

namespace qm {
namespace {

// Counts the stars of particles that a frame draws: no node's picture, so named by none.
class SparkCounter : public Painter {
 public:
  int stars = 0;
  bool naming_particles = false;
  void Picture(const std::string& res, Rect, Rect, const Paint&, PaintMemo*) override {
    if (naming_particles && res.ends_with("fx_star")) ++stars;
  }
  void Quad(const std::string&, const std::array<Point, 4>&, const Paint&, PaintMemo*) override {}
  void Text(const NodeProps&, Rect, const Paint&, PaintMemo*) override {}
  void PushClip(Rect) override {}
  void PopClip() override {}
};

// Where a frame draws the slingshot game's parts, in the field: the gauge's green band, the pointer's line,
// the sight and the drone, as a player sees them.
class DroneGameDrawing : public Painter {
 public:
  std::optional<Rect> band, pointer, sight, drone;
  void Picture(const std::string& res, Rect, Rect target, const Paint& paint, PaintMemo*) override {
    if (paint.alpha <= 0) return;
    const Point a = paint.to_field({target.x, target.y});
    const Point b = paint.to_field({target.x + target.w, target.y + target.h});
    const Rect drawn{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (res.ends_with("gauge_panel")) {
      // The panel's picture runs from -216 to 158; its green band from -30 to 30.
      const double unit = drawn.h / 374;
      band = Rect{drawn.x, drawn.y + (216 - 30) * unit, drawn.w, 60 * unit};
    }
    if (res.ends_with("gauge_pointer")) pointer = drawn;
    if (res.ends_with("sight")) sight = drawn;
    if (res.ends_with("drone")) drone = drawn;
    if (res.ends_with("fx_star")) stars.push_back(drawn);
    if (res.ends_with("fx_puff")) puffs.push_back(drawn);
  }
  std::vector<Rect> stars, puffs;
  // Something of the kind bursts where the sight is.
  bool AtSight(const std::vector<Rect>& drawn) const {
    return std::ranges::any_of(drawn, [&](const Rect& r) { return sight && sight->Contains(r.Centre()); });
  }
  void Quad(const std::string&, const std::array<Point, 4>&, const Paint&, PaintMemo*) override {}
  void Text(const NodeProps&, Rect, const Paint&, PaintMemo*) override {}
  void PushClip(Rect) override {}
  void PopClip() override {}

  // The pointer's line lies in the band, and the sight's middle on the drone's eye, the middle of its body.
  bool OnTarget() const {
    const double line = pointer->Centre().y;
    const Point aim = sight->Centre();
    const Point eye = drone->Centre();
    return line > band->y && line < band->y + band->h && std::abs(aim.x - eye.x) < drone->w / 6 &&
           std::abs(aim.y - eye.y) < drone->h / 6;
  }
  // Not even the tips of the pointer's arrows touch the band.
  bool WhollyOff() const { return pointer->y > band->y + band->h || pointer->y + pointer->h < band->y; }
};

class Street : public RoomFixture {
 protected:
  Street() : RoomFixture({"rm_street"}) { PassScene("see_finddron"); }

  void PassScene(Name event) {
    WaitUntil([&] { return IsDone(event); }, event);
    Settle();
    while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  }
  void DownTheDrone() {
    Use("inv_loadedslingshot", "obj_street_use_loadedslingshot");
    SolveDron(*this);
    PassScene("win_dron");
  }
  void ShootWithMarkerBetween(double low, double high) {
    Hover("obj_street_mmg");
    WaitUntil([&] {
      const double y = scene().Props("spr_street_mmg_runer").pos_y;
      return y > low && y < high;
    });
    ButtonDown();
    ButtonUp();
    Settle();
  }
  // Presses the moment a frame draws what `drawn` looks for.
  void ShootWhenDrawn(const std::function<bool(const DroneGameDrawing&)>& drawn) {
    Hover("obj_street_mmg");
    WaitUntil([&] {
      DroneGameDrawing drawing;
      scene().DrawNamed(drawing, [](const std::string&) {});
      if (!drawing.band || !drawing.pointer || !drawing.sight || !drawing.drone) return false;
      return drawn(drawing);
    });
    ButtonDown();
    ButtonUp();
    Settle();
  }
  // Presses as `ShootWhenDrawn` does, and gives the frame in the middle of the shot.
  DroneGameDrawing ShotWhenDrawn(const std::function<bool(const DroneGameDrawing&)>& drawn) {
    Hover("obj_street_mmg");
    WaitUntil([&] {
      DroneGameDrawing drawing;
      scene().DrawNamed(drawing, [](const std::string&) {});
      return drawing.band && drawing.pointer && drawing.sight && drawing.drone && drawn(drawing);
    });
    ButtonDown();
    ButtonUp();
    Wait(0.7);
    DroneGameDrawing shot;
    scene().DrawNamed(shot, [](const std::string&) {});
    Settle();
    return shot;
  }
  int Hits() {
    int hits = 0;
    for (const int n : {1, 2, 3}) hits += scene().Props(Cat("spr_street_mmg_panel_2_task_", n)).alp == 1;
    return hits;
  }
  void Turn(int arrow, int steps) {
    while (steps-- > 0) Do(Cat("obj_mailbox_circle_", arrow));
  }
  bool IsLit(int mark) { return scene().Props(Cat("spr_mailbox_circle_ind_", mark)).pos_x < 0; }
  const Fields& Dial() { return Record().CurrentSet().entries.at("win_mailbox").fields; }
  int Sparks() {
    SparkCounter counter;
    scene().DrawNamed(counter, [&](const std::string& name) { counter.naming_particles = name.empty(); });
    return counter.stars;
  }
};

// Where the drone's searchlight lands: the middle of the pool of light at the foot of its beam.
class SearchlightDrawing : public Painter {
 public:
  std::optional<Point> pool;
  void Picture(const std::string& res, Rect, Rect target, const Paint& paint, PaintMemo*) override {
    // The beam's picture runs 380 down from the lamp; its pool lies at 340.
    if (paint.alpha > 0 && res.ends_with("searchlight"))
      pool = paint.to_field({target.x + target.w / 2, target.y + target.h * 340 / 380});
  }
  void Quad(const std::string&, const std::array<Point, 4>&, const Paint&, PaintMemo*) override {}
  void Text(const NodeProps&, Rect, const Paint&, PaintMemo*) override {}
  void PushClip(Rect) override {}
  void PopClip() override {}
};

// The ways that the drone shuts answer no press, so its searchlight is seen to watch each of them in turn.
TEST_F(Street, TheDronesSearchlightLightsEachWayItShuts) {
  std::set<std::string> lit;
  for (int step = 0; step < 90; ++step) {
    Wait(0.1);
    SearchlightDrawing drawing;
    scene().DrawNamed(drawing, [](const std::string&) {});
    ASSERT_TRUE(drawing.pool);
    for (const Name gate : {"gzz_street_mailbox", "gzz_street_scooter", "gzz_street_doorphone"})
      if (scene().FieldBounds(gate)->Contains(*drawing.pool)) lit.emplace(gate);
  }
  EXPECT_THAT(lit, testing::ElementsAre("gzz_street_doorphone", "gzz_street_mailbox", "gzz_street_scooter"));
}

// The ways that the drone shuts rest, and show none of their sparks, frozen or not, until it is down.
TEST_F(Street, TheWaysTheDroneShutsShowNoSparksUntilItIsDown) {
  Use("inv_loadedslingshot", "obj_street_use_loadedslingshot");
  Wait(2);
  EXPECT_EQ(Sparks(), 0);
  SolveDron(*this);
  PassScene("win_dron");
  Wait(2);
  EXPECT_GT(Sparks(), 0);
}

TEST_F(Street, TheDroneShutsTheLaneUntilItIsHitOrSkippedAndHitsOutlastMissesAndReloads) {
  const auto saved_hits = [&] {
    return Record().CurrentSet().entries.at("win_dron").fields.Int("states", 0, 2);
  };
  EXPECT_EQ(saved_hits(), 0);
  EXPECT_FALSE(CanPress("gzz_street_mailbox"));
  Use("inv_loadedslingshot", "obj_street_use_loadedslingshot");
  ShootWithMarkerBetween(-25, 25);
  ShootWithMarkerBetween(35, 60);
  Do("obj_int_button_reset_impl");
  Restart();
  Settle();
  EXPECT_EQ(Hits(), 1);
  ShootWithMarkerBetween(-25, 25);
  EXPECT_EQ(Hits(), 2);
  EXPECT_EQ(saved_hits(), 2);

  Wait(120);  // The skip button recharges.
  Do("obj_int_button_skip_impl");
  PassScene("win_dron");
  Reopen("gzz_street_mailbox");
  EXPECT_FALSE(scene().Exists("vid_street_dron_static"));
}

// A shot hits when the frame shows the pointer in the green and the sight on the drone, and misses when the
// pointer's arrows are clear of the green: what is judged is what is drawn, and the shot shows which it was.
TEST_F(Street, TheSlingshotHitsWhereTheScreenShowsItOnTheDrone) {
  Use("inv_loadedslingshot", "obj_street_use_loadedslingshot");
  // The sight is on the drone's shell all the while, so only a hit may burst there: a miss shows a puff.
  const DroneGameDrawing miss = ShotWhenDrawn(&DroneGameDrawing::WhollyOff);
  EXPECT_EQ(Hits(), 0);
  EXPECT_FALSE(miss.AtSight(miss.stars));
  EXPECT_TRUE(miss.AtSight(miss.puffs));
  for (const int hits : {1, 2}) {
    const DroneGameDrawing hit = ShotWhenDrawn(&DroneGameDrawing::OnTarget);
    EXPECT_EQ(Hits(), hits);
    EXPECT_TRUE(hit.AtSight(hit.stars));
    EXPECT_FALSE(hit.AtSight(hit.puffs));
  }
  ShootWhenDrawn(&DroneGameDrawing::OnTarget);
  EXPECT_TRUE(IsDone("win_dron"));
}

TEST_F(Street, TheScootersDiscOpensTheMailboxOnlyByItsMarksInOrder) {
  DownTheDrone();
  Do("gzz_street_scooter");
  Use("inv_awl", "obj_scooter_use_awl");
  SolveSmallSearch(*this);
  Reopen("gzz_street_mailbox");
  EXPECT_EQ(Dial().Flags("win", 3), std::vector<bool>(3));
  EXPECT_EQ(Dial().Int("count", 1, 3), 1);
  EXPECT_EQ(scene().Props("spr_street_mailbox_disc").alp, 0);
  Drop("inv_mailboxdisc", "obj_mailbox_use_mailboxdisc");
  // The lane's mailbox shows the disc in its door, as the close-up does.
  EXPECT_EQ(scene().Props("spr_street_mailbox_disc").alp, 1);
  Use("inv_trinketwithnumbers", "obj_mailbox_use_trinketwithnumbers");

  Turn(2, 6);  // Past the second mark and the third.
  EXPECT_FALSE(IsLit(1) || IsLit(2) || IsLit(3));
  Turn(2, 1);
  const double turned = scene().Props("spr_mailbox_circle").ang;
  Reopen("gzz_street_mailbox");
  EXPECT_TRUE(IsLit(1));
  EXPECT_EQ(Dial().Flags("win", 3), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(scene().Props("spr_mailbox_circle").ang, turned);
  EXPECT_EQ(Dial().Number("state", 0, 7), turned);
  EXPECT_EQ(scene().Props("spr_street_mailbox_disc").alp, 1);
  Turn(1, 5);
  Turn(2, 3);
  ASSERT_TRUE(IsDone("win_mailbox"));
  EXPECT_EQ(Dial().Flags("win", 3), std::vector<bool>(3, true));

  EXPECT_EQ(level().hints().Find("get_photofragment33")->get_obj, "spr_mailbox_note");
  Do("spr_mailbox_note");
  // The open letter says how it is put away within the close-up, not on its frame.
  const Rect line = *scene().FieldBounds("spr_mailbox_note_big_caption");
  EXPECT_LE(line.y + line.h, scene().GetNodePosition("zz_mailbox").y + scene().DrawSize("zz_mailbox").h / 2);
  Do(level().hints().Find("get_photofragment33")->get_obj);
  Do("spr_mailbox_gnomecap");
  EXPECT_THAT(Inventory(), testing::UnorderedElementsAre("inv_photofragment33", "inv_gnomecap"));
}

TEST_F(Street, ABottleWhoseTagWasReadIsStillInViewAfterAReload) {
  DownTheDrone();
  Do("gzz_street_scooter");
  Use("inv_hammer", "obj_scooter_use_hammer");
  Do("spr_scooter_bottle");
  for (const int n : {2, 3, 4}) Do(Cat("obj_scooter_clk_bottle_", n));
  Reopen("gzz_street_scooter");
  EXPECT_EQ(scene().Props("spr_scooter_bottle_big").alp, 1);
  Do("spr_scooter_bottle_big");
  Do("spr_scooter_wire");
  EXPECT_THAT(Inventory(), testing::UnorderedElementsAre("inv_bottle", "inv_wire"));
}

TEST_F(Street, TheTanksCapOnceTwistedOffLiesUnderTheScooterAlsoAfterAReload) {
  DownTheDrone();
  Do("gzz_street_scooter");
  EXPECT_EQ(scene().Props("spr_scooter_cap_off").alp, 0);
  Do("obj_scooter_clk_scooter");
  EXPECT_EQ(scene().Props("spr_scooter_cap_off").alp, 1);
  Reopen("gzz_street_scooter");
  EXPECT_EQ(scene().Props("spr_scooter_cap_off").alp, 1);
}

TEST_F(Street, TheScootersSearchEndsOnItsDiscAloneThoughARemarkWasStillUp) {
  DownTheDrone();
  Do("gzz_street_scooter");
  Use("inv_hammer", "obj_scooter_use_hammer");
  Do("spr_scooter_bottle");
  for (const int n : {2, 3, 4}) Do(Cat("obj_scooter_clk_bottle_", n));
  Do("spr_scooter_bottle_big");
  // The remark that asked for the bottle to be taken gives way to one saying that it has been.
  EXPECT_EQ(Remark(), "bbt_scooter_bottle_taken");
  ASSERT_TRUE(CanPress("obj_int_blackbartext_transpanent"));
  Use("inv_awl", "obj_scooter_use_awl");
  for (int n = 1; n <= 7; ++n) Do(Cat("spr_scooter_ho_obj", n));

  ASSERT_TRUE(CanPress("obj_int_dialog_ho_button"));
  EXPECT_FALSE(CanPress("obj_int_blackbartext_transpanent"));
  EXPECT_EQ(scene().GetNodeFamily("spr_scooter_win").parent, "obj_int_dialog_ho");
  EXPECT_TRUE(scene().IsShown("spr_scooter_win"));
  EXPECT_EQ(scene().Props("spr_scooter_win").alp, 1);
  EXPECT_TRUE(scene().FieldBounds("spr_scooter_win")->Contains(scene().GetNodePosition("obj_int_dialog_ho")));
  Do("obj_int_dialog_ho_button");
  EXPECT_THAT(Inventory(), testing::Contains("inv_mailboxdisc"));
}

// The fitted wire's bare ends show dashed wraps, where the tape goes, until they are taped: the keys answer
// nothing before, and sparks alone read as a step done.
TEST_F(Street, TheMendedDoorphoneOpensToOneThenFourAsAPair) {
  const auto wraps_wanted = [&] {
    return std::ranges::count_if(DrawnPictures(scene()),
                                 [](const std::string& res) { return res.ends_with("tape_wanted"); });
  };
  DownTheDrone();
  Do("gzz_street_doorphone");
  EXPECT_EQ(wraps_wanted(), 0);
  Use("inv_wire", "obj_doorphone_use_wire");
  EXPECT_FALSE(CanPress("obj_doorphone_clk_1"));
  EXPECT_EQ(wraps_wanted(), 2);
  Use("inv_patch", "obj_doorphone_use_patch");
  EXPECT_EQ(wraps_wanted(), 0);
  for (const int button : {4, 1, 1, 4, 1, 10, 4}) Do(Cat("obj_doorphone_clk_", button));
  EXPECT_FALSE(IsDone("win_tapnumbers"));
  for (const int button : {7, 1, 4}) Do(Cat("obj_doorphone_clk_", button));
  EXPECT_TRUE(CanPress("grm_street_lillyshouse"));
}

TEST_F(Street, AnOutroThatWasBrokenOffPlaysAgainAndHandsOverToChapterTwo) {
  DownTheDrone();
  level().common().SetEventDone("see_vuviv2");
  Restart();
  PassScene("see_grab");
  EXPECT_EQ(scene().Props("rm_street").color_r, 1);
  Bring("inv_chemical");
  Drag("inv_chemical", "obj_street_use_chemical");
  Wait(2);
  Restart();
  WaitUntil([&] { return level().request().level == LevelId::level1; });
  EXPECT_FALSE(IsDone("see_outro"));
  WaitUntil([&] { return Record().Set(SetId::std).common.chapter == LevelId::level2; }, "chapter 2");
  EXPECT_EQ(Record().Set(SetId::std).common.currentroom, "rm_nearmineentrance");
}

}  // namespace
}  // namespace qm
