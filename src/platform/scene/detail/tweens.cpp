#include "platform/scene/detail/tweens.h"

#include <algorithm>

#include "platform/scene/detail/curves.h"

namespace qm::detail {
namespace {

constexpr std::array kKeyValues{&Keyframe::a, &Keyframe::b, &Keyframe::c};

// The properties that a key's values go to; null for the values that the channel does not use.
std::array<double NodeProps::*, kKeyValues.size()> Targets(Channel channel) {
  switch (channel) {
    case Channel::alp:
      return {&NodeProps::alp};
    case Channel::pos_x:
      return {&NodeProps::pos_x};
    case Channel::pos_y:
      return {&NodeProps::pos_y};
    case Channel::pos_xy:
      return {&NodeProps::pos_x, &NodeProps::pos_y};
    case Channel::scale_x:
      return {&NodeProps::scale_x};
    case Channel::scale_y:
      return {&NodeProps::scale_y};
    case Channel::scale_xy:
      return {&NodeProps::scale_x, &NodeProps::scale_y};
    case Channel::ang:
      return {&NodeProps::ang};
    case Channel::color_rgb:
      return {&NodeProps::color_r, &NodeProps::color_g, &NodeProps::color_b};
    case Channel::croprect_w:
      return {&NodeProps::croprect_w};
    case Channel::none:
      break;
  }
  return {};
}

// A fade, a colour or a crop leaves every area where it was; the other channels move or size the node.
bool MovesAreas(Channel channel) {
  return channel != Channel::alp && channel != Channel::color_rgb && channel != Channel::croprect_w;
}

void Write(Tree& tree, Node& node, Channel channel, const Segment<Keyframe>& segment) {
  const auto targets = Targets(channel);
  for (std::size_t i = 0; i < targets.size() && targets[i]; ++i) {
    node.props.*targets[i] = segment.Value(kKeyValues[i], segment.to.curve);
  }
  if (MovesAreas(channel)) tree.CountMove(node);
}

void AddPresentValues(const NodeProps& props, Channel channel, Keyframe& key) {
  const auto targets = Targets(channel);
  for (std::size_t i = 0; i < targets.size() && targets[i]; ++i) key.*kKeyValues[i] += props.*targets[i];
}

// A tween that holds one value throughout is waited out, not watched.
bool MovesNothing(const Tween& tween) {
  return std::ranges::all_of(tween.keys, [&](const Keyframe& key) {
    const Keyframe& first = tween.keys.front();
    return key.a == first.a && key.b == first.b && key.c == first.c;
  });
}

}  // namespace

void Tweens::Start(Node& node, Channel channel, std::vector<Keyframe> keys, Callback end, TweenMode mode) {
  Stop(node, channel);
  // Without keys there is nothing to move, but the end is still owed.
  if (keys.empty()) {
    keys.emplace_back();
    mode.offset = true;
  }
  if (mode.offset) {
    for (Keyframe& key : keys) AddPresentValues(node.props, channel, key);
  }
  Write(tree_, node, channel, {keys.front(), keys.front()});

  const Duration length = FromSeconds(keys.back().time);
  node.tweens.push_back({.channel = channel,
                         .keys = std::move(keys),
                         .end = std::move(end),
                         .loop = mode.loop,
                         .ignores_freeze = tree_.IsLevelHeld(),
                         .ticket = agenda_.NextTicket(),
                         .length = length});
  if (mode.loop) {
    tree_.InvalidateAmbientNodes();
  } else {
    Enlist(running_, node);
  }
}

void Tweens::Stop(Node& node, Channel channel) {
  std::erase_if(node.tweens, [channel](const Tween& tween) { return tween.channel == channel; });
}

void Tweens::Advance(Duration step) {
  std::erase_if(running_, [](const NodePtr& node) {
    return node->destroyed || std::ranges::all_of(node->tweens, &Tween::loop);
  });
  for (const NodePtr& node : running_) {
    for (Tween& tween : node->tweens) {
      if (!tween.loop) Advance(node, tween, step);
    }
  }
}

void Tweens::Advance(const NodePtr& node, Tween& tween, Duration step) {
  // Its licence holds only for the freeze that it was started in.
  if (!tree_.IsLevelHeld()) tween.ignores_freeze = false;
  if (IsHeld(*node, tween)) return;

  tween.elapsed += step;
  if (tween.elapsed < tween.length) {
    return Write(tree_, *node, tween.channel, SegmentAt(tween.keys, Seconds(tween.elapsed)));
  }
  Write(tree_, *node, tween.channel, {tween.keys.back(), tween.keys.back()});
  agenda_.Due(tween.elapsed - tween.length, Agenda::Rank::kAnimation, tween.ticket,
              [this, node, ticket = tween.ticket] { Finish(*node, ticket); });
}

void Tweens::Finish(Node& node, Ticket ticket) {
  const auto tween = std::ranges::find(node.tweens, ticket, &Tween::ticket);
  if (node.destroyed || tween == node.tweens.end()) return;
  Callback end = std::move(tween->end);
  node.tweens.erase(tween);
  agenda_.Run(std::move(end));
}

void Tweens::AdvanceLoops(Node& node, Duration step) {
  for (Tween& tween : node.tweens) {
    if (!tween.loop || tween.length == Duration::zero() || tree_.IsHeld(node)) continue;
    tween.elapsed = (tween.elapsed + step) % tween.length;
    Write(tree_, node, tween.channel, SegmentAt(tween.keys, Seconds(tween.elapsed)));
  }
}

bool Tweens::IsAwaited() const {
  return std::ranges::any_of(running_, [this](const NodePtr& node) {
    return !node->destroyed && std::ranges::any_of(node->tweens, [&](const Tween& tween) {
      return tween.end && !tween.loop && !IsHeld(*node, tween);
    });
  });
}

std::optional<Duration> Tweens::NextChange() const {
  std::optional<Duration> soonest;
  for (const NodePtr& node : running_) {
    if (node->destroyed) continue;
    for (const Tween& tween : node->tweens) {
      if (tween.loop || IsHeld(*node, tween)) continue;
      const Duration change = MovesNothing(tween) ? tween.length - tween.elapsed : Duration::zero();
      soonest = std::min(soonest.value_or(change), std::max(change, Duration::zero()));
    }
  }
  return soonest;
}

bool Tweens::LoopMoves(const Node& node) const {
  return !tree_.IsHeld(node) && std::ranges::any_of(node.tweens, [](const Tween& tween) {
    return tween.loop && tween.length > Duration::zero() && !MovesNothing(tween);
  });
}

}  // namespace qm::detail
