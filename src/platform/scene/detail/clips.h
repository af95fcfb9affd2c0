// Plays the clips of animations and videos, and sends the videos' subtitles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/detail/agenda.h"
#include "platform/scene/detail/poser.h"
#include "platform/scene/detail/tree.h"

namespace qm::detail {

// Every node given to it is an animation or a video.
class Clips {
 public:
  Clips(Tree& tree, Agenda& agenda, const Poser& poser, Bus& bus, Diagnostics& diagnostics)
      : tree_(tree), agenda_(agenda), poser_(poser), bus_(bus), diagnostics_(diagnostics) {}

  // Gives a new node, whose properties and descendants are in place, its clips and its first pose.
  void Load(Node& node, std::shared_ptr<const Reel> reel);
  void OnWritten(Node& node, const Written& written);
  // An empty name is the first clip. One that the node lacks is a content fault, and takes no time.
  void Play(Node& node, std::string_view clip, Callback end);
  void Stop(Node& node);

  // For a node that is on screen and active: only there do loops run, and the scene data's clips begin.
  void AdvanceOnScreen(Node& node, Duration step);
  void Advance(Duration step);
  void SendSubtitles();
  bool IsAwaited() const;
  // Whether a clip that will end is playing, or this node's clip moves by itself on screen.
  bool AnyRuns() const;
  bool MovesOnScreen(const Node& node) const;

 private:
  bool IsHeld(const Node& node) const { return node.playback->paused || tree_.IsHeld(node); }
  void Seek(Node& node, double frame);
  void Show(Node& node, Duration elapsed);
  void Begin(Node& node);
  void Finish(Node& node, Ticket ticket);

  Tree& tree_;
  Agenda& agenda_;
  const Poser& poser_;
  Bus& bus_;
  Diagnostics& diagnostics_;
  std::vector<NodePtr> running_;  // The clips that will end.
  std::string subtitle_;          // The one on screen, if any.
};

}  // namespace qm::detail
