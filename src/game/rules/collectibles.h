// Puzzle pieces, collectible items and morphing objects. They belong to the profile, not to one game.
#pragma once

#include "game/shared/module.h"

namespace qm {

// The nodes by which a room shows its collectibles, from the room's short name: the collectible item's
// picture, the morphing object in its true form, and that form's picture.
std::string CollectItemSprite(std::string_view short_room);
std::string MorphItemObject(std::string_view short_room);
std::string MorphItemSprite(std::string_view short_room);

class Collectibles : public Module {
 public:
  using Module::Module;

  // Without a sprite there is neither effect nor notifier.
  void GetCollect2(int piece, Name sprite);
  void GetCollectItem(Name event);
  void GetMorphItem(Name event);
  bool IsGetCollect2(int piece) const;
  // Starts the cycle of the morphing object in the current room, if it has one.
  void MorphItemMorphing();

  // After a chapter has loaded: what the profile already holds leaves the rooms.
  void Collectibles2Load();
  void SetCollectEventDone();
  void SetMorphEventDone();

 private:
  // A copy of the object fades amid sparks; the object itself stays, without input, for the caller to remove.
  void PlayEffectHO(Name object, Callback end, double seconds = 0.5);
  void RunMorphCycle(const std::string& short_room);
  void Restore(Name event);
  void RestoreTaken(std::string_view prefix, const TakenObjects& taken);
  std::string CurrentShortName() const;
};

}  // namespace qm
