// The scene of one level: a tree of named nodes with everything that moves them and presses them.
// It knows no window and no wall clock. docs/engine.md gives the rules that the game relies on.
//
// Acting on a missing node does nothing. If no node ever bore the name, that is also a content fault,
// except for the empty name and in the calls marked "Probe".
#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/props.h"
#include "platform/scene/tween.h"

namespace qm {

class Bus;
class Diagnostics;
class Painter;
class SceneResources;
struct NodeDescription;

namespace detail {
struct Engine;
}

using Name = std::string_view;
using Duration = std::chrono::microseconds;

// The nodes that every scene starts with. Back to front:
// SceneOrigin { AppRoot { LevelRoot { LevelContentRoot }, HudRoot { HudWidgetHub }, FlightLayer },
// DevHighlightNode }
inline constexpr Name SceneOrigin = "SceneOrigin";
inline constexpr Name AppRoot = "AppRoot";
inline constexpr Name LevelRoot = "LevelRoot";
inline constexpr Name LevelContentRoot = "LevelContentRoot";
inline constexpr Name HudRoot = "HudRoot";
inline constexpr Name HudWidgetHub = "HudWidgetHub";
inline constexpr Name FlightLayer = "FlightLayer";
inline constexpr Name DevHighlightNode = "DevHighlightNode";

enum class NodeKind { obj, spr, anim, video, partsys, text, textedit, timer, grid };

// Nodes without a name in the scene file get one that begins with "#".
struct NodeFamily {
  std::string parent;  // Empty when detached.
  std::vector<std::string> children;
};

struct NodeSettings {
  Name name;
  std::initializer_list<Setting> settings;
};

struct GridPoint {
  int index = 0;  // 0 to 15, row by row; a grid that is only given 0 to 3 is a quad.
  Point position;
};

enum class FlightKind {
  FlySceneToInventory,
  FlyInventoryToPointer,
  FlyPointerToInventory,
  FlySceneToTaskPanel
};

struct Flight {
  FlightKind type = FlightKind::FlySceneToInventory;
  std::string obj_name;
  std::string toobj_name;
  Callback end_trig;
  bool show = false;    // FlySceneToInventory: the target's scale becomes 1 on arrival.
  double scale = 1;     // FlyPointerToInventory: the object's scale in its slot.
  double red_time = 0;  // FlySceneToTaskPanel: seconds taken off the flight.
};

struct PictureHint {
  std::string name;
  Point at;
  bool grows = false;  // From nothing to full size as it is shown, as a close-up does.
  // Wanted again and again while the level runs, as the interface is: its parts that are hidden or clear now
  // too, each as it is drawn once shown.
  bool lasting = false;
};

enum class PointerEvent { kPress = 3, kRelease = 4, kMove = 5, kLeave = 6 };
enum class EditKey { kBackspace, kEnter };

class Scene {
 public:
  Scene(SceneResources& resources, Bus& bus, Diagnostics& diagnostics);
  ~Scene();

  // The tree.

  // Adds a scene file's top-level node with its subtree, detached.
  void AddNodes(const NodeDescription& description);
  void CreateSceneNode(Name name, NodeKind kind);
  // The copy, and with `deep` each descendant, is named like its original with the suffix.
  void DuplicateNode(Name name, std::string_view suffix, bool deep, Name parent);
  void DestroySceneNode(Name name);
  void SetNodeParent(Name name, Name parent);
  void ClearNodeParent(Name name);
  NodeFamily GetNodeFamily(Name name) const;  // Probe.
  bool Exists(Name name) const;               // Probe.
  // Attached under SceneOrigin, and visible itself and through all its ancestors. Probe.
  bool IsShown(Name name) const;

  // Properties.

  void SetSceneProps(Name name, std::initializer_list<Setting> settings);
  void SetSceneProps(Name name, const std::vector<Setting>& settings);
  void SetScenePropsBatch(std::initializer_list<NodeSettings> nodes);
  // The node's live values, valid until it is destroyed; null for a missing node. Probe.
  const NodeProps* GetSceneProps(Name name) const;
  // The same for a node that is expected; a missing one reads as the defaults.
  const NodeProps& Props(Name name) const;
  // `draw_width` and `draw_height`: the unscaled size of the node's picture or text.
  Size DrawSize(Name name) const;
  void SetGridPoints(Name grid, const std::vector<GridPoint>& points);

  // Geometry.

  // The node's origin in the field, or in the local coordinates of `reference`.
  Point GetNodePosition(Name name, Name reference = {}) const;
  // The box around the node's input rectangle, else around its picture or text, in the field. Probe.
  std::optional<Rect> FieldBounds(Name name) const;
  bool NodesOverlap(Name a, Name b) const;         // Probe.
  bool DropHitTest(Name item, Name target) const;  // Probe.

  // Time. No callback runs inside the call that asked for it.

  void Tick(Duration step);
  void FreezeLevel(bool frozen);
  void TweenProperty(Name name, Channel channel, std::vector<Keyframe> keys, Callback end = {},
                     TweenMode mode = {});
  void StopTween(Name name, Channel channel);
  void PlayClip(Name name, std::string_view clip, Callback end = {});
  void StopClip(Name name);
  void PlayMovie(Name name, Callback end = {});
  void PauseMovie(Name name, bool paused);
  void StopMovie(Name name);
  void StartEmitter(Name name);
  void SetEmitterMask(Name emitter, Name mask);
  void FlyItemCommand(Flight flight);
  void StopFlightCommand(FlightKind type, Name obj_name);  // Probe.
  // Whether a flight, or a tween, clip or video that someone waits for, is under way.
  bool IsAnimating() const;
  // How much time may pass before the scene looks different or runs a callback, if nothing acts on it:
  // zero while anything moves, nullopt when only input can change it. A window sleeps for that long.
  std::optional<Duration> NextChange();

  // Input. The window's events and a test's take this one path.

  void InjectPointerEvent(Point position, PointerEvent event);
  Point PointerFieldPos() const;
  // The node that a press at this point would reach; empty when none.
  std::string NodeAt(Point position) const;
  void BeginNodeDrag(Name name);
  void EndNodeDrag(Name name);
  // The node's origin stays under the pointer until this is turned off, when it goes back to its own place.
  // With `within`, a rectangle of the field, it stays at the point of it nearest the pointer.
  void FollowPointer(Name name, bool follows, std::optional<Rect> within = {});
  std::string DraggedNode() const;  // Empty when none.
  // While suppressed, BeginNodeDrag does nothing.
  void SuppressDrags(bool suppressed);
  // Typing goes to the front-most text entry that is shown, active and takes input. False when there is none.
  bool TypeText(std::string_view utf8);
  bool TypeKey(EditKey key);

  void Draw(Painter& painter) const;
  // Draws as Draw does, and names each node to `naming` just before it draws its own picture or text;
  // particles, which are no node's picture, to the empty name. Probe.
  void DrawNamed(Painter& painter, const std::function<void(const std::string&)>& naming) const;

  // A hint that the subtree will soon be shown, upright at full size with its origin at `at` in the field
  // (by default where it stands), so that a window may prepare its pictures in time; with `grows`, it is
  // shown growing to that size. Its parts that are clear now are readied too, since they are what fades in
  // as the view is played, such as a gate's glow when it is pointed at. A `lasting` one is of what is shown
  // again and again while the level runs, as the interface's dialogs are: its parts that are hidden or clear
  // now are readied too, as each is drawn once shown, later than the rest, and a window keeps them all; what
  // it shows now is readied at once, and is all that WhenPicturesReady waits for. It may be ignored, and
  // changes nothing in the game. Probe.
  void PreparePictures(Name name, std::optional<Point> at = {}, bool grows = false, bool lasting = false);
  // The hints given since the last call, oldest first; only the latest few are kept.
  std::vector<PictureHint> TakePictureHints();
  // Draws a subtree as the hint says it will be shown. Nothing for a missing node.
  void DrawHinted(const PictureHint& hint, Painter& painter) const;
  // Said by a window between frames: the hinted subtrees whose pictures it is still readying. Until a window
  // first says so, no picture is being readied.
  void SetPicturesReadying(std::vector<std::string> names);
  // Whether a window has said so since the scene was made, so that the next level's scene can be told from
  // its start, before the window's first frame of it.
  bool PicturesWatched() const;
  // Runs `then` at once when the subtree's pictures are not being readied, and otherwise from the first tick
  // on which they are, or once `longest` has passed; so a fade can wait until what it shows can be drawn
  // whole. A hint that the window has not taken yet counts as being readied.
  void WhenPicturesReady(Name name, Duration longest, Callback then);
  // The same for subtrees that are shown together, as a place is with the interface over it: `then` runs
  // once none of them is being readied.
  void WhenPicturesReady(std::vector<std::string> names, Duration longest, Callback then);

 private:
  std::unique_ptr<detail::Engine> engine_;
};

}  // namespace qm
