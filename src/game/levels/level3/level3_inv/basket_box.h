// The box in the fisherman's basket: walls, four numbered balls and openings in a 6 by 6 array that the
// player turns a quarter at a time; after each turn every ball drops as far as it can. Row 0 is the top of
// the box as it stands on screen, so "down" is always towards row 5.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qm::basket {

inline constexpr int kSize = 6;
inline constexpr int kBalls = 4;
inline constexpr int kWall = -1;
inline constexpr int kFree = 0;
// The ball that has to come out.
inline constexpr int kKeyBall = 4;

// kWall, kFree or a ball's number.
using Box = std::array<std::array<int, kSize>, kSize>;

struct Centre {
  double x = 0;
  double y = 0;
  friend bool operator==(const Centre&, const Centre&) = default;
};
// Where, on the board picture, the cell now standing at each row and column lies.
using Centres = std::array<std::array<Centre, kSize>, kSize>;

enum class Turn { left, right };

// The board's quarter-turn index runs from 1 to 4; these are its angles in radians.
inline constexpr std::array<double, 4> kAngles{0, 1.57, 3.14, 4.71};

struct Board {
  Box box{};
  Centres centres{};
  int quarter = 1;
  friend bool operator==(const Board&, const Board&) = default;
};

struct Cell {
  int row = 0;
  int column = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct Fall {
  int ball = 0;
  Cell from;
  Cell to;
};

// The angle that the board picture turns from and to.
struct Swing {
  double from = 0;
  double to = 0;
};

Board Start();
Centres StartCentres();
// A box that holds each ball once and nothing else than walls, free cells and balls.
bool IsSound(const Box& box);
std::optional<Cell> Find(const Box& box, int ball);

// Turns the array and its centres ("right" counterclockwise on screen, "left" clockwise) and gives the swing
// of the picture.
Swing TurnBoard(Board& board, Turn turn);
// Lets every ball drop, lowest first, and gives those that moved.
std::vector<Fall> Drop(Box& box);

}  // namespace qm::basket
