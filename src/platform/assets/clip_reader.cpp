/*
 * Turns the attributes of clip, track and cue elements into the scene's animation descriptions.
 * ReadClip checks a clip and passes its children to ReadTracks, which looks up each channel in
 * kChannels and has ReadKeys and ReadKey take its list apart. ReadOwnClip builds a clip from an
 * animation's own attributes, and shares ClipOf with ReadClip. Each piece cut from a value keeps
 * that value's place and name, so that a failure deep in a list still points at its attribute.
 */
#include "platform/assets/clip_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace qm {
namespace {

// How many numbers a key of this channel takes. ReadKey uses the first number as filler, so a
// channel of numbers needs at least one.
struct ChannelFormat {
  std::string_view name;
  TrackChannel channel;
  std::size_t fewest_numbers;
  std::size_t most_numbers;
};

constexpr std::array<ChannelFormat, 8> kChannels{{
    {"move", TrackChannel::move, 2, 2},
    {"pos", TrackChannel::pos, 2, 2},
    {"scale", TrackChannel::scale, 1, 2},
    {"ang", TrackChannel::ang, 1, 1},
    {"alp", TrackChannel::alp, 1, 1},
    {"color", TrackChannel::color, 3, 3},
    {"crop", TrackChannel::crop, 4, 4},
    {"res", TrackChannel::res, 0, 0},
}};

TrackKey ReadKey(const Value& key, const ChannelFormat& format, std::string_view folder) {
  const std::size_t colon = key.text.find(':');
  if (colon == std::string_view::npos) key.Fail("a key is seconds:value");
  const double time = Value{key.place, key.name, key.text.substr(0, colon)}.NonNegative();
  const Value value{key.place, key.name, key.text.substr(colon + 1)};
  // A res key holds a path and no numbers, so it leaves before the counts are looked at.
  if (format.channel == TrackChannel::res) return {.time = time, .res = ResolveRes(folder, value)};
  std::vector<double> numbers = format.fewest_numbers == format.most_numbers
                                    ? value.Numbers({format.most_numbers})
                                    : value.Numbers({format.fewest_numbers, format.most_numbers});
  // A number left out repeats the first, so one scale serves both axes; the next line pads with
  // zeros to the four that a TrackKey takes.
  numbers.resize(format.most_numbers, numbers.front());
  numbers.resize(4);
  return {time, numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::vector<TrackKey> ReadKeys(const Value& list, const ChannelFormat& format, std::string_view folder) {
  std::vector<TrackKey> keys;
  for (const std::string_view key : Split(list.text)) {
    keys.push_back(ReadKey({list.place, list.name, key}, format, folder));
  }
  if (keys.empty()) list.Fail("a track needs keys");
  // Equal times pass: 0, 1, 1 is in order, while 0, 2, 1 fails.
  if (!std::ranges::is_sorted(keys, {}, &TrackKey::time)) list.Fail("the keys must be in order of time");
  return keys;
}

void AllowOnly(const Element& element, std::initializer_list<std::string_view> names) {
  for (const Element::Attribute& attribute : element.attributes) {
    if (std::ranges::find(names, attribute.name) == names.end()) {
      element.ValueOf(attribute).Fail(fmt::format("<{}> has no such attribute", element.tag));
    }
  }
}

// The length comes as a value of its own, because ReadOwnClip may take it from `loop` instead of
// `length`. A fraction in `frames` is cut off: 12.9 gives 12.
Clip ClipOf(const std::optional<Value>& name, const Value& length, const Element& element) {
  Clip clip{.length = length.NonNegative()};
  if (name) clip.name = name->text;
  if (const std::optional<Value> frames = element.Find("frames")) {
    clip.frames = static_cast<int>(frames->NonNegative());
  }
  return clip;
}

}  // namespace

void ReadTracks(const Element& track, std::vector<Track>& out) {
  Track common;
  if (const auto clip = track.Find("clip")) common.clip = clip->text;
  if (const auto tag = track.Find("tag")) common.tag = tag->text;
  if (const auto ease = track.Find("ease")) {
    // The result is cast straight to Curve, so these words must keep the order of its enumerators.
    common.ease = static_cast<Curve>(ease->OneOf({"linear", "in", "out", "both"}));
  }
  for (const Element::Attribute& attribute : track.attributes) {
    // These hold for the whole element and are in `common` already; taken as channels, they would
    // fail as unknown.
    if (attribute.name == "clip" || attribute.name == "tag" || attribute.name == "ease") continue;
    const Value keys = track.ValueOf(attribute);
    const auto* const format = std::ranges::find(kChannels, attribute.name, &ChannelFormat::name);
    if (format == kChannels.end()) keys.Fail("<track> has no such channel");
    // Every channel starts from a copy of the common part, so an element with move and alp gives
    // two tracks of the same clip, tag and ease. ReadKeys may throw after this, which leaves an
    // unfinished track in `out`.
    out.push_back(common);
    out.back().channel = format->channel;
    out.back().keys = ReadKeys(keys, *format, track.Folder());
  }
}

Clip ReadClip(const Element& element) {
  AllowOnly(element, {"name", "length", "frames", "loop"});
  Clip clip = ClipOf(element.Find("name"), element.Required("length"), element);
  // A flag here, whereas in ReadOwnClip `loop` holds the length.
  if (const auto loop = element.Find("loop")) clip.loop = loop->Flag();
  for (const Element& track : element.children) {
    if (track.tag != "track" || !track.Find("tag"))
      track.place.Fail("a <clip> holds only <track tag=\"...\">");
    ReadTracks(track, clip.tagged_tracks);
  }
  return clip;
}

Cue ReadCue(const Element& cue) {
  AllowOnly(cue, {"from", "to", "text"});
  return {cue.Required("from").NonNegative(), cue.Required("to").NonNegative(),
          std::string(cue.Required("text").text)};
}

// Must name every attribute that ReadOwnClip reads: an element with only an unlisted one would
// count as having no clip.
bool IsOwnClipAttribute(std::string_view name) {
  return name == "clip" || name == "length" || name == "loop" || name == "frames";
}

// Gives nothing when no such attribute is there. A loop of 2 gives a looping clip of length 2, and
// a length of 2 one that plays without looping; a clip name or frames with neither fails for want
// of a length.
std::optional<Clip> ReadOwnClip(const Element& animation) {
  if (std::ranges::none_of(animation.attributes, IsOwnClipAttribute, &Element::Attribute::name)) return {};
  const std::optional<Value> loop = animation.Find("loop");
  if (loop && animation.Find("length")) loop->Fail("this is the loop's length already; leave out length");
  Clip clip = ClipOf(animation.Find("clip"), loop ? *loop : animation.Required("length"), animation);
  clip.loop = loop.has_value();
  return clip;
}

}  // namespace qm
