// The rooms that show what the player has earned. They are visited from the extras, or from a running
// chapter.
#pragma once

#include <memory>

#include "game/shared/interface/frame_grid.h"
#include "game/shared/place.h"

namespace qm {

class RewardRoom : public Place {
 public:
  using Place::Place;

  // A room's own steps call these too.
  void Init() override;
  void PreOpen() override;
  void Close() override;
  // Back to where the player came from.
  void GoBack() final;

 protected:
  bool InChapter() const;
  // Binds "obj_<id>", whose glow is "spr_<id>_focus".
  void BindButton(Name id, Callback press) const;
  // The nearest centre at which a popup of this size stays inside the right and the bottom edge.
  Point KeepOnScreen(Point centre, Size size) const;
  // The room's popup, "obj_<room>_window".
  void ShowPopup(Point centre) const;
  void InfoHide() const;

 private:
  std::string Popup() const;
};

std::unique_ptr<Place> MakeAchievementsRoom(Level& level);
std::unique_ptr<Place> MakeCollectiblesRoom(Level& level);
std::unique_ptr<Place> MakePiecesRoom(Level& level);

}  // namespace qm
