// Moves a node's channels through keyframes.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/detail/agenda.h"
#include "platform/scene/detail/tree.h"

namespace qm::detail {

class Tweens {
 public:
  Tweens(Tree& tree, Agenda& agenda) : tree_(tree), agenda_(agenda) {}

  void Start(Node& node, Channel channel, std::vector<Keyframe> keys, Callback end, TweenMode mode);
  static void Stop(Node& node, Channel channel);

  // The tweens that end run wherever their node is; the looping ones only on screen.
  void Advance(Duration step);
  void AdvanceLoops(Node& node, Duration step);
  bool IsAwaited() const;
  // How long until a tween that ends changes what is seen: zero for one that moves, its end for one that is
  // only a delay. Nullopt when none runs.
  std::optional<Duration> NextChange() const;
  // Whether a looping tween of this node moves it.
  bool LoopMoves(const Node& node) const;

 private:
  bool IsHeld(const Node& node, const Tween& tween) const {
    return !tween.ignores_freeze && tree_.IsHeld(node);
  }
  void Advance(const NodePtr& node, Tween& tween, Duration step);
  void Finish(Node& node, Ticket ticket);

  Tree& tree_;
  Agenda& agenda_;
  std::vector<NodePtr> running_;
};

}  // namespace qm::detail
