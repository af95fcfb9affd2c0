/*
 * Plays the clips of animation and video nodes. Clips that end are listed in `running_` and moved
 * by Advance, while loops move only through AdvanceOnScreen. Both go through Show, which sets the
 * elapsed time, derives the frame from it and poses the node. An end is noted with the agenda
 * under the playback's ticket, and Finish later acts only if that ticket is still current.
 */
#include "platform/scene/detail/clips.h"

#include <algorithm>
#include <utility>

#include "platform/base/diagnostics.h"
#include "platform/messages.h"
#include "platform/scene/bus.h"

namespace qm::detail {
namespace {

constexpr double kFramesPerSecond = 30;

Duration Length(const Playback& playback) { return FromSeconds(playback.clip ? playback.clip->length : 0); }

// With `frames` at 0, a clip of 2 seconds counts 60.
double FrameCount(const Playback& playback) {
  if (!playback.clip) return 0;
  return playback.clip->frames > 0 ? playback.clip->frames : playback.clip->length * kFramesPerSecond;
}

bool Loops(const Playback& playback) { return playback.clip && playback.clip->loop; }

bool WillEnd(const Node& node) { return !node.destroyed && node.props.playing && !Loops(*node.playback); }

// Makes the clip that `animfunc` names the present one, and says whether it was not so already.
bool SelectClip(Node& node) {
  Playback& playback = *node.playback;
  if (!playback.reel) return false;
  const std::vector<Clip>& clips = playback.reel->clips;
  const std::string& name = node.props.animfunc;
  // An empty name means the first clip; an unknown one leaves no clip at all.
  const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &Clip::name);
  const Clip* clip = found == clips.end() ? nullptr : &*found;
  if (std::exchange(playback.clip, clip) == clip) return false;
  playback.bindings.reset();
  playback.sought_in.reset();
  return true;
}

// A cue includes its start but not its end, and nothing shows once the clip has reached its
// length.
const Cue* PresentCue(const Playback& playback) {
  if (!playback.reel || playback.elapsed >= Length(playback)) return nullptr;
  const double time = Seconds(playback.elapsed);
  for (const Cue& cue : playback.reel->cues) {
    if (cue.from <= time && time < cue.to) return &cue;
  }
  return nullptr;
}

}  // namespace

void Clips::Load(Node& node, std::shared_ptr<const Reel> reel) {
  node.playback->reel = std::move(reel);
  SelectClip(node);
  Seek(node, node.props.frame);
  // Playback is not begun here: the first AdvanceOnScreen that finds the node not held does that.
  node.playback->waits_to_be_seen = node.props.playing;
}

void Clips::OnWritten(Node& node, const Written& written) {
  Playback& playback = *node.playback;
  // Finish prefers `end` to `endtrig`, so a callback left by Play would hide the one just written.
  if (written.Any(prop::endtrig)) playback.end = nullptr;

  // The clip is chosen before the frame is sought, because the frame count depends on it.
  const bool is_other_clip = written.Any(prop::animfunc) && SelectClip(node);
  if (written.Any(prop::frame)) {
    Seek(node, node.props.frame);
  } else if (is_other_clip) {
    Show(node, Duration::zero());
  }

  if (!node.props.playing) {
    if (written.Any(prop::playing)) Stop(node);
  } else if (written.Any(prop::playing) || is_other_clip) {
    // A frame that was written is where to start, unless it is an end pose left from earlier.
    const bool starts_at_frame =
        playback.sought_in && (playback.elapsed < Length(playback) || playback.sought_in == agenda_.tick());
    // A loop goes on from where it stands; other clips start over.
    if (!starts_at_frame && !Loops(playback)) Show(node, Duration::zero());
    Begin(node);
  }
}

void Clips::Play(Node& node, std::string_view clip, Callback end) {
  node.props.animfunc = clip;
  SelectClip(node);
  Show(node, Duration::zero());
  node.playback->end = std::move(end);
  Begin(node);
}

// Drops the end callback without running it. The node stays in `running_` until the next Advance
// sweeps it out.
void Clips::Stop(Node& node) {
  node.props.playing = false;
  node.playback->end = nullptr;
  node.playback->waits_to_be_seen = false;
}

void Clips::Seek(Node& node, double frame) {
  Playback& playback = *node.playback;
  const double frames = FrameCount(playback);
  // In a clip of 2 seconds and 60 frames, frame 15 is 0.5 seconds. A frame at or past the count
  // gives the end pose.
  Show(node, frame < frames ? FromSeconds(playback.clip ? playback.clip->length * frame / frames : 0)
                            : Length(playback));
  node.props.frame = std::clamp(frame, 0.0, std::max(frames, 0.0));
  // Must follow Show, which clears it.
  playback.sought_in = agenda_.tick();
  // Voids an end that was noted before the seek.
  playback.ticket = agenda_.NextTicket();
}

void Clips::Show(Node& node, Duration elapsed) {
  Playback& playback = *node.playback;
  const Duration length = Length(playback);
  playback.elapsed = std::min(elapsed, length);
  playback.sought_in.reset();
  // A length of zero takes the branch that gives 1, which avoids dividing by it.
  node.props.frame = FrameCount(playback) * (elapsed < length ? Seconds(elapsed) / Seconds(length) : 1);
  poser_.Pose(node);
}

void Clips::Begin(Node& node) {
  Playback& playback = *node.playback;
  // Playback still begins: with a length of 0 the next Advance finds it at its end, so its
  // callback is not lost.
  if (!playback.clip) diagnostics_.ContentFault("missing clip", node.name + " " + node.props.animfunc);
  node.props.playing = true;
  playback.paused = false;
  playback.waits_to_be_seen = false;
  playback.ticket = agenda_.NextTicket();
  if (!Loops(playback)) Enlist(running_, node);
}

void Clips::AdvanceOnScreen(Node& node, Duration step) {
  Playback& playback = *node.playback;
  if (!node.props.playing || IsHeld(node)) return;
  if (playback.waits_to_be_seen) Begin(node);
  if (!Loops(playback)) return;
  const Duration length = Length(playback);
  // With a length of 2 seconds, 1.9 + 0.2 wraps to 0.1. The check keeps a zero length out of the
  // remainder.
  if (length > Duration::zero()) Show(node, (playback.elapsed + step) % length);
}

void Clips::Advance(Duration step) {
  std::erase_if(running_, [](const NodePtr& node) { return !WillEnd(*node); });
  for (const NodePtr& node : running_) {
    if (IsHeld(*node)) continue;
    const Playback& playback = *node->playback;
    // Worked out before Show, which caps `elapsed` at the length. At 0.95 of 1 second, a step of
    // 0.1 overshoots by 0.05.
    const Duration overshoot = playback.elapsed + step - Length(playback);
    Show(*node, playback.elapsed + step);
    if (overshoot < Duration::zero()) continue;
    // The callback holds the node, which thus outlives the wait, and the ticket as it is now.
    agenda_.Due(overshoot, Agenda::Rank::kAnimation, playback.ticket,
                [this, node, ticket = playback.ticket] { Finish(*node, ticket); });
  }
}

void Clips::Finish(Node& node, Ticket ticket) {
  // Another callback of the same batch may have stopped, restarted or sought this clip.
  if (!WillEnd(node) || node.playback->ticket != ticket) return;
  // Copied before Stop clears it. Stop comes before the callback so that the callback can play the
  // node again.
  Callback end = node.playback->end ? node.playback->end : node.props.endtrig;
  Stop(node);
  agenda_.Run(std::move(end));
}

void Clips::SendSubtitles() {
  std::string_view wanted;
  for (const NodePtr& node : running_) {
    // When several clips have a cue, the last in the list wins.
    if (const Cue* cue = PresentCue(*node->playback)) wanted = cue->text;
  }
  if (wanted == subtitle_) return;
  // A hide command carries the text that was showing.
  const SubtitleCommand command{!wanted.empty(), wanted.empty() ? subtitle_ : std::string(wanted)};
  subtitle_ = wanted;
  agenda_.Run([&] { bus_.BusSend(command); });
}

bool Clips::AnyRuns() const {
  return std::ranges::any_of(running_,
                             [this](const NodePtr& node) { return WillEnd(*node) && !IsHeld(*node); });
}

// Covers what AnyRuns leaves out: loops, and clips still waiting for AdvanceOnScreen to begin
// them.
bool Clips::MovesOnScreen(const Node& node) const {
  const Playback& playback = *node.playback;
  if (!node.props.playing || IsHeld(node)) return false;
  return playback.waits_to_be_seen || (Loops(playback) && Length(playback) > Duration::zero());
}

bool Clips::IsAwaited() const {
  return std::ranges::any_of(running_, [this](const NodePtr& node) {
    return WillEnd(*node) && !IsHeld(*node) && (node->playback->end || node->props.endtrig);
  });
}

}  // namespace qm::detail
