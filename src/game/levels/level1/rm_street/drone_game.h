// Shooting the drone down: the sight sweeps over it, and three presses at the right moment win.
#pragma once

#include "game/levels/common/room_puzzle.h"

namespace qm {

class DroneGame : public RoomPuzzle {
 public:
  // It is played in the room itself, which runs the hooks of `street`.
  DroneGame(StoryRoom& room, Spot& street);

  void Dron_StartRuner();

  void Skip() override;
  // Wastes a shot; the hits stay.
  void Reset() override;

 private:
  void Restore(const Fields& saved) override;
  void ShowSolved() override;

  void Dron_Click();
  bool Dron_CheckArea() const;
  // The shot that hits, and the one that misses.
  void Dron_Update();
  void ResetShot();
  // The same shot for a hit and a miss, but only a hit bursts on the drone.
  void Shoot(bool hit, Name sound, Callback end);
  void SetHits(int hits);

  int hits_ = 0;
};

}  // namespace qm
