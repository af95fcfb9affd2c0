// The scenes and mini-games that can be replayed, in the order in which the mystery room offers them.
#pragma once

#include <string_view>

namespace qm {

// Base names only: the replay chapter's table wraps them, so "mill" yields the room "ho_mill" and
// the progress names "opn_mill" and "win_mill", each followed by the replay suffix. The last four
// must match the names under which the bonus chapter's searches are registered.
inline constexpr std::string_view kReplayScenes[] = {"botanicshop",
                                                     "inkiosk",
                                                     "inplane",
                                                     "story",
                                                     "insorting",
                                                     "intruck",
                                                     "truck",
                                                     "instoragecloset",
                                                     "mill",
                                                     "stones",
                                                     "hairdryeradjustmentext",
                                                     "intentext",
                                                     "inthetownhallext",
                                                     "sleepingbearext"};
// These become rooms with the prefix "mg_" and get a "win_" progress name but no "opn_" one,
// unlike the scenes.
inline constexpr std::string_view kReplayMiniGames[] = {
    "climbdown",     "escape",         "makingshininglampbase",
    "behindglass",   "controlpanel",   "engraving",
    "oldclock",      "socketandplug",  "finale",
    "amongrocksext", "openingsafeext", "stepsext",
    "tracingext"};

}  // namespace qm
