// What hidden-object scenes and mini-games share: each is written once and serves both its chapter and the
// replays, so it makes its node names with Node() and never spells one out.
#pragma once

#include <memory>

#include "game/shared/catalog.h"
#include "game/shared/place.h"

namespace qm {

enum class Variant { kStory, kReplay };

class ReplayablePlace : public Place {
 protected:
  // `prefix` is "ho_" or "mg_".
  ReplayablePlace(Level& level, Variant variant, Name prefix, Name base);

  // "inplane", or "inplane_scr" in a replay.
  const std::string& id() const { return id_; }
  bool IsReplay() const { return variant_ == Variant::kReplay; }
  // Node("spr", "part_", 3) is "spr_<id>_part_3".
  template <class... Parts>
  std::string Node(Name kind, const Parts&... rest) const {
    return Cat(kind, "_", id_, "_", rest...);
  }
  std::string win_event() const { return "win_" + id_; }
  ProgressEntry& entry() const { return Entry(win_event()); }
  void SetInput(Name node, bool input) const;

  // A replay has no menu button, so its gate to the story's `room` is the one way to leave it unfinished.
  void LeadExitToMysteryRoom(Name room) const;

 private:
  Variant variant_;
  std::string id_;
};

using MakeReplayablePlace = std::unique_ptr<Place> (*)(Level&, Variant);

// Enters this chapter's place in the catalog, and its replay, whose record it returns.
PlaceInfo& AddWithReplay(Catalog& catalog, LevelId chapter, Name prefix, Name base, MakeReplayablePlace make);

}  // namespace qm
