/*
 * Checks presses, hover, drags and flights by injecting pointer events into a scene and comparing,
 * in order, the lines its handlers note. Handlers write to one journal, and each read of it takes
 * out what it returns, so a comparison covers just what happened since the last read. That is why
 * some events are sent with their result dropped: they clear lines the next check must not see.
 * Nodes mostly lie along y = 0, so a test can aim with x alone. Flights reuse the same helpers and
 * add a target that moves, vanishes or holds the flown node.
 */
#include "platform/scene/scene_fixture.h"

namespace qm {
namespace {

using enum NodeKind;
using enum PointerEvent;

class PointerTest : public SceneTest {
 protected:
  // A rectangle of 40 x 40 about (x, 0) that notes what the pointer does to it.
  void AddArea(const std::string& name, double x, Name parent = LevelContentRoot) {
    Add(obj, name,
        {prop::pos_x = x, prop::inputrect_init = true, prop::inputrect_x = -20, prop::inputrect_y = -20,
         prop::inputrect_w = 40, prop::inputrect_h = 40, prop::event_mdown = Note("down " + name),
         prop::event_mup = Note("up " + name), prop::event_menter = Note("enter " + name),
         prop::event_mleave = Note("leave " + name)},
        parent);
  }

  // The item starts at x 0 and the lock spans 280 to 320, so a drop at 300 notes "hit" and one
  // near 0 "miss". The lock loses its hover notes to keep them out of the drag lines, but still
  // notes presses, which shows when a press gets through to it.
  void AddItem() {
    Add(spr, "item",
        {prop::res = "item", prop::drag = true, prop::event_startdrag = Note("start"),
         prop::event_dragdrop = [this] {
           journal.emplace_back(scene.DropHitTest("item", "lock") ? "hit" : "miss");
         }});
    AddArea("lock", 300);
    scene.SetSceneProps("lock", {prop::event_menter = nullptr, prop::event_mleave = nullptr});
  }

  // Reads the journal straight after the event, so the result also holds lines left unread by
  // earlier calls.
  Lines Send(double x, PointerEvent event) {
    scene.InjectPointerEvent({x, 0}, event);
    return Noted();
  }
};

TEST_F(PointerTest, WhatTakesAPress) {
  const Setting handler = prop::event_mup = [] {};
  const struct {
    const char* what;
    NodeKind kind;
    std::vector<Setting> settings;
    // False means that the press falls through to "back". Being invisible takes a picture out of
    // the hit test but not a bare rectangle, while a picture with alpha 0 still takes presses.
    bool is_hit;
  } cases[] = {
      {"decoration", spr, {}, false},
      {"picture with a handler", spr, {handler}, true},
      {"draggable picture", spr, {prop::drag = true}, true},
      {"text with a handler", text, {handler, prop::text = "text"}, true},
      {"grid", grid, {handler}, false},
      {"clear picture", spr, {handler, prop::alp = 0}, true},
      {"invisible picture", spr, {handler, prop::visible = false}, false},
      {"scale 0", spr, {handler, prop::scale_x = 0}, false},
      {"turned away", spr, {handler, prop::drawoff_x = 45, prop::ang = 3}, false},
      {"bare rectangle", obj, {prop::inputrect_init = true}, true},
      {"invisible rectangle", obj, {prop::inputrect_init = true, prop::visible = false}, true},
      {"inactive", obj, {prop::inputrect_init = true, prop::active = false}, false},
      {"no input", obj, {prop::inputrect_init = true, prop::input = false}, false},
      {"behind", spr, {handler, prop::pos_z = -1}, false},
  };
  AddArea("back", 0);
  for (const auto& [what, kind, settings, is_hit] : cases) {
    Add(kind, "front", {prop::res = "front", prop::inputrect_w = 20, prop::inputrect_h = 20});
    scene.SetSceneProps("front", settings);
    EXPECT_EQ(scene.NodeAt({10, 1}), is_hit ? "front" : "back") << what;
  }
}

TEST_F(PointerTest, AnAncestorShutsOutPressesAndDropsButNotOverlaps) {
  // The item's own input is off from the start and the first drop test still passes: only the side
  // that is dropped on has to accept input.
  Add(obj, "item", {prop::input = false}, HudRoot);
  for (const Setting& off : {prop::visible = false, prop::active = false, prop::input = false}) {
    // Added anew in each round, so that the flag of the round before is gone when the drop is
    // expected to succeed.
    Add(obj, "room");
    AddArea("lock", 0, "room");
    EXPECT_TRUE(scene.DropHitTest("item", "lock"));
    // Hiding the parent shuts the lock out, though a bare rectangle that is itself invisible would
    // still take presses.
    scene.SetSceneProps("room", {off});
    EXPECT_EQ(scene.NodeAt({}), "");
    EXPECT_FALSE(scene.DropHitTest("item", "lock"));
  }
  scene.SetNodeParent("lock", HudRoot);
  // Without a parent the lock takes no drop, yet its rectangle can still be compared with the
  // item's. An unknown name overlaps nothing.
  scene.ClearNodeParent("lock");
  EXPECT_FALSE(scene.DropHitTest("item", "lock"));
  EXPECT_TRUE(scene.NodesOverlap("item", "lock"));
  EXPECT_FALSE(scene.NodesOverlap("item", "nothing"));
}

TEST_F(PointerTest, HoverFollowsThePointerAndTheScene) {
  AddArea("a", 0);
  AddArea("b", 100);
  // No move comes before the press, so the press itself must bring the hover up to date, and does
  // so before the handler for it runs.
  EXPECT_EQ(Send(0, kPress), (Lines{"enter a", "down a"}));
  // Pressed on one node and released on another, neither notes an "up"; only the hover changes.
  EXPECT_EQ(Send(100, kRelease), (Lines{"leave a", "enter b"}));
  scene.SetSceneProps("b", {prop::input = false});
  scene.SetSceneProps("a", {prop::pos_x = 100});
  // No event is sent here: the tick alone finds that "b" no longer takes input and that "a" has
  // come under the resting pointer.
  EXPECT_EQ(Tick(1ms), (Lines{"leave b", "enter a"}));
  EXPECT_EQ(Send(100, kLeave), Lines{"leave a"});
}

// The hover of a still pointer is worked out from the last hit test until something changes: whatever
// comes under the pointer or leaves it, by any way there is, shows at the next tick.
TEST_F(PointerTest, HoverSeesWhatChangesUnderAStillPointer) {
  constexpr double kPointer = 150;
  // These handlers also make the picture something the pointer can hit, since a picture with
  // neither a handler nor a drag is passed over as decoration.
  const auto hovered = [this](const std::string& name) {
    return std::vector<Setting>{prop::event_menter = Note("enter " + name),
                                prop::event_mleave = Note("leave " + name)};
  };
  // A picture of 100 x 50 with hover handlers: at x 0 it is off the pointer, at 150 under it.
  const auto add_it = [&](double x, std::vector<Setting> settings = {}) {
    std::vector<Setting> all = hovered("it");
    all.insert(all.end(), {prop::res = "it", prop::pos_x = x});
    all.insert(all.end(), settings.begin(), settings.end());
    Add(spr, "it", all);
  };
  const struct {
    const char* what;
    std::function<void()> before;
    std::function<void()> change;
    // The lines of all the ticks after the change, in order. A destroyed node notes no leave, so
    // that case has only the enter of what lay behind it.
    Lines seen;
  } cases[] = {
      {"moved by a write",
       [&] { add_it(0); },
       [&] { scene.SetSceneProps("it", {prop::pos_x = kPointer}); },
       {"leave back", "enter it"}},
      {"moved by a tween",
       [&] { add_it(0); },
       [&] {
         scene.TweenProperty("it", Channel::pos_x, {{0, kLinear, 0}, {1, kLinear, kPointer}});
       },
       {"leave back", "enter it"}},
      {"moved with its parent",
       [&] {
         Add(obj, "holder");
         add_it(0);
         scene.SetNodeParent("it", "holder");
       },
       [&] {
         scene.TweenProperty("holder", Channel::pos_x, {{0, kLinear, 0}, {1, kLinear, kPointer}});
       },
       {"leave back", "enter it"}},
      {"moved by a write to its parent",
       [&] {
         Add(obj, "holder");
         add_it(0);
         scene.SetNodeParent("it", "holder");
       },
       [&] {
         // The half-clear parent must not keep the picture from being hit; only the move matters.
         scene.SetSceneProps("holder", {prop::pos_x = kPointer, prop::alp = 0.5});
       },
       {"leave back", "enter it"}},
      {"its rectangle widened",
       [&] {
         add_it(0, {prop::inputrect_init = true, prop::inputrect_w = 10, prop::inputrect_h = 10});
       },
       [&] { scene.SetSceneProps("it", {prop::inputrect_w = 2 * kPointer}); },
       {"leave back", "enter it"}},
      {"grown",
       [&] { add_it(0, {prop::scale_x = 0.1}); },
       [&] {
         scene.TweenProperty("it", Channel::scale_x, {{0, kLinear, 0.1}, {1, kLinear, 4}});
       },
       {"leave back", "enter it"}},
      {"flown in",
       [&] {
         add_it(0);
         // The slot lies at the pointer, so the flight has to end with the picture under it.
         Add(obj, "slot", {prop::pos_x = kPointer});
       },
       [&] {
         scene.FlyItemCommand({FlightKind::FlySceneToTaskPanel, "it", "slot"});
       },
       {"leave back", "enter it"}},
      {"following the pointer",
       [&] { add_it(0); },
       [&] { scene.FollowPointer("it", true); },
       {"leave back", "enter it"}},
      // An animation without a picture of its own takes presses on its descendants' pictures.
      {"an animation's picture moved by its clip",
       [&] {
         NodeDescription box = Box("it", hovered("it"));
         box.settings.push_back(prop::pos_x = 30);
         Add(box);
       },
       [&] { scene.PlayClip("it", "open"); },
       {"leave back", "enter it"}},
      {"appeared", [] {}, [&] { add_it(kPointer); }, {"leave back", "enter it"}},
      {"attached",
       [&] {
         add_it(kPointer);
         // A node without a parent is not hit even when it lies at the pointer, so "back" keeps
         // the hover until the change attaches it.
         scene.ClearNodeParent("it");
       },
       [&] { scene.SetNodeParent("it", LevelContentRoot); },
       {"leave back", "enter it"}},
      {"shown",
       [&] { add_it(kPointer, {prop::visible = false}); },
       [&] { scene.SetSceneProps("it", {prop::visible = true}); },
       {"leave back", "enter it"}},
      {"given a handler",
       [&] {
         // Added without handlers, the picture is under the pointer but lets it through to "back".
         Add(spr, "it", {prop::res = "it", prop::pos_x = kPointer});
       },
       [&] { scene.SetSceneProps("it", hovered("it")); },
       {"leave back", "enter it"}},
      {"raised",
       [&] { add_it(kPointer, {prop::pos_z = -1}); },
       [&] { scene.SetSceneProps("it", {prop::pos_z = 1}); },
       {"leave back", "enter it"}},
      {"hidden",
       [&] { add_it(kPointer); },
       [&] { scene.SetSceneProps("it", {prop::visible = false}); },
       {"leave it", "enter back"}},
      {"moved away",
       [&] { add_it(kPointer); },
       [&] {
         scene.TweenProperty("it", Channel::pos_y, {{0, kLinear, 0}, {1, kLinear, 100}});
       },
       {"leave it", "enter back"}},
      {"destroyed", [&] { add_it(kPointer); }, [&] { scene.DestroySceneNode("it"); }, {"enter back"}},
  };
  AddArea("back", kPointer);
  // The only pointer event of this test: from here on the pointer rests, and each hover line comes
  // from a tick.
  Send(kPointer, kMove);
  for (const auto& [what, before, change, seen] : cases) {
    for (Name name : {"it", "holder", "slot"}) {
      // Clears what the last case made. Few cases make a holder or a slot, hence the check that
      // the node exists.
      if (scene.Exists(name)) scene.DestroySceneNode(name);
    }
    before();
    // Settles the hover after the clearing and the set-up. Its lines are dropped, so they don't
    // count towards the change.
    Tick(1ms);
    Tick(1ms);  // Nothing has changed since the last tick's hit test.
    change();
    // A fifth of a second at a time, so that what moves is weighed on its way.
    Lines noted;
    // Six steps make 1.2 seconds, past the end of a one-second tween. From 0 to 150 the steps
    // reach x 30, 60, 90, 120 and 150, and the sixth shows that no further line follows.
    for (int step = 0; step < 6; ++step) std::ranges::move(Tick(200ms), std::back_inserter(noted));
    EXPECT_EQ(noted, seen) << what;
  }
}

TEST_F(PointerTest, APassThroughHandlerMayDestroyItsNodeAndThePressGoesOn) {
  AddArea("hidden", 0);
  AddArea("back", 0);
  // Added last, the veil lies on top. It passes the press on to "back", which doesn't, so "hidden"
  // notes nothing.
  AddArea("veil", 0);
  scene.SetSceneProps("veil",
                      {prop::passthrough = true, prop::event_mdown = [this, line = std::string("veil")] {
                         // The handler clears its own setting and destroys its node while it runs,
                         // then reads the string it captured. The scene must keep the running
                         // handler alive until it returns, or that read would touch freed memory.
                         scene.SetSceneProps("veil", {prop::event_mdown = nullptr});
                         scene.DestroySceneNode("veil");
                         journal.push_back(line);
                       }});
  Click({});
  // The veil is gone before the hover is worked out again, so it notes no leave, and "back" is
  // entered only after its press.
  EXPECT_EQ(Noted(), (Lines{"enter veil", "veil", "down back", "enter back", "up back"}));
}

TEST_F(PointerTest, ADragPinsTheNodeSurvivesTheLockAndLeavesItWhereItBegan) {
  AddItem();
  std::vector<double> seen;
  scene.SetSceneProps("item", {prop::event_drag = [&] { seen.push_back(scene.GetNodePosition("item").x); }});
  EXPECT_EQ(Send(5, kPress), Lines{"start"});
  // The cover lies over the lock and has hover notes, but notes nothing during the drag. The drop
  // still hits, as the drop test asks about the lock by name.
  AddArea("cover", 300, HudRoot);
  scene.SetSceneProps("item", {prop::input = false});
  scene.SetNodeParent("item", FlightLayer);
  EXPECT_EQ(Send(300, kMove), Lines{});
  // The drag moves the node without writing its position setting, which is how the item gets back
  // to 0 afterwards.
  EXPECT_EQ(scene.Props("item").pos_x, 0);
  EXPECT_EQ(Send(301, kRelease), Lines{"hit"});
  // The drag handler runs at the press, the move and the release, each time with the item already
  // at the pointer.
  EXPECT_THAT(seen, testing::ElementsAre(5, 300, 301));
  EXPECT_EQ(scene.GetNodePosition("item").x, 0);
}

TEST_F(PointerTest, AClickCarriesUntilTheNextPressUnlessTheDragIsReal) {
  AddItem();
  Click({});
  EXPECT_EQ(scene.DraggedNode(), "item");
  // The click left the item carried, so this press is what drops it. The lock notes no "down": a
  // press that lets go is used up by the drop.
  EXPECT_EQ(Send(300, kPress), (Lines{"start", "hit"}));
  Send(300, kRelease);
  // Pressed again where it was taken up, it is dragged on and let go where the button comes up.
  Click({});
  EXPECT_EQ(Noted(), Lines{"start"});
  EXPECT_EQ(Send(0, kPress), Lines{});
  EXPECT_EQ(scene.DraggedNode(), "item");
  Send(150, kMove);
  EXPECT_EQ(Send(300, kRelease), Lines{"hit"});
  // With this set, the release ends the drag, so a click takes the item up and drops it on the
  // spot.
  scene.SetSceneProps("item", {prop::realdrag = true});
  Click({});
  EXPECT_EQ(Noted(), (Lines{"start", "miss"}));
}

TEST_F(PointerTest, APressThatLetsACarriedThingGoTakesUpAnotherThatCanBeCarriedButReachesNothingElse) {
  AddItem();
  AddArea("spot", 150);
  scene.SetSceneProps("spot", {prop::event_menter = nullptr, prop::event_mleave = nullptr});
  Add(spr, "other",
      {prop::res = "item", prop::pos_x = 600, prop::drag = true, prop::event_startdrag = Note("other")});
  Click({});
  EXPECT_EQ(Noted(), Lines{"start"});
  // The press drops the item over the spot, and neither it nor its release is noted there. The
  // item is back at 0 afterwards, where the next click finds it.
  EXPECT_EQ(Send(150, kPress), Lines{"miss"});
  EXPECT_EQ(Send(150, kRelease), Lines{});
  Click({});
  EXPECT_EQ(Noted(), Lines{"start"});
  // The drop of the first thing is noted before the other's start, so the two drags never overlap.
  EXPECT_EQ(Send(600, kPress), (Lines{"miss", "other"}));
  Send(600, kRelease);
  EXPECT_EQ(scene.DraggedNode(), "other");
}

TEST_F(PointerTest, CodeBeginsEndsAndSuppressesDrags) {
  AddItem();
  scene.BeginNodeDrag("item");
  // Ending the drag of a node that is not being dragged does nothing: no drop is noted, and the
  // item stays carried.
  scene.EndNodeDrag("lock");
  EXPECT_EQ(Noted(), Lines{"start"});
  scene.EndNodeDrag("item");
  // This turns away the begin that follows, but not the later press on the item, which starts a
  // drag although nothing here lifts the suppression.
  scene.SuppressDrags(true);
  scene.BeginNodeDrag("item");
  EXPECT_EQ(Noted(), Lines{"miss"});

  EXPECT_EQ(Send(0, kPress), Lines{"start"});
  // Destroying the dragged item ends its drag without a drop, so the next press is an ordinary one
  // and reaches the lock.
  scene.DestroySceneNode("item");
  EXPECT_EQ(Send(300, kPress), Lines{"down lock"});
}

TEST_F(PointerTest, ANodeFollowsThePointerBesideADragAndGoesBackToItsPlaceAfter) {
  AddItem();
  Add(obj, "marker", {prop::pos_x = 40});
  Send(10, kMove);
  // The marker jumps to the last known pointer position at once, without waiting for another
  // event.
  scene.FollowPointer("marker", true);
  EXPECT_EQ(scene.GetNodePosition("marker").x, 10);
  Send(5, kPress);  // The item is dragged meanwhile.
  Send(250, kMove);
  EXPECT_EQ(scene.GetNodePosition("marker").x, 250);
  EXPECT_EQ(scene.GetNodePosition("item").x, 250);
  EXPECT_EQ(Send(300, kRelease), Lines{"hit"}) << "the marker takes no drop";
  scene.FollowPointer("marker", false);
  // Following left its own place untouched, so it returns to 40, and later moves no longer carry
  // it.
  EXPECT_EQ(scene.GetNodePosition("marker").x, 40);
  Send(100, kMove);
  EXPECT_EQ(scene.GetNodePosition("marker").x, 40);
}

TEST_F(PointerTest, ANodeThatFollowsWithinARectangleStaysAtItsPointNearestThePointer) {
  Add(obj, "marker", {prop::pos_x = 40});
  Send(10, kMove);
  // The rectangle spans x 100 to 300 and y -50 to 50, and each axis is limited on its own: (10, 0)
  // becomes (100, 0), and (500, 80) becomes (300, 50).
  scene.FollowPointer("marker", true, Rect{100, -50, 200, 100});
  EXPECT_EQ(scene.GetNodePosition("marker"), (Point{100, 0}));
  Send(250, kMove);
  EXPECT_EQ(scene.GetNodePosition("marker"), (Point{250, 0}));
  scene.InjectPointerEvent({500, 80}, kMove);
  EXPECT_EQ(scene.GetNodePosition("marker"), (Point{300, 50}));
  scene.FollowPointer("marker", false);
  EXPECT_EQ(scene.GetNodePosition("marker").x, 40);
}

class FlightTest : public PointerTest {
 protected:
  FlightTest() {
    Add(obj, "slot", {prop::pos_x = 500, prop::pos_y = 700}, HudRoot);
    Add(obj, "holder", {}, "slot");
  }

  void Fly(FlightKind type, const std::string& object) {
    // The flown node's name is noted when the flight calls back, and 0.75 is the scale it ends
    // with.
    scene.FlyItemCommand({type, object, "slot", Note(object), true, 0.75});
  }
};

TEST_F(FlightTest, ChasesItsTargetAndShowsIt) {
  Add(obj, "found");
  Add(obj, "lost");
  scene.SetSceneProps("slot", {prop::scale_x = 0, prop::scale_y = 0});
  Fly(FlightKind::FlySceneToInventory, "found");
  Fly(FlightKind::FlySceneToInventory, "lost");
  EXPECT_EQ(Tick(100ms), Lines{});
  // Moved in mid-flight, so landing at x 200 rather than 500 shows that the flight follows its
  // target instead of a point fixed at the start.
  scene.SetSceneProps("slot", {prop::pos_x = 200});
  scene.DestroySceneNode("lost");
  // The callback also runs for the node destroyed on its way, so code waiting for a flight is not
  // left hanging. The same holds below when the target is destroyed.
  EXPECT_EQ(Tick(5s), (Lines{"found", "lost"}));
  EXPECT_EQ(scene.GetNodePosition("found"), (Point{200, 700}));
  EXPECT_EQ(scene.Props("slot").scale_y, 1);

  Fly(FlightKind::FlyPointerToInventory, "found");
  scene.DestroySceneNode("slot");
  EXPECT_EQ(Tick(5s), Lines{"found"});
}

TEST_F(FlightTest, GoesToThePointerStaysOnItAndFliesBack) {
  Fly(FlightKind::FlyInventoryToPointer, "holder");
  EXPECT_EQ(scene.GetNodeFamily("holder").parent, FlightLayer);
  // The change of parent must not show: the holder's position is converted, so it stays where the
  // slot had it.
  EXPECT_EQ(scene.GetNodePosition("holder"), (Point{500, 700}));
  EXPECT_EQ(Tick(1s), Lines{"holder"});
  Send(30, kMove);
  EXPECT_EQ(Tick(1s), Lines{});
  // Unlike a drag, staying on the pointer after a flight does write the position setting.
  EXPECT_EQ(scene.Props("holder").pos_x, 30);
  // A landed flight that merely stays on the pointer doesn't count as an animation.
  EXPECT_FALSE(scene.IsAnimating());

  scene.StopFlightCommand(FlightKind::FlyInventoryToPointer, "holder");
  // Runs for nine seconds, so it would still be changing the scale when the flight lands. The
  // final 0.75, checked after another second, shows that it no longer does.
  scene.TweenProperty("holder", Channel::scale_xy, {{0, kLinear, 1, 1}, {9, kLinear, 2, 2}});
  Fly(FlightKind::FlyPointerToInventory, "holder");
  EXPECT_EQ(Tick(1s), Lines{"holder"});
  scene.Tick(1s);
  EXPECT_EQ(scene.GetNodeFamily("holder").parent, "slot");
  EXPECT_EQ(scene.GetNodePosition("holder", "slot"), Point{});
  EXPECT_EQ(scene.Props("holder").scale_x, 0.75);
}

TEST_F(FlightTest, AnEarlyStopSnapsToThePointerAndDropsTheCallback) {
  Fly(FlightKind::FlyInventoryToPointer, "holder");
  Send(30, kMove);
  scene.StopFlightCommand(FlightKind::FlyInventoryToPointer, "holder");
  // The second stop finds no flight and changes nothing.
  scene.StopFlightCommand(FlightKind::FlyInventoryToPointer, "holder");
  EXPECT_EQ(Tick(1s), Lines{});
  EXPECT_EQ(scene.GetNodePosition("holder"), (Point{30, 0}));
}

}  // namespace
}  // namespace qm
