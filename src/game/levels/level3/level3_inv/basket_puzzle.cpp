#include "game/levels/level3/level3_inv/basket_puzzle.h"

#include <algorithm>

#include "game/rules/item_views.h"
#include "game/rules/mini_games.h"

namespace qm {
namespace {

using namespace steps;
using basket::kSize;

constexpr Name kPuzzle = "fishermanbasket";
constexpr Name kWin = "win_fishermanbasket";
constexpr Name kBoard = "spr_fishermanbasket_mmg_back";
constexpr Name kWayOut = "obj_fishermanbasket_mmg_win";
constexpr double kTurnSeconds = 0.5;
constexpr double kFallSeconds = 0.3;

std::string Ball(int ball) { return Cat("spr_fishermanbasket_mmg_ball_", ball); }

// The board after so many quarter turns to the right from the start: its walls, and where its cells lie.
basket::Board Turned(int quarter) {
  basket::Board board = basket::Start();
  while (board.quarter != quarter) basket::TurnBoard(board, basket::Turn::right);
  return board;
}

// A saved box that holds each ball once, and whose walls stand as its quarter turn puts them.
std::optional<basket::Board> Read(const Fields& saved) {
  const Fields* state = saved.Record("state");
  if (!state) return std::nullopt;
  const auto quarter = state->Int("ang", 1, 4);
  const auto rows = state->Grid("array", basket::kWall, basket::kBalls, kSize, kSize);
  if (!quarter || !rows) return std::nullopt;
  basket::Board board = Turned(*quarter);
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      const int cell = (*rows)[i][j];
      if ((cell == basket::kWall) != (board.box[i][j] == basket::kWall)) return std::nullopt;
      board.box[i][j] = cell;
    }
  }
  if (!basket::IsSound(board.box)) return std::nullopt;
  return board;
}

}  // namespace

BasketPuzzle::BasketPuzzle(ComplexItem& basket, ItemStep& win)
    : Module(basket.level), basket_(basket), win_(win) {
  OnPress(basket.inv_obj, [this] { Open(); });
  for (const auto& [side, turn] :
       {std::pair{"left", basket::Turn::left}, std::pair{"right", basket::Turn::right}}) {
    const std::string arrow = Cat("spr_fishermanbasket_arrow_", side);
    OnPress(arrow, [this, turn = turn] { TurnBox(turn); });
    HoverLight(*this, arrow, arrow + "_focus");
  }
  Show();
  for (const Name place : {Name(kInstant), Name(basket.inv_obj)}) {
    AddSubscriber(
        kWin, [this] { Load(); }, place);
  }
}

void BasketPuzzle::Open() {
  if (!Read(Entry(kWin).fields)) {
    board_ = basket::Start();
    Save();
  }
  if (!item_views().ShowDeployInv(basket_.inv_obj)) return;
  if (IsEventDone("use_fishamulet") && !IsEventDone(kWin)) mini_games().MiniGameShow(kPuzzle);
}

void BasketPuzzle::Load() {
  if (IsEventDone(kWin)) return;
  const std::optional<basket::Board> saved = Read(Entry(kWin).fields);
  board_ = saved.value_or(basket::Start());
  // A box saved before the places of its cells were kept is written again in full.
  if (saved) Save();
  Show();
}

void BasketPuzzle::Show() {
  scene.SetSceneProps(kBoard, {prop::ang = basket::kAngles[board_.quarter - 1]});
  for (int ball = 1; ball <= basket::kBalls; ++ball) {
    const basket::Cell cell = *basket::Find(board_.box, ball);
    const basket::Centre& at = board_.centres[cell.row][cell.column];
    scene.SetSceneProps(Ball(ball), {prop::pos_x = at.x, prop::pos_y = at.y});
  }
}

void BasketPuzzle::TurnBox(basket::Turn turn) {
  const basket::Swing swing = basket::TurnBoard(board_, turn);
  const std::vector<basket::Fall> falls = basket::Drop(board_.box);

  Steps play{Sfx("aud_clk_arrow"),
             Tween(kBoard, Channel::ang, {{0, kEaseIn, swing.from}, {kTurnSeconds, kEaseIn, swing.to}})};
  for (std::size_t k = 0; k < falls.size(); ++k) {
    const basket::Fall& fall = falls[k];
    const basket::Centre& from = board_.centres[fall.from.row][fall.from.column];
    const basket::Centre& to = board_.centres[fall.to.row][fall.to.column];
    // Each ball is heard as it lands; they all start together and land together.
    const Step move = Sequence({Tween(Ball(fall.ball), Channel::pos_xy,
                                      {{0, kLinear, from.x, from.y}, {kFallSeconds, kLinear, to.x, to.y}}),
                                Sfx("aud_ball_hit")});
    play.push_back(k + 1 < falls.size() ? Meanwhile(move) : move);
  }

  RunLocked(*this, play, [this] {
    if (scene.NodesOverlap(Ball(basket::kKeyBall), kWayOut)) {
      win_.Perform();
    } else {
      Save();
    }
  });
}

void BasketPuzzle::Save() {
  Fields state;
  state.Set("ang", board_.quarter);
  Fields::Rows rows;
  for (const auto& line : board_.box) rows.emplace_back(line.begin(), line.end());
  state.Set("array", rows);
  // Where each cell now lies on the board follows from the turn, and is read from it; it is kept for the
  // record's sake.
  Fields::RecordRows coord;
  for (const auto& line : board_.centres) {
    std::vector<FieldsRecord>& row = coord.emplace_back();
    for (const basket::Centre& centre : line) {
      Fields point;
      point.Set("x", centre.x);
      point.Set("y", centre.y);
      row.emplace_back(std::move(point));
    }
  }
  state.Set("coord", std::move(coord));
  Entry(kWin).fields.Set("state", state);
}

void BasketPuzzle::Skip() {
  if (!IsEventDone(kWin)) win_.Perform();
}

void BasketPuzzle::Reset() {
  if (IsEventDone(kWin)) return;
  board_ = basket::Start();
  Show();
  Save();
}

}  // namespace qm
