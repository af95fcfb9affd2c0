/*
 * Gives a place its two identities, story and replay, from one prefix and base name. The variant
 * settles the id, from which the node names and the win event are built, and AddWithReplay enters
 * both variants with the same factory.
 */
#include "game/levels/common/replayable_place.h"

#include "game/rules/gates.h"
#include "game/shared/common.h"

namespace qm {
namespace {

std::string IdOf(Name base, Variant variant) {
  return Cat(base, variant == Variant::kReplay ? kReplaySuffix : "");
}

}  // namespace

// The id is worked out twice because the base class needs it before id_ has been built.
ReplayablePlace::ReplayablePlace(Level& level, Variant variant, Name prefix, Name base)
    : Place(level, Cat(prefix, IdOf(base, variant))), variant_(variant), id_(IdOf(base, variant)) {}

void ReplayablePlace::SetInput(Name node, bool input) const {
  scene.SetSceneProps(node, {prop::input = input});
}

void ReplayablePlace::LeadExitToMysteryRoom(Name room) const {
  const std::string exit = Node("grm", room);
  OnPress(exit, [this] { common().LevelSwitch(MenuEntry::mysteryroom); });
  scene.SetSceneProps(exit,
                      {prop::event_menter = [this, exit] { gates().GateMouseEnter(CURSOR_DOWN, "", exit); }});
}

PlaceInfo& AddWithReplay(Catalog& catalog, LevelId chapter, Name prefix, Name base,
                         MakeReplayablePlace make) {
  const std::string original = Cat(prefix, base);
  const std::string replay = IdOf(base, Variant::kReplay);
  // This comes first, since the replay's record takes its folder from the original's. "ho_" and
  // "inplane" give "ho_inplane" here and "ho_inplane_scr" below.
  catalog.AddPlace(chapter, original, [make](Level& level) { return make(level, Variant::kStory); });
  return catalog.places[Cat(prefix, replay)] = {
             .folder = catalog.places[original].folder,
             .make = [make](Level& level) { return make(level, Variant::kReplay); },
             .rename = std::pair(std::string(base), replay),
             .level = LevelId::levelscr};
}

}  // namespace qm
