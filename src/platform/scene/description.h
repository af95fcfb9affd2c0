// A node as a loaded scene file describes it, with shorthands, templates, paths and handlers already
// resolved.
#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/props.h"
#include "platform/scene/scene.h"
#include "platform/scene/tween.h"

namespace qm {

inline constexpr std::string_view kDefaultClip = "DoAnim";

// `move` is measured from the node's resting place. `move`, `pos` and `scale` take two values (a uniform
// scale gives both), `color` three, `crop` four (x, y, w, h); `res` takes the key's picture.
enum class TrackChannel { move, pos, scale, ang, alp, color, crop, res };

struct TrackKey {
  double time = 0;  // Seconds from the clip's start.
  double a = 0;
  double b = 0;
  double c = 0;
  double d = 0;
  std::string res{};
};

// One channel of one node during one clip.
struct Track {
  std::string clip;  // Empty for the first clip.
  std::string tag;   // In a clip's own tracks: the `anim_tag` of the children that follow it.
  TrackChannel channel = TrackChannel::move;
  Curve ease = kLinear;
  std::vector<TrackKey> keys;  // In order of time; never empty.
};

struct Clip {
  std::string name{kDefaultClip};
  double length = 0;  // Seconds.
  int frames = 0;     // 0 counts 30 to the second.
  bool loop = false;
  std::vector<Track> tagged_tracks;
};

// A video's subtitle, shown between two times in seconds.
struct Cue {
  double from = 0;
  double to = 0;
  std::string text;
};

struct NodeDescription {
  NodeKind kind = NodeKind::obj;
  std::string name;  // Empty when it has none.
  // Applied in order. A clip that starts by itself is `playing = true`.
  std::vector<Setting> settings;
  Size corner;              // A grid's fixed corners, in the units of its picture.
  std::vector<Clip> clips;  // Of an animation or a video.
  std::vector<Track>
      tracks;  // They move this node, in the clips of the nearest animation or video around it.
  std::vector<Cue> cues;
  std::vector<NodeDescription> children;
  std::string origin;  // "file:line" of a node from a scene file, so that a fault it causes says where.
};

}  // namespace qm
