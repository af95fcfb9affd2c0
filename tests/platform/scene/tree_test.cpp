/*
 * Checks how nodes are named, attached, copied, placed and measured, and then what the scene
 * draws. The tree tests change nodes through the scene and read the result back, with faults
 * collected in the diagnostics. DrawingTest is itself the painter handed to the scene, and writes
 * each drawing call into the same journal the callbacks use, so order, position and alpha are
 * compared as plain text.
 */
#include <fmt/format.h>

#include <numbers>

#include "platform/scene/painter.h"
#include "platform/scene/scene_fixture.h"

namespace qm {
namespace {

using enum NodeKind;
using TreeTest = SceneTest;

TEST_F(TreeTest, OnlyANameThatNeverExistedIsAFault) {
  Add(Box("box"));
  scene.DestroySceneNode("box");
  // `box_lid` went with its parent, so a late call on it is quietly ignored. `typo` never existed
  // and is reported once for three calls.
  for (const Name name : {"box_lid", "", "typo"}) {
    scene.SetSceneProps(name, {prop::alp = 0});
    scene.SetNodeParent(name, HudRoot);
    EXPECT_EQ(scene.GetSceneProps(name), nullptr);
  }
  EXPECT_FALSE(scene.Exists("probed"));
  EXPECT_EQ(diagnostics.ContentFaults(), Lines{"missing node: typo"});
}

TEST_F(TreeTest, AttachingAppendsAndRefusesMissingParentsAndCycles) {
  Add({.name = "a", .children = {{.name = "b"}, {.name = "c"}}});
  // Attaching to the same parent again moves `b` behind `c`. The next two calls are refused and
  // leave the old parents in place; the last would have put `a` beneath its own child.
  scene.SetNodeParent("b", "a");
  scene.SetNodeParent("c", "nowhere");
  scene.SetNodeParent("a", "c");
  EXPECT_EQ(scene.GetNodeFamily("a").children, (Lines{"c", "b"}));
  EXPECT_EQ(scene.GetNodeFamily("a").parent, LevelContentRoot);
  // Without a parent the subtree lives on but is not shown.
  scene.ClearNodeParent("a");
  EXPECT_TRUE(scene.Exists("b"));
  EXPECT_FALSE(scene.IsShown("b"));
}

TEST_F(TreeTest, ATakenNameReplacesTheOldNodeAndItsCallbacks) {
  Add(Box("box"));
  scene.PlayClip("box", "open", Note("old"));
  scene.CreateSceneNode("box", obj);
  EXPECT_FALSE(scene.Exists("box_lid"));
  // Two seconds would have covered the old clip's end, but its callback went with the old node.
  EXPECT_EQ(Tick(2s), Lines{});

  // Replacing across calls is no fault, but a name used twice within one description is: the child
  // is dropped and reported.
  Add({.name = "twin", .children = {{.name = "twin"}}});
  EXPECT_EQ(scene.GetNodeFamily("twin").children, Lines{});
  EXPECT_EQ(diagnostics.ContentFaults(), Lines{"duplicate node: twin"});
}

TEST_F(TreeTest, ADeepCopyHasItsOwnDescendantsClipsAndHandlers) {
  Add(Box("box", {prop::endtrig = Note("end")}));
  // The suffix goes on every copied name, and the copied tracks move `box_lid2` rather than the
  // original lid. With false only the node itself is copied.
  scene.DuplicateNode("box", "2", true, HudRoot);
  scene.DuplicateNode("box", "3", false, HudRoot);
  scene.PlayClip("box2", "open");
  EXPECT_EQ(Tick(1s), Lines{"end"});
  EXPECT_EQ(scene.Props("box_lid2").pos_x, 110);
  EXPECT_EQ(scene.Props("box_lid").pos_x, 10);
  EXPECT_EQ(scene.GetNodeFamily("box3").children, Lines{});
}

TEST_F(TreeTest, PositionsComposeAndTurnCounterClockwise) {
  Add(obj, "arm",
      {prop::pos_x = 100, prop::pos_y = 100, prop::ang = std::numbers::pi / 2, prop::scale_x = 2});
  Add(obj, "hand", {prop::pos_x = 10}, "arm");
  Add(obj, "other", {prop::pos_x = 40});
  // The hand's 10 is doubled to 20 and turned a quarter upwards, where y shrinks: (100, 80) in the
  // field, and 60 from `other` at 40.
  EXPECT_NEAR(scene.GetNodePosition("hand", "other").x, 60, 1e-9);
  EXPECT_NEAR(scene.GetNodePosition("hand").y, 80, 1e-9);
  // A zero scale cannot be undone, so `other` has no place relative to the arm and gets the zero
  // point. The hand needs no undoing, being the arm's own child.
  scene.SetSceneProps("arm", {prop::scale_x = 0});
  EXPECT_EQ(scene.GetNodePosition("hand", "arm"), (Point{10, 0}));
  EXPECT_EQ(scene.GetNodePosition("other", "arm"), Point{});
}

TEST_F(TreeTest, SizesAreUnscaledAndFreshOnHiddenNodes) {
  // Fitting 100 x 50 into 50 x 50 halves both sides; the zero scale is left out of the size.
  Add(spr, "photo", {prop::res = "photo", prop::scale_x = 0, prop::fit_w = 50, prop::fit_h = 50});
  EXPECT_EQ(scene.DrawSize("photo"), (Size{50, 25}));
  Add(text, "label", {prop::text = "ab", prop::visible = false});
  EXPECT_EQ(scene.DrawSize("label").w, 20);
  scene.SetSceneProps("label", {prop::text = "abc", prop::align = 2});
  // Three bytes are 30 wide, and align 2 puts the right edge on the node's position.
  EXPECT_EQ(scene.FieldBounds("label"), (Rect{-30, -10, 30, 20}));
  Add(Box("box"));
  // The box has no picture of its own; these are the lid's bounds, centred on x 10.
  EXPECT_EQ(scene.FieldBounds("box"), (Rect{-40, -25, 100, 50}));
}

class DrawingTest : public SceneTest, private Painter {
 protected:
  // Also returns whatever callbacks noted before the drawing.
  Lines Drawn() {
    scene.Draw(*this);
    return Noted();
  }

 private:
  // The corner is taken into field coordinates, but the width is logged as passed, before any
  // scaling.
  void Record(const std::string& what, Rect target, const Paint& paint) {
    const Point corner = paint.to_field({target.x, target.y});
    journal.push_back(
        fmt::format("{} {:g},{:g} w{:g} a{:g}", what, corner.x, corner.y, target.w, paint.alpha));
  }
  void Picture(const std::string& res, Rect, Rect target, const Paint& paint, PaintMemo*) override {
    Record(res, target, paint);
  }
  void Quad(const std::string&, const std::array<Point, 4>&, const Paint&, PaintMemo*) override {
    journal.emplace_back("quad");
  }
  void Text(const NodeProps& props, Rect target, const Paint& paint, PaintMemo*) override {
    Record(props.text, target, paint);
  }
  void PushClip(Rect clip) override { journal.push_back(fmt::format("clip {:g} w{:g}", clip.x, clip.w)); }
  void PopClip() override { journal.emplace_back("unclip"); }
};

TEST_F(DrawingTest, GoesByDepthThenAttachmentAndSkipsWhatCannotBeSeen) {
  // Being inactive does not keep the room from being drawn. Its alpha multiplies into its
  // children's, 0.5 x 0.5 for `a`, and its crop encloses them.
  Add(obj, "room",
      {prop::pos_x = 50, prop::pos_y = 25, prop::alp = 0.5, prop::active = false, prop::croprect_init = true,
       prop::croprect_w = 30, prop::croprect_h = 30});
  Add(spr, "a", {prop::res = "a", prop::alp = 0.5}, "room");
  Add(spr, "b", {prop::res = "b", prop::drawoff_x = 5}, "room");
  // Each way of being unseen must hide the child `c` too.
  for (const Setting& unseen : {prop::visible = false, prop::alp = 0, prop::scale_y = 0}) {
    Add({.name = "unseen", .settings = {unseen}, .children = {{spr, "c", {prop::res = "c"}}}}, "room");
    EXPECT_EQ(Drawn(), (Lines{"clip 50 w30", "a 0,0 w100 a0.25", "b 5,0 w100 a0.5", "unclip"}));
  }
  // A higher pos_z is drawn later, so `b` now comes right after the clip.
  scene.SetSceneProps("a", {prop::pos_z = 1});
  EXPECT_EQ(Drawn().at(1), "b 5,0 w100 a0.5");
}

TEST_F(DrawingTest, AGridIsAPictureThenAQuadThenAFrameWithoutItsEmptyCells) {
  Add(grid, "frame", {prop::res = "frame"});
  EXPECT_EQ(Drawn(), Lines{"frame -50,-25 w100 a1"});
  // Only indices 0 to 15 exist; 16 and -1 are ignored.
  scene.SetGridPoints("frame", {{3, {5, 5}}, {16, {}}, {-1, {}}});
  EXPECT_EQ(Drawn(), Lines{"quad"});
  // Columns are 10, 0 and 20 wide and rows 0, 40 and 0 high, so two of the nine cells have any
  // area.
  const double xs[] = {0, 10, 10, 30};
  for (int i = 0; i < 16; ++i) scene.SetGridPoints("frame", {{i, {xs[i % 4], i < 8 ? 0.0 : 40.0}}});
  EXPECT_EQ(Drawn(), (Lines{"frame 0,0 w10 a1", "frame 10,0 w20 a1"}));
}

TEST_F(DrawingTest, ParticlesAreBornOnAMaskThatMayBeGoneAndRestWhileInactive) {
  Add(spr, "mask", {prop::res = "mask", prop::pos_x = 50, prop::pos_y = 25});
  Add(partsys, "sparks", {prop::res = "burst", prop::active = false});
  scene.SetEmitterMask("sparks", "mask");
  scene.DestroySceneNode("mask");
  // Had the burst gone off while inactive, its particles would be gone by the drawing below.
  scene.Tick(5s);
  scene.SetSceneProps("sparks", {prop::active = true});
  scene.Tick(10ms);
  scene.Tick(200ms);
  // The mask's corner lies at 0,0, so its opaque point 7,9 is the same in the field, even with the
  // mask destroyed before any birth.
  EXPECT_EQ(Drawn(), Lines(3, "spark 7,9 w100 a1"));
  scene.Tick(1s);
  EXPECT_EQ(Drawn(), Lines{});
}

TEST_F(DrawingTest, AnEmitterMadeInactiveBearsNoMoreAndItsParticlesDieAway) {
  Add(partsys, "sparks", {prop::res = "burst"});
  scene.Tick(10ms);
  scene.Tick(200ms);
  ASSERT_EQ(Drawn().size(), 3U);
  scene.SetSceneProps("sparks", {prop::active = false});
  // Inactivity stops births, not the particles already born, so the scene must keep ticking until
  // they die.
  EXPECT_EQ(scene.NextChange(), Duration::zero()) << "its particles still live";
  scene.Tick(1s);
  EXPECT_EQ(Drawn(), Lines{});
  EXPECT_EQ(scene.NextChange(), std::nullopt);
}

TEST_F(DrawingTest, ATextEntryTakesWholeCharactersAndShowsACaret) {
  EXPECT_FALSE(scene.TypeText("x"));
  Add(textedit, "entry", {prop::maxlength = 3, prop::align = 0, prop::trg_enter = Note("enter")});
  // The newline is dropped, and the limit of 3 counts characters, not bytes, of which each ж has
  // two.
  scene.TypeText("a\nжжж");
  EXPECT_EQ(scene.Props("entry").text, "aжж");
  EXPECT_TRUE(scene.Props("entry").disprawtext);
  scene.TypeKey(EditKey::kBackspace);
  scene.TypeKey(EditKey::kEnter);
  // Backspace took a whole ж. The three bytes left are 30 wide, and the caret stands right after
  // them.
  EXPECT_EQ(Drawn(), (Lines{"enter", "aж 0,-10 w30 a1", "| 30,-10 w10 a1"}));
}

}  // namespace
}  // namespace qm
