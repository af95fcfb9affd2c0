// Owns a scene's nodes: their names, their parents, and which of them are on screen.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/scene/detail/node.h"

namespace qm::detail {

class Tree {
 public:
  // A node on screen that may move by itself: by a looping clip, a looping tween or particles.
  struct Ambient {
    Node* node;
    bool active;  // Itself and through all its ancestors.
  };

  explicit Tree(Diagnostics& diagnostics);

  // Replaces any node of that name. An empty name makes one up.
  Node& Create(Name name, NodeKind kind);
  void Destroy(Node& node);
  // Destroyed nodes are kept until this is called, so a handler may go on reading the node it destroyed.
  void ReleaseDestroyed() { destroyed_.clear(); }
  void Attach(Node& node, Node& parent);
  void Detach(Node& node);
  void OnWritten(Node& node, const Written& written);

  Node* Find(Name name) const;
  // The same, but a name that no node ever bore is a content fault.
  Node* Expect(Name name) const;
  static bool IsMadeUp(Name name) { return name.starts_with('#'); }
  Node& origin() const { return *origin_; }
  bool IsShown(const Node& node) const;

  void Freeze(bool frozen) { frozen_ = frozen; }
  bool IsLevelHeld() const { return frozen_ || !level_root_->props.active; }
  bool IsHeld(const Node& node) const { return IsLevelHeld() && node.IsWithin(*level_root_); }

  // Worked out from the shown tree, and only after a change, so that parked places cost nothing.
  const std::vector<Ambient>& AmbientNodes();
  void InvalidateAmbientNodes() { ambient_is_stale_ = true; }

  // Counts the changes that may change what lies under a point: to the tree's shape and order, and to a
  // node's place, size, flags or handlers. Whatever changes a node behind the tree's back counts it here.
  // A hit test that finds the count as it left it would find what it found then.
  void CountChange() { ++changes_; }
  // A node moved, turned, scaled or given another picture. That counts only if the last hit test weighed
  // where it lies: a decoration that moves over no area, or behind the area that took the point, changes
  // nothing that a hit test finds.
  void CountMove(const Node& node) {
    if (node.weighed == changes_ + 1) ++changes_;
  }
  std::uint64_t changes() const { return changes_; }

 private:
  struct NameHash : std::hash<Name> {
    using is_transparent = void;
  };

  NodePtr CreateRoot(Name name, Name parent);
  void Retire(Node& node);
  void OnChildrenChanged(Node& parent);
  void CollectAmbient(Node& node, bool parent_active);

  Diagnostics& diagnostics_;
  std::unordered_map<Name, NodePtr> nodes_;  // A key views its node's name.
  std::unordered_set<std::string, NameHash, std::equal_to<>> retired_names_;
  std::vector<NodePtr> destroyed_;
  int made_up_names_ = 0;
  NodePtr origin_;
  NodePtr level_root_;
  bool frozen_ = false;
  std::vector<Ambient> ambient_;
  bool ambient_is_stale_ = true;
  std::uint64_t changes_ = 0;
};

}  // namespace qm::detail
