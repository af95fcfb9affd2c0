// A scene node: its properties, its place in the tree, and the state that each service keeps on it.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/description.h"
#include "platform/scene/effect.h"
#include "platform/scene/painter.h"

namespace qm::detail {

struct Node;
// Whoever holds a node across a callback holds it by this, and then asks whether it is `destroyed`.
using NodePtr = std::shared_ptr<Node>;

// Numbers everything that is started, in order. A pending end whose ticket has changed was replaced.
using Ticket = std::uint64_t;

struct Tween {
  Channel channel = Channel::none;
  std::vector<Keyframe> keys;
  Callback end;
  bool loop = false;
  bool ignores_freeze = false;
  Ticket ticket = 0;
  Duration length{};
  Duration elapsed{};
};

// What an animation or a video can play. Its copies share it.
struct Reel {
  std::vector<Clip> clips;
  std::vector<Cue> cues;
};

struct Playback {
  struct Binding {
    Node* node;
    const Track* track;
  };

  std::shared_ptr<const Reel> reel;
  const Clip* clip = nullptr;
  Duration elapsed{};
  Callback end;  // Takes the place of `endtrig` for one run.
  Ticket ticket = 0;
  bool paused = false;
  bool waits_to_be_seen = false;           // Started by the scene data, and not yet on screen.
  std::optional<std::uint64_t> sought_in;  // The tick in which `frame` was written, until the clip runs.
  std::optional<std::vector<Binding>> bindings;  // The clip's tracks; dropped when the subtree changes.
};

struct Countdown {
  Duration time{};
  Ticket ticket = 0;
};

struct Particle {
  Point position;
  Point velocity;
  double ang = 0;
  double spin = 0;
  double scale = 1;
  double age = 0;
  double life = 1;
};

struct Emitter {
  const Effect* effect = nullptr;
  Size particle_size;
  std::vector<Particle> particles;
  double age = 0;
  double births_owed = 0;
  NodePtr mask;
  std::optional<std::vector<Point>> mask_points;
  mutable PaintMemo memo;  // Of the effect's picture.
};

struct Grid {
  static constexpr int kSide = 4;

  Size corner;
  std::array<Point, kSide * kSide> points{};
  int highest_point = -1;  // The highest index that was ever given.
};

struct Node : std::enable_shared_from_this<Node> {
  Node(std::string node_name, NodeKind node_kind);

  bool ShowsPicture() const;
  bool ShowsText() const { return kind == NodeKind::text || kind == NodeKind::textedit; }
  bool IsWithin(const Node& ancestor) const;  // True of the node itself too.
  Point Position() const { return {props.pos_x, props.pos_y}; }
  void MoveTo(Point position);
  const std::vector<Node*>& BackToFront() const;

  const std::string name;
  const NodeKind kind;
  bool destroyed = false;
  Node* parent = nullptr;
  std::vector<Node*> children;                 // In the order of attachment.
  mutable std::vector<Node*> sorted_children;  // Emptied whenever the children or their depths change.
  std::optional<Point> pin;                    // Where a drag holds its origin, in the field.
  // The tree's count of changes, plus one, when the last hit test weighed where this node lies.
  std::uint64_t weighed = 0;
  NodeProps props;

  Size picture_size;
  mutable std::optional<Size> text_size;
  mutable PaintMemo memo;  // Of the picture or the text; cleared as either is written.
  Point resting_place;     // The position last written, from which a `move` track measures.
  std::shared_ptr<const std::vector<Track>> tracks;
  std::vector<Tween> tweens;
  Countdown countdown;
  std::unique_ptr<Playback> playback;  // Animations and videos.
  std::unique_ptr<Emitter> emitter;
  std::unique_ptr<Grid> grid;
};

// The properties that one call wrote. Services answer to the whole call, so its order does not matter.
class Written {
 public:
  void Add(PropId id) { ids_.set(static_cast<std::size_t>(id)); }
  template <class... Key>
  bool Any(const Key&... keys) const {
    return (ids_[static_cast<std::size_t>(keys.id)] || ...);
  }
  template <class... Key>
  bool AnyBut(const Key&... keys) const {
    auto others = ids_;
    (others.reset(static_cast<std::size_t>(keys.id)), ...);
    return others.any();
  }

 private:
#define QM_COUNT(type, name, initial) +1
  std::bitset<QM_NODE_PROPERTIES(QM_COUNT)> ids_;
#undef QM_COUNT
};

// Adds the node to a list of running nodes, unless it is there.
void Enlist(std::vector<NodePtr>& list, Node& node);

}  // namespace qm::detail
