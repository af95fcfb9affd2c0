// Reads what a scene file says of animations: clips, tracks and subtitle cues. All throw ContentError.
#pragma once

#include <optional>
#include <vector>

#include "platform/assets/scene_expander.h"
#include "platform/scene/description.h"

namespace qm {

// A <track> gives one Track for each of its channels.
void ReadTracks(const Element& track, std::vector<Track>& out);
Clip ReadClip(const Element& clip);
Cue ReadCue(const Element& cue);

// The single clip that an <anim> or a <video> may declare in its own attributes.
bool IsOwnClipAttribute(std::string_view name);
std::optional<Clip> ReadOwnClip(const Element& animation);

}  // namespace qm
