// The services behind a Scene, wired together, with the operations that concern several of them.
#pragma once

#include <span>

#include "platform/scene/detail/clips.h"
#include "platform/scene/detail/flights.h"
#include "platform/scene/detail/particles.h"
#include "platform/scene/detail/timers.h"
#include "platform/scene/detail/tweens.h"

namespace qm::detail {

struct Engine {
  Engine(SceneResources& resources, Bus& bus, Diagnostics& log);

  // Each gives a detached node.
  Node& Create(Name name, NodeKind kind);
  Node& Build(const NodeDescription& description);
  Node& Copy(const Node& original, std::string_view suffix, bool deep);

  void Write(Node& node, std::span<const Setting> settings);
  void Tick(Duration step);
  // How long the scene stays as it is unless it is acted on: zero while anything moves, nullopt when
  // nothing is due.
  std::optional<Duration> NextChange();
  // Whether a window is readying the pictures of any of the hinted subtrees, or has yet to take its hint.
  bool PicturesPending(const std::vector<std::string>& names) const;

  Diagnostics& diagnostics;
  Tree tree;
  Agenda agenda;
  Shapes shapes;
  Poser poser{tree, shapes};
  HitTest hit_test{tree, shapes};
  Pointer pointer{tree, hit_test, agenda};
  Tweens tweens{tree, agenda};
  Timers timers{tree, agenda};
  Flights flights{tree, agenda, pointer};
  Clips clips;
  Particles particles;
  bool drags_suppressed = false;
  std::vector<PictureHint> picture_hints;
  struct PictureWait {
    std::vector<std::string> names;
    Duration until;
    Callback then;
  };
  bool pictures_watched = false;  // By a window, which readies hinted pictures.
  std::vector<std::string> pictures_readying;
  std::vector<PictureWait> picture_waits;

 private:
  void Adopt(Node& parent, const std::vector<Node*>& children);
  // Tells every service but the clips, for which a new node's properties are not commands.
  void Announce(Node& node, const Written& written);
};

}  // namespace qm::detail
