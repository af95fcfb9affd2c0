// The second step of loading a scene file: its elements become nodes, and are placed in the drawing.
#include <fmt/core.h>
#include <glib.h>

#include <algorithm>
#include <array>

#include "platform/assets/clip_reader.h"
#include "platform/assets/node_attributes.h"
#include "platform/assets/pictures.h"
#include "platform/assets/scene_module.h"

namespace qm {
namespace {

using Node = SceneModule::Node;

// In the order of NodeKind.
constexpr std::array<std::string_view, 9> kKindTags{"obj",  "spr",      "anim",  "video", "partsys",
                                                    "text", "textedit", "timer", "grid"};

// The attributes that together say where a node and its picture and rectangle are.
struct Placement {
  // Relative to the parent's origin, while `at`, `art_centre` and `rect` are in the coordinates of
  // the drawing and `area` is relative to the node's own origin.
  std::optional<Point> pos;
  std::optional<Point> at;
  std::optional<Point> art_centre;
  std::optional<Rect> rect;
  std::optional<Rect> area;
  Point drawoff;
  // At least 1. ReadRes divides the picture's size by it, and Place the input rectangle.
  double enlarged = 1;
};

// The nearest animation or video around a node.
struct Animation {
  NodeDescription& description;
  // Collected while the children are read and checked afterwards, as a clip may stand after the
  // track that names it.
  std::vector<Value> clips_named_by_tracks;
};

// Templates are already written out, so a misspelt template name also ends up here.
NodeKind KindOf(const Element& element) {
  const auto* const tag = std::ranges::find(kKindTags, element.tag);
  if (tag == kKindTags.end()) element.place.Fail(fmt::format("<{}> is no node and no template", element.tag));
  return static_cast<NodeKind>(tag - kKindTags.begin());
}

bool HasClips(NodeKind kind) { return kind == NodeKind::anim || kind == NodeKind::video; }

// Two numbers are a size, which Rect::Centred turns into a rectangle; four are x, y, width and
// height.
Rect AsArea(const Value& value) {
  const std::vector<double> n = value.Numbers({2, 4});
  return n.size() == 2 ? Rect::Centred({n[0], n[1]}) : Rect{n[0], n[1], n[2], n[3]};
}

void AppendPoint(Point point, PropKey<double> x, PropKey<double> y, std::vector<Setting>& out) {
  if (point.x != 0) out.push_back(x = point.x);
  if (point.y != 0) out.push_back(y = point.y);
}

// `frame` is the point of the drawing at which the parent's origin lies; the result is that for the children.
Point Place(const Placement& placement, Point frame, std::vector<Setting>& out) {
  const auto& [pos, at, art_centre, rect, area, drawoff, enlarged] = placement;
  // The first one given decides. With the frame at (100, 50) and only an `art` whose centre is
  // (130, 70), the origin is (130, 70) and the position becomes (30, 20).
  const Point origin = at           ? *at
                       : art_centre ? *art_centre
                       : pos        ? frame + *pos
                       : rect       ? rect->Centre()
                                    : frame;
  // A written `pos` is used as it stands, even when `at` or `art` has decided the origin.
  AppendPoint(pos.value_or(origin - frame), prop::pos_x, prop::pos_y, out);
  // Keeps the picture where it was drawn when `at` moves the origin away from its centre: `at`
  // (120, 70) with the centre at (130, 70) gives an offset of (10, 0).
  AppendPoint(drawoff + (art_centre.value_or(origin) - origin), prop::drawoff_x, prop::drawoff_y, out);
  if (rect || area) {
    // `area` wins over `rect`. A rect at (120, 60) with the origin at (130, 70) starts at (-10,
    // -10).
    const Rect local = area ? *area : Rect{rect->x - origin.x, rect->y - origin.y, rect->w, rect->h};
    out.insert(out.end(), {prop::inputrect_init = true, prop::inputrect_x = local.x / enlarged,
                           prop::inputrect_y = local.y / enlarged, prop::inputrect_w = local.w / enlarged,
                           prop::inputrect_h = local.h / enlarged});
  }
  // Below a node with a `pos`, drawing coordinates start afresh at its origin. Otherwise the
  // children share the drawing of their parent.
  return pos ? Point() : origin;
}

void CheckClipNames(const Animation& animation) {
  const std::vector<Clip>& clips = animation.description.clips;
  for (const Value& name : animation.clips_named_by_tracks) {
    if (std::ranges::find(clips, name.text, &Clip::name) == clips.end()) {
      name.Fail("the animation around this track has no such clip");
    }
  }
}

class Reader {
 public:
  explicit Reader(Pictures& pictures) : pictures_(pictures) {}

  // The order matters: the kind decides how attributes are read, all attributes must be in before
  // Place weighs them against each other, and the children need the frame that Place returns.
  Node ReadNode(const Element& element, Point frame, Animation* around) {
    Node node;
    NodeDescription& description = node.description;
    description.kind = KindOf(element);
    description.origin = element.place.file->Where(element.place.node);
    description.settings.reserve(2 * element.attributes.size());
    Placement placement;
    // Read ahead of the loop, since ReadRes needs it wherever it stands among the attributes.
    // Values below 1 count as 1.
    if (const auto enlarged = element.Find("enlarged"))
      placement.enlarged = std::max(1.0, enlarged->Number());
    if (HasClips(description.kind)) {
      if (std::optional<Clip> clip = ReadOwnClip(element)) {
        // A looping clip written on the node itself starts on its own, unless `playing` is given.
        if (clip->loop && !element.Find("playing")) description.settings.push_back(prop::playing = true);
        description.clips.push_back(std::move(*clip));
      }
    }
    for (const Element::Attribute& attribute : element.attributes) {
      ReadAttribute(element.ValueOf(attribute), element.Folder(), node, placement);
    }
    ReadContent(element, Place(placement, frame, description.settings), around, node);
    return node;
  }

 private:
  void ReadAttribute(const Value& value, std::string_view folder, Node& node, Placement& placement) {
    NodeDescription& description = node.description;
    const std::string_view name = value.name;
    // For these kinds `res` is no picture, so it goes to AppendSettings like any plain property.
    const bool res_is_font = description.kind == NodeKind::text || description.kind == NodeKind::textedit;
    if (name == "name") {
      // Names go into the log and are compared byte by byte with the game's own.
      if (!g_utf8_validate_len(value.text.data(), value.text.size(), nullptr))
        value.Fail("the name is not UTF-8");
      description.name = value.text;
    } else if (name == "art" || (name == "res" && !res_is_font)) {
      ReadRes(value, folder, description, placement);
    } else if (name == "pos") {
      placement.pos = value.AsPoint();
    } else if (name == "pos_x" || name == "pos_y") {
      // One coordinate alone counts as a full `pos`, with the other at zero.
      if (!placement.pos) placement.pos.emplace();
      (name == "pos_x" ? placement.pos->x : placement.pos->y) = value.Number();
    } else if (name == "at") {
      placement.at = value.AsPoint();
    } else if (name == "rect") {
      placement.rect = value.AsRect();
    } else if (name == "area") {
      placement.area = AsArea(value);
    } else if (name == "drawoff") {
      placement.drawoff = value.AsPoint();
    } else if (name == "corner") {
      description.corner = value.AsSize();
    } else if (const std::optional<PropId> handler = HandlerProperty(name)) {
      // An empty handler is dropped, so a template can pass on one that its use left empty.
      if (!value.text.empty()) node.handlers.push_back({*handler, std::string(value.text), value.place});
    } else if (name != "enlarged" && !(HasClips(description.kind) && IsOwnClipAttribute(name))) {
      // `enlarged` and the clip attributes have been read in ReadNode, and must not become
      // settings as well.
      AppendSettings(value, description.settings);
    }
  }

  // Both `res` and `art` choose the picture, but only `art` also places the node by the picture's
  // centre.
  void ReadRes(const Value& value, std::string_view folder, NodeDescription& description,
               Placement& placement) {
    const std::string res = ResolveRes(folder, value);
    // Set before the lookup, so the node keeps its `res` even when the picture is missing.
    description.settings.push_back(prop::res = res);
    if (res.empty() || description.kind == NodeKind::partsys) return;
    const std::optional<Rect> bounds = pictures_.Bounds(res, &value.place);
    if (!bounds) return;
    if (value.name == "art") placement.art_centre = bounds->Centre();
    // A picture of 200 by 100 with `enlarged` 2 is fitted into 100 by 50.
    if (placement.enlarged != 1) {
      description.settings.push_back(prop::fit_w = bounds->w / placement.enlarged);
      description.settings.push_back(prop::fit_h = bounds->h / placement.enlarged);
    }
  }

  void ReadContent(const Element& element, Point frame, Animation* around, Node& node) {
    Animation own{node.description};
    // A node that has no clips of its own passes on the animation around it, so groups may nest to
    // any depth within one.
    Animation* const nearest = HasClips(node.description.kind) ? &own : around;
    for (const Element& child : element.children) {
      if (child.tag == "track") {
        // An outermost animation's own tracks follow its own clips.
        ReadTrack(child, Needed(around ? around : nearest, child), node.description);
      } else if (child.tag == "clip") {
        // Clips and cues pass through the groups that a template puts around them.
        Needed(nearest, child).description.clips.push_back(ReadClip(child));
      } else if (child.tag == "cue") {
        Needed(nearest, child).description.cues.push_back(ReadCue(child));
      } else {
        node.children.push_back(ReadNode(child, frame, nearest));
      }
    }
    // Only now are the clips complete, including those from nested groups. For a node that is no
    // animation the list is empty.
    CheckClipNames(own);
  }

  void ReadTrack(const Element& element, Animation& animation, NodeDescription& description) {
    if (const auto clip = element.Find("clip")) animation.clips_named_by_tracks.push_back(*clip);
    // One element may add several tracks; only the new ones are checked below.
    const std::size_t earlier = description.tracks.size();
    ReadTracks(element, description.tracks);
    for (std::size_t i = earlier; i < description.tracks.size(); ++i) {
      for (const TrackKey& key : description.tracks[i].keys) {
        // Called only to report a missing picture while loading; the bounds are not used.
        if (!key.res.empty()) pictures_.Bounds(key.res, &element.place);
      }
    }
  }

  static Animation& Needed(Animation* animation, const Element& element) {
    if (!animation) element.place.Fail(fmt::format("<{}> outside any <anim> or <video>", element.tag));
    return *animation;
  }

  Pictures& pictures_;
};

}  // namespace

// The handlers keep places that point into the XML files, so `files` must outlive the module.
SceneModule ReadSceneModule(const std::string& path, AssetFiles& files, Pictures& pictures) {
  SceneModule module;
  Reader reader(pictures);
  for (const Element& element : ExpandSceneFile(files, path)) {
    // Top-level nodes start at the drawing's origin, with no animation around them.
    module.nodes.push_back(reader.ReadNode(element, {}, nullptr));
  }
  return module;
}

}  // namespace qm
