/*
 * Mounts small scene files written on the spot and checks the nodes, places, handlers and faults
 * that come of them. Mount puts the given nodes into assets/room/scene.xml so that they start on
 * its second line, hence the line numbers expected below run one ahead of the literals. Mounting
 * fills the scene, the tests then fire handlers or let time pass, and what went wrong is read from
 * Faults in the order it was found.
 */
#include "platform/assets/assets_fixture.h"

namespace qm {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct SceneFile : testing::Test, AssetsFixture {
  SceneFile() {
    // The id names the picture assets/room/door, and the viewBox gives its place in the drawing as
    // well as its size: 120 by 200 with the top left corner at 400, 300.
    WriteSheet("room/art.svg", R"(<symbol id="door" viewBox="400 300 120 200"/>)");
    // These verbs do nothing but note their first argument, so heard shows which handlers ran and
    // in what order.
    for (const char* verb : {"Goto", "GateMouseEnter", "GateMouseLeave"}) {
      verbs.Register(verb, [this](const VerbArgs& args) { heard.push_back(args.Text(0)); });
    }
  }

  std::vector<std::string> heard;
};

// Without at= a picture's origin is the middle of its viewBox: 400 + 120/2 = 460 and 300 + 200/2 =
// 400. With at= the origin moves but the bounds stay as drawn, and children still count in the
// drawing's coordinates: inside gets the middle of its own rect, 420, 330. Below a node with pos=
// the coordinates start afresh, so in_new_drawing stands at 100 + 5, and its area is centred
// there, from 105 - 5 and 105 - 10.
TEST_F(SceneFile, PlacesNodesInTheCoordinatesOfTheDrawing) {
  ASSERT_TRUE(Mount(R"(
    <spr name="art" art="door"/>
    <spr name="hinged" art="door" at="400 320"><obj><obj name="inside" rect="410 310 20 40"/></obj></spr>
    <obj name="off_centre" at="10 10" rect="0 0 100 50"/>
    <obj pos="100 100"><spr name="in_new_drawing" res="door" at="5 5" area="10 20"/></obj>)"));
  const struct {
    Name name;
    Point origin;
    Rect bounds;
  } cases[] = {{"art", {460, 400}, {400, 300, 120, 200}},
               {"hinged", {400, 320}, {400, 300, 120, 200}},
               {"inside", {420, 330}, {410, 310, 20, 40}},
               {"off_centre", {10, 10}, {0, 0, 100, 50}},
               {"in_new_drawing", {105, 105}, {100, 95, 10, 20}}};
  for (const auto& [name, origin, bounds] : cases) {
    EXPECT_EQ(scene.GetNodePosition(name), origin) << name;
    EXPECT_EQ(scene.FieldBounds(name), bounds) << name;
  }
}

// The included file uses tall_lamp before the scene defines it, so the order of the definitions
// must not matter. For n = 1 the place is 40 - (200 + 1) = -161 and -1/2 = -0.5, a division that
// keeps its fraction. The moth passes through both slots into lamp_2_top, 9 above the lamp's -1,
// hence 8. The z given where lamp is used wins over the template's own 1, while glow falls back to
// its default.
TEST_F(SceneFile, WritesOutTemplatesRepeatsAndIncludes) {
  Write("room/parts/lamps.xml", R"(<scene><repeat var="n" from="1" to="2">
      <tall_lamp name="lamp_{n}" pos="{n*40-(200+n%2)} {-n/2}"><obj name="moth_{n}"/></tall_lamp></repeat></scene>)");
  ASSERT_TRUE(Mount(R"(
    <obj name="street"><include file="parts/lamps.xml"/></obj>
    <template name="tall_lamp"><lamp height="9" z="3"><slot/></lamp></template>
    <template name="lamp" params="height=1 glow=0.5">
      <obj z="1" alp="{glow}"><obj name="{name}_top" pos="0 {height}"><slot/></obj></obj>
    </template>)"));
  EXPECT_THAT(scene.GetNodeFamily("street").children, ElementsAre("lamp_1", "lamp_2"));
  EXPECT_EQ(scene.GetNodePosition("lamp_1"), (Point{-161, -0.5}));
  EXPECT_EQ(scene.GetNodePosition("moth_2"), (Point{-120, 8}));
  EXPECT_EQ(scene.GetNodeFamily("moth_2").parent, "lamp_2_top");
  EXPECT_EQ(scene.Props("lamp_2").pos_z, 3);
  EXPECT_EQ(scene.Props("lamp_2").alp, 0.5);
  EXPECT_THAT(Faults(), IsEmpty());
}

// A track may name a clip that is declared after it. Halfway through the two seconds, move has
// reached -40/2 = -20, which is added to the place given by at=, and scale is midway from 1 to 3.
// The fog has a loop and plays without PlayClip: one second of four gives 0.25.
TEST_F(SceneFile, ClipsPlayTheirTracks) {
  ASSERT_TRUE(Mount(R"(
    <anim name="box"><clip name="shut" length="1"/>
      <obj name="lid" at="10 0"><track clip="open" move="0:0,0 2:0,-40" scale="0:1 2:3"/></obj>
      <clip name="open" length="2"/>
    </anim>
    <anim name="fog" loop="4"><obj name="wisp"><track alp="0:0 4:1"/></obj></anim>)"));
  scene.SetNodeParent("fog", LevelContentRoot);
  scene.PlayClip("box", "open");
  scene.Tick(std::chrono::seconds(1));
  EXPECT_EQ(scene.GetNodePosition("lid"), (Point{10, -20}));
  EXPECT_EQ(scene.Props("lid").scale_y, 2);
  EXPECT_EQ(scene.Props("wisp").alp, 0.25);
}

TEST_F(SceneFile, RenamesWholeTokensInNamesAndHandlersOnly) {
  // The raw string needs its own delimiter, because the handler contains a bracket followed by a
  // quote, which would end a plain one.
  ASSERT_TRUE(Mount(R"x(<obj name="ho_door" event_mdown="Goto('door'); Goto('zz_door_doors', {1, 2})">
      <spr name="spr_indoor_door_2" res="door"/></obj>)x",
                    Rename{"door", "door_scr"}));
  // Only tokens between underscores are renamed, so doors and indoor keep their spelling, and so
  // does the picture in res.
  scene.Props("ho_door_scr").event_mdown();
  EXPECT_THAT(heard, ElementsAre("door_scr", "zz_door_scr_doors"));
  EXPECT_EQ(scene.Props("spr_indoor_door_scr_2").res, "assets/room/door");

  // The second mount has no Rename and must give the names as first written, which shows that the
  // rename did not alter what is kept of the file.
  Write("room/scene.xml", "the file is not read a second time");
  ASSERT_TRUE(assets.MountModule(scene, verbs, "assets/room/scene.xml"));
  EXPECT_TRUE(scene.Exists("spr_indoor_door_2"));
  EXPECT_THAT(Faults(), IsEmpty());
}

// Each gate is heard three times, on entering, on clicking and on leaving. The first argument on
// entering is loupe for a gate and the arrow for an exit, on clicking it is the target from to=,
// and on leaving the node's own name.
TEST_F(SceneFile, GatesAndExitsLeadOnAndHaveAGlow) {
  ASSERT_TRUE(Mount(R"(<gate name="gzz" to="zz_box" rect="100 200 80 40"/>
                       <exit name="grm" to="rm_yard" arrow="left" rect="0 0 50 50"/><sparkle at="1 1"/>)"));
  for (const std::string gate : {"gzz", "grm"}) {
    scene.Props(gate).event_menter();
    scene.Props(gate).event_mdown();
    scene.Props(gate).event_mleave();
    EXPECT_EQ(scene.Props(gate + "_focus").alp, 0);
    EXPECT_EQ(scene.GetNodePosition(gate + "_focus"), scene.GetNodePosition(gate));
  }
  EXPECT_THAT(heard, ElementsAre("loupe", "zz_box", "gzz", "left", "rm_yard", "grm"));
  EXPECT_THAT(Faults(), IsEmpty());
}

// Videos are mounted at half size, since the game doubles their scale: the door is 60 by 100 until
// then and must end at its drawn 120 by 200. The film hangs from a dialog at 512, 384 and still
// has to bring the door's left edge back to 400.
TEST_F(SceneFile, VideosComeOutRightOnceTheGameHasEnlargedThem) {
  ASSERT_TRUE(Mount(R"(
    <inset name="inset" length="1" rect="380 280 100 100"><spr name="in_inset" art="door"/></inset>
    <cutscene name="film" length="1"><spr name="in_film" art="door"/><cue from="0" to="1" text="Hi"/></cutscene>
    <obj name="dialog" pos="512 384"/>)"));
  scene.SetNodeParent("film", "dialog");
  for (const Name video : {"inset", "film"}) {
    const double doubled = 2 * scene.Props(video).scale_x;
    scene.SetSceneProps(video, {prop::scale_x = doubled, prop::scale_y = doubled});
  }
  EXPECT_EQ(scene.FieldBounds("inset"), (Rect{380, 280, 100, 100}));
  EXPECT_EQ(scene.FieldBounds("in_inset"), (Rect{400, 300, 120, 200}));
  EXPECT_NEAR(scene.FieldBounds("in_film")->x, 400, 0.001);
  EXPECT_NEAR(scene.FieldBounds("in_film")->h, 200, 0.001);
}

// These faults are reported but do not fail the mount, unlike those in BadSceneFile.
TEST_F(SceneFile, AMissingPictureOrVerbLeavesTheRestStanding) {
  ASSERT_TRUE(Mount("<spr name='a' art='window'/>\n<obj name='b' event_mdown='Fly()'/>"));
  EXPECT_TRUE(scene.Exists("a") && scene.Exists("b"));
  EXPECT_THAT(Faults(),
              ElementsAre(HasSubstr("scene.xml:2: assets/room/window"), HasSubstr("scene.xml:3: Fly()")));
}

TEST_F(SceneFile, ANameTakenTwiceOrAnEffectOrStringMissingSaysWhereTheNodeStands) {
  ASSERT_TRUE(Mount(
      "<obj name='a'/>\n<obj>\n  <obj name='a'/>\n</obj>\n<partsys res='fog'/>\n<text text='str_gone'/>"));
  EXPECT_THAT(Faults(), ElementsAre("duplicate node: assets/room/scene.xml:4: a",
                                    "missing effect: assets/room/scene.xml:6: assets/room/fog",
                                    "missing string: assets/room/scene.xml:7: str_gone"));
  scene.CreateSceneNode("made", NodeKind::text);
  scene.SetSceneProps("made", {prop::text = "str_also_gone"});
  EXPECT_EQ(Faults().back(), "missing string: str_also_gone");
}

// A file read ahead is mounted as it was when it was read, placed by its pictures and with its handlers.
TEST_F(SceneFile, ReadAheadMountsWhatWasRead) {
  Write("room/scene.xml", "<scene><spr name='art' art='door' event_mdown=\"Goto('yard')\"/></scene>");
  assets.ReadModulesAhead({"assets/room", "assets/nowhere"});
  // Without the wait, the write below could come before the read, and the test would depend on
  // timing.
  assets.AwaitModulesAhead();
  Write("room/scene.xml", "<scene><obj name='written_since'/></scene>");
  ASSERT_TRUE(assets.MountModule(scene, verbs, "assets/room"));
  EXPECT_FALSE(scene.Exists("written_since"));
  EXPECT_EQ(scene.FieldBounds("art"), (Rect{400, 300, 120, 200}));
  scene.Props("art").event_mdown();
  EXPECT_THAT(heard, ElementsAre("yard"));
  // Reading ahead a folder without a scene is no success kept for later: the mount still fails.
  EXPECT_FALSE(assets.MountModule(scene, verbs, "assets/nowhere"));
}

// Faults in a file read ahead are found as they are without reading ahead, and from there on the files are
// read in place.
TEST_F(SceneFile, AFaultInAFileReadAheadIsReportedAsInPlace) {
  const std::string broken = "<scene><obj></spr></scene>";
  const std::string missing =
      "<scene>\n<spr name='a' art='window'/>\n<obj name='b' event_mdown='Fly()'/></scene>";
  const std::string later = "<scene><obj name='c'/></scene>";
  std::vector<std::string> in_place;
  {
    AssetsFixture fixture;
    fixture.Write("broken/scene.xml", broken);
    fixture.Write("missing/scene.xml", missing);
    EXPECT_FALSE(fixture.assets.MountModule(fixture.scene, fixture.verbs, "assets/broken"));
    EXPECT_TRUE(fixture.assets.MountModule(fixture.scene, fixture.verbs, "assets/missing"));
    in_place = fixture.Faults();
  }
  Write("broken/scene.xml", broken);
  Write("missing/scene.xml", missing);
  Write("later/scene.xml", later);
  // The order read ahead differs from the order mounted, yet the faults must come in the order of
  // the mounts, as in in_place.
  assets.ReadModulesAhead({"assets/missing", "assets/broken", "assets/later"});
  assets.AwaitModulesAhead();
  Write("later/scene.xml", "<scene><obj name='written_since'/></scene>");
  EXPECT_FALSE(assets.MountModule(scene, verbs, "assets/broken"));
  EXPECT_TRUE(assets.MountModule(scene, verbs, "assets/missing"));
  EXPECT_TRUE(assets.MountModule(scene, verbs, "assets/later"));
  EXPECT_EQ(Faults(), in_place);
  // later was read ahead before it was rewritten, so finding written_since proves that the broken
  // file made the later mounts read from disk again.
  EXPECT_TRUE(scene.Exists("a") && scene.Exists("b") && scene.Exists("written_since"));
}

TEST(BadSceneFile, GivesOneMessageWithFileAndLineAndNoNodes) {
  std::string deep;
  // Nesting this deep has to be refused by a limit, as a reader that calls itself for each level
  // could run out of stack.
  for (int i = 0; i < 50'000; ++i) deep += "<obj>";
  for (int i = 0; i < 50'000; ++i) deep += "</obj>";
  // Each case is refused for its own reason. In the one with {a}{a} the argument doubles at each
  // level, past a million characters after 20, so its length is what stops it.
  const std::pair<std::string, const char*> cases[] = {
      {"<obj></spr>", "mismatch"},
      {"<lamp/>", "<lamp> is no node"},
      {"<obj colour='1'/>", "no such attribute"},
      {"<obj name='lamp\xE2\x80'/>", "not UTF-8"},
      {"<obj pos='1'/>", "expected 2"},
      {"<obj alp='nan'/>", "expected 1"},
      {"<obj z='{1/0}'/>", "cannot be worked out"},
      {"<obj z='{n}'/>", "\"n\" is not given"},
      {"<gate name='g' rect='0 0 1 1'/>", "needs to="},
      {"<gate name='g' to='x' rect='0 0'/>", "too few numbers"},
      {"<spr res='../../secret'/>", "out of the assets"},
      {"<include file='assets/../CMakeLists.txt'/>", "out of the assets"},
      {"<include file='gone.xml'/>", "no such file"},
      {"<include file='scene.xml'/>", "contain itself"},
      {"<template name='t'><obj/></template><t><obj/></t>", "no <slot/>"},
      {"<template name='t'><t/></template><t/>", "contain itself"},
      {"<template name='t' params='a'><t a='{a}{a}'/></template><t a='x'/>", "too long"},
      {"<repeat var='n' from='1' to='999999999'/>", "too large"},
      {"<obj><track alp='0:1'/></obj>", "outside any <anim>"},
      {"<anim length='1'><obj><track clip='x' alp='0:1'/></obj></anim>", "no such clip"},
      {"<anim length='1'><obj><track alp='1:1 0:0'/></obj></anim>", "order of time"},
      {deep, "too deeply"},
  };
  // A fresh fixture for each case keeps faults from adding up, so exactly one message can be
  // demanded. The sound node after the fault must be missing too: a bad file mounts nothing, not
  // even its good nodes.
  for (const auto& [nodes, problem] : cases) {
    AssetsFixture fixture;
    EXPECT_FALSE(fixture.Mount(nodes + "<obj name='sound'/>")) << problem;
    EXPECT_FALSE(fixture.scene.Exists("sound"));
    EXPECT_THAT(fixture.Faults(),
                ElementsAre(AllOf(HasSubstr("assets/room/scene.xml:2:"), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace qm
