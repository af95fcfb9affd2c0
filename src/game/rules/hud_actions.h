// What the HUD's buttons do.
#pragma once

#include "game/shared/place.h"

namespace qm {

class HudActions : public Module {
 public:
  using Module::Module;

  void ButtonGuide_Click();
  void ButtonInfo_Click();
  // Gives the info button the rules of the puzzle on screen.
  void ButtonInfo_Show();
  void ButtonLock_Click();
  void ButtonMap_Click();
  void ButtonMenu_Click();
  void ButtonReset_Click();
  void ButtonSkip_Click(bool skip_ready);

 private:
  std::string RulesTextId() const;
  std::string PuzzleEvent() const;
  void TellPuzzle(void (Place::*of_place)(Name), const std::function<void(Name)>& of_item);
};

}  // namespace qm
