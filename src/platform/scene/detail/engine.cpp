/*
 * Builds, copies and writes nodes, and advances the scene one step at a time. A node's properties
 * are set first and then announced to the services that derive state from them; the clips are told
 * separately, through Load for a new node and OnWritten for a later write. Tick moves everything,
 * queues what has come due in the agenda, and runs those callbacks once the motion of the step is
 * in place. NextChange reads the same state to tell how soon another tick is needed.
 */
#include "platform/scene/detail/engine.h"

#include <algorithm>

#include "platform/base/diagnostics.h"

namespace qm::detail {
namespace {

// A property set twice keeps its last value. Writing pos_x alone leaves resting_place.y as it was,
// even if the node has been moved along y since.
Written Assign(Node& node, std::span<const Setting> settings) {
  Written written;
  for (const Setting& setting : settings) {
    ApplySetting(node.props, setting);
    written.Add(setting.id());
  }
  if (written.Any(prop::pos_x)) node.resting_place.x = node.props.pos_x;
  if (written.Any(prop::pos_y)) node.resting_place.y = node.props.pos_y;
  return written;
}

}  // namespace

// Members are made in the order of their declaration, not of this list: poser has its initializer
// in the header and is ready before clips, which refers to it.
Engine::Engine(SceneResources& resources, Bus& bus, Diagnostics& log)
    : diagnostics(log),
      tree(log),
      agenda(bus),
      shapes(resources),
      clips(tree, agenda, poser, bus, log),
      particles(resources, shapes) {}

Node& Engine::Create(Name name, NodeKind kind) {
  Node& node = tree.Create(name, kind);
  Announce(node, {});
  return node;
}

// Children come first, here and in Copy: a node that replaces its namesake then never destroys a parent that
// is still being built.
Node& Engine::Build(const NodeDescription& description) {
  std::vector<Node*> children;
  children.reserve(description.children.size());
  for (const NodeDescription& child : description.children) children.push_back(&Build(child));

  const Diagnostics::Origin origin(diagnostics, description.origin);
  if (tree.Find(description.name)) diagnostics.ContentFault("duplicate node", description.name);
  Node& node = tree.Create(description.name, description.kind);
  Adopt(node, children);
  Announce(node, Assign(node, description.settings));
  if (!description.tracks.empty()) node.tracks = std::make_shared<std::vector<Track>>(description.tracks);
  if (node.grid) node.grid->corner = description.corner;
  // Load poses the node at once, so the settings and children must be in place by now.
  if (node.playback) clips.Load(node, std::make_shared<Reel>(Reel{description.clips, description.cues}));
  return node;
}

Node& Engine::Copy(const Node& original, std::string_view suffix, bool deep) {
  std::vector<Node*> children;
  if (deep) {
    // Goes over a copy of the list, because a new node replaces its namesake, which could change
    // the original's children during the loop.
    for (const Node* child : std::vector(original.children)) children.push_back(&Copy(*child, suffix, deep));
  }

  // With the suffix "_2", "door" becomes "door_2"; a made-up name is not built upon.
  const std::string name = Tree::IsMadeUp(original.name) ? "" : original.name + std::string(suffix);
  Node& node = tree.Create(name, original.kind);
  Adopt(node, children);
  node.props = original.props;
  node.resting_place = original.resting_place;
  node.tracks = original.tracks;
  // The properties were copied whole, without Assign, so those to be announced are named by hand.
  // Without res, for one, a copied emitter would not be restarted.
  Written written;
  written.Add(PropId::res);
  written.Add(PropId::time);
  Announce(node, written);
  // The points are copied by value, so each grid can change alone; the reel and the tracks are
  // shared, and const.
  if (node.grid) *node.grid = *original.grid;
  if (node.playback) clips.Load(node, original.playback->reel);
  return node;
}

void Engine::Adopt(Node& parent, const std::vector<Node*>& children) {
  for (Node* child : children) {
    // A child can be destroyed before its parent adopts it: of two siblings with one name, the
    // second replaces the first.
    if (!child->destroyed) tree.Attach(*child, parent);
  }
}

void Engine::Write(Node& node, std::span<const Setting> settings) {
  const Written written = Assign(node, settings);
  Announce(node, written);
  if (node.playback) clips.OnWritten(node, written);
}

void Engine::Announce(Node& node, const Written& written) {
  tree.OnWritten(node, written);
  shapes.OnWritten(node, written);
  if (written.Any(prop::anim_tag)) poser.FollowTag(node);
  // Runs after the settings are applied, so writing false to it on an entry does not last.
  if (node.kind == NodeKind::textedit) node.props.disprawtext = true;
  if (node.kind == NodeKind::timer) timers.OnWritten(node, written);
  if (node.emitter && written.Any(prop::res)) particles.Restart(node);
}

void Engine::Tick(Duration step) {
  tree.ReleaseDestroyed();
  agenda.BeginTick(step);

  // Where two move the same thing, the later has its way: loops, then clips, tweens and flights.
  for (const auto [node, active] : tree.AmbientNodes()) {
    tweens.AdvanceLoops(*node, step);
    if (active && node->playback) clips.AdvanceOnScreen(*node, step);
    if (node->emitter && !tree.IsHeld(*node)) {
      active ? particles.Advance(*node->emitter, step) : Particles::Rest(*node->emitter, step);
    }
  }
  clips.Advance(step);
  tweens.Advance(step);
  flights.Advance(step);
  timers.Advance(step);

  std::erase_if(picture_waits, [this](PictureWait& wait) {
    if (agenda.now() < wait.until && PicturesPending(wait.names)) return false;
    // Queued rather than called, since the callback could add to picture_waits while erase_if is
    // walking it.
    agenda.Due({}, Agenda::Rank::kTimer, agenda.NextTicket(), std::move(wait.then));
    return true;
  });

  clips.SendSubtitles();
  agenda.RunDue();
  // Comes last, so that hovering is judged by where the motion and the callbacks left the nodes.
  pointer.UpdateHover();
}

std::optional<Duration> Engine::NextChange() {
  // A view that waits for its pictures is let in by a tick.
  if (agenda.HasDeferred() || clips.AnyRuns() || flights.AnyFlies() || !picture_waits.empty())
    return Duration::zero();
  for (const auto [node, active] : tree.AmbientNodes()) {
    if (tweens.LoopMoves(*node)) return Duration::zero();
    if (active && node->playback && clips.MovesOnScreen(*node)) return Duration::zero();
    if (node->emitter && !tree.IsHeld(*node) && Particles::Moves(*node->emitter, !active))
      return Duration::zero();
  }
  // The sooner of the two counts: a tween change in 3 s and a timer in 2 s give 2 s. Without a
  // tween change, value_or leaves the timer's time.
  std::optional<Duration> soonest = tweens.NextChange();
  if (const std::optional<Duration> timer = timers.NextChange())
    soonest = std::min(soonest.value_or(*timer), *timer);
  return soonest;
}

bool Engine::PicturesPending(const std::vector<std::string>& names) const {
  // With no window watching, nothing is pending, and Tick lets a wait go at once instead of
  // holding it until its time is up.
  return pictures_watched && std::ranges::any_of(names, [this](const std::string& name) {
           return std::ranges::find(pictures_readying, name) != pictures_readying.end() ||
                  std::ranges::find(picture_hints, name, &PictureHint::name) != picture_hints.end();
         });
}

}  // namespace qm::detail
