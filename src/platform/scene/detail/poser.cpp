/*
 * Applies a clip's tracks to the nodes of an animation at its elapsed time. Pose first finds which
 * descendants have tracks for the current clip and keeps those pairs, then applies each one, and
 * lastly the clip's tagged tracks to direct children. FollowTag does that last part for a single
 * node, and both end in Apply, which writes the properties.
 */
#include "platform/scene/detail/poser.h"

#include "platform/scene/detail/agenda.h"
#include "platform/scene/detail/curves.h"

namespace qm::detail {
namespace {

// An inner animation is moved by the outer one, but its descendants are its own.
void BindTracks(const Node& parent, Playback& playback) {
  const bool is_first_clip = playback.clip == &playback.reel->clips.front();
  for (Node* child : parent.children) {
    if (child->tracks) {
      for (const Track& track : *child->tracks) {
        // A track that names no clip belongs to the reel's first clip alone, so it is left out
        // while another one plays.
        if (track.clip.empty() ? is_first_clip : track.clip == playback.clip->name) {
          playback.bindings->push_back({child, &track});
        }
      }
    }
    if (!child->playback) BindTracks(*child, playback);
  }
}

// At the end it is the clip's own length and not the clock's rounding of it, so that the last keys are met.
double ClipTime(const Playback& playback) {
  const double length = playback.clip->length;
  return playback.elapsed >= FromSeconds(length) ? length : Seconds(playback.elapsed);
}

}  // namespace

void Poser::Pose(Node& animation) const {
  Playback& playback = *animation.playback;
  if (!playback.clip) return;
  // The bindings hold plain pointers to nodes and tracks and are built only when absent, so a
  // change of clip or of descendants has to empty them.
  if (!playback.bindings) {
    playback.bindings.emplace();
    BindTracks(animation, playback);
  }
  const double time = ClipTime(playback);
  for (const auto& [node, track] : *playback.bindings) Apply(*track, time, *node);
  if (playback.clip->tagged_tracks.empty()) return;
  // Tagged tracks come after the bound ones, so they win where both set the same property of a
  // child.
  for (Node* child : animation.children) FollowTag(*child);
}

void Poser::FollowTag(Node& node) const {
  const Playback* playback = node.parent ? node.parent->playback.get() : nullptr;
  if (!playback || !playback->clip || node.props.anim_tag.empty()) return;
  for (const Track& track : playback->clip->tagged_tracks) {
    // There is no stop at the first match: one tag may have several tracks, such as one that moves
    // and one that fades.
    if (track.tag == node.props.anim_tag) Apply(track, ClipTime(*playback), node);
  }
}

void Poser::Apply(const Track& track, double time, Node& node) const {
  const Segment<TrackKey> segment = SegmentAt(track.keys, time);
  const double a = segment.Value(&TrackKey::a, track.ease);
  const double b = segment.Value(&TrackKey::b, track.ease);
  NodeProps& props = node.props;
  switch (track.channel) {
    case TrackChannel::move:
      // The keys are offsets here: a resting place of (100, 50) and a key of (10, -5) give (110,
      // 45). In `pos` they are the position itself.
      node.MoveTo(node.resting_place + Point{a, b});
      tree_.CountMove(node);
      break;
    case TrackChannel::pos:
      node.MoveTo({a, b});
      tree_.CountMove(node);
      break;
    case TrackChannel::scale:
      props.scale_x = a;
      props.scale_y = b;
      tree_.CountMove(node);
      break;
    case TrackChannel::ang:
      props.ang = a;
      tree_.CountMove(node);
      break;
    case TrackChannel::alp:
      props.alp = a;
      break;
    case TrackChannel::color:
      props.color_r = a;
      props.color_g = b;
      props.color_b = segment.Value(&TrackKey::c, track.ease);
      break;
    case TrackChannel::crop:
      props.croprect_init = true;
      props.croprect_x = a;
      props.croprect_y = b;
      props.croprect_w = segment.Value(&TrackKey::c, track.ease);
      props.croprect_h = segment.Value(&TrackKey::d, track.ease);
      break;
    case TrackChannel::res:
      // Pictures do not blend, so the segment's earlier key holds until the next one. Stopping
      // when nothing changes spares a new measurement, which would also empty the node's memo.
      if (!node.ShowsPicture() || props.res == segment.from.res) break;
      props.res = segment.from.res;
      shapes_.MeasurePicture(node);
      tree_.CountMove(node);
      break;
  }
}

}  // namespace qm::detail
