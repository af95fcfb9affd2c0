// The turtle's house on screen: a view that zooms in over the tank, with stones to drag and tiers to swap.
#pragma once

#include "game/levels/common/room_puzzle.h"
#include "game/levels/level1/rm_mastershouse/aquarium_tower.h"

namespace qm {

class AquariumPuzzle : public RoomPuzzle {
 public:
  // Also describes the use of the starstones, which starts it.
  AquariumPuzzle(StoryRoom& room, Spot& aquarium);

  void Reset() override;

 private:
  void Restore(const Fields& saved) override;
  // A skip leaves the pieces as they are: the tank shows the finished house.
  void ShowSolved() override {}

  void DescribeMineral(StoryRoom& room, const Spot& aquarium);
  void DescribeWin();
  void BindPieces();

  void AquariumDropPart(int part);
  void ClkArrow();
  void AquariumClick(int piece);
  void AquariumSwitch(int piece);
  // Shows the tower as it now is, and then saves it or wins.
  void Commit();
  void AquariumSetState();

  AquariumTower tower_;
};

}  // namespace qm
