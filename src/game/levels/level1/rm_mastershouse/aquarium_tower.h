// The rules of the turtle's house: three stones go into its dome, and then the five glass tiers on each
// side of its tower are swapped until they read 5 to 1 from the top. Everything is numbered from 1.
#pragma once

#include <array>

namespace qm {

class Fields;

class AquariumTower {
 public:
  static constexpr int kParts = 3;
  static constexpr int kSides = 2;
  static constexpr int kPieces = 5;

  // A fresh tower unless the fields hold a sound one that is still to be solved.
  static AquariumTower Load(const Fields& saved);
  void Save(Fields& saved) const;

  bool HasPart(int part) const { return use_parts_.at(part - 1) != 0; }
  bool HasAllParts() const;
  void PlacePart(int part) { use_parts_.at(part - 1) = 1; }

  // The side that is shown. Selecting and swapping act on it, and each side keeps its own selection.
  int side() const { return side_; }
  int OtherSide() const { return kSides + 1 - side_; }
  void Flip() { side_ = OtherSide(); }

  // 0 for none.
  int Selected(int side) const { return first_.at(side - 1); }
  void Select(int piece) { first_.at(side_ - 1) = piece; }
  void SwapSelectedWith(int piece);

  // The slot that holds a piece, from the top.
  int GetIndex(int side, int piece) const;
  bool IsSolved() const;
  // Back to the start, except that placed stones stay.
  void Reset();

  friend bool operator==(const AquariumTower&, const AquariumTower&) = default;

 private:
  using Order = std::array<int, kPieces>;
  static constexpr Order kWin{5, 4, 3, 2, 1};

  std::array<int, kParts> use_parts_{};
  int side_ = 1;
  std::array<Order, kSides> orders_{{{4, 5, 2, 1, 3}, {3, 4, 5, 1, 2}}};
  std::array<int, kSides> first_{};
};

}  // namespace qm
