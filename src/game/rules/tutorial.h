// The tips that explain each thing as the player first meets it. Pages are numbered from 1.
#pragma once

#include "game/shared/messages.h"
#include "game/shared/module.h"

namespace qm {

class Tutorial : public Module {
 public:
  using Module::Module;

  void TutorialSetParams();
  // Whether the game mode, the answers so far and the pages seen let this page show.
  bool WouldShow(int page) const;
  void TutorialShow(int page);
  void Tutorial_Click(TutorialButton button);
  void TutorialSetShown(int page);
  bool TutorialIsShown(int page) const;

  // A tip opened the self-hiding inventory bar, and closes it again.
  bool save_autohide = false;
};

}  // namespace qm
