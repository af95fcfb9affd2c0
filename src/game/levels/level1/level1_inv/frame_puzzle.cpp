/*
 * Runs a puzzle of four picture tiles that a press turns by a quarter until all stand upright. The
 * turns are kept in the "win_frame" record as four numbers from 0 to 3. Opening the frame draws
 * the tiles from them; a press plays the turn, then saves the new number. Both can lead to
 * WinOrUpdateHint(), which moves the hint to a tile still turned or performs the win step.
 */
#include "game/levels/level1/level1_inv/frame_puzzle.h"

#include <array>

#include "game/rules/item_views.h"

namespace qm {
namespace {

constexpr int kTiles = 4;
constexpr double kQuarterTurn = -1.57;
constexpr double kTurnSeconds = 0.3;
constexpr std::array<Point, kTiles> kTilePlaces{{{-195, -195}, {195, -195}, {195, 195}, {-195, 195}}};

std::string Picture(int tile) { return Cat("spr_emptyframeplus_square_", tile + 1); }

}  // namespace

FramePuzzle::FramePuzzle(ComplexItem& frame, ItemStep& win) : Module(frame.level), win_(win) {
  OnPress(frame.inv_obj, [this] { OpenFrame(); });
  for (int tile = 0; tile < kTiles; ++tile) {
    const std::string area = Cat("obj_emptyframeplus_sqare_", tile + 1, "_clk");
    OnPress(area, [this, tile] { ItemClick(tile); });
    HoverCursor(area, CURSOR_HAND);
  }
}

// With nothing saved the tiles need 2, 1, 1 and 3 presses, as each press adds one modulo 4.
std::vector<int> FramePuzzle::State() const {
  return Entry("win_frame").fields.Ints("state", 0, 3, kTiles).value_or(std::vector{2, 3, 3, 1});
}

void FramePuzzle::OpenFrame() {
  const std::vector<int> state = State();
  Entry("win_frame").fields.Set("state", state);
  if (!item_views().ShowDeployInv("inv_emptyframeplus")) return;
  if (!IsEventDone("use_photofragment33") || IsEventDone("win_frame")) return;
  for (int tile = 0; tile < kTiles; ++tile) {
    for (const std::string& node : {Picture(tile), Picture(tile) + "_shadow"}) {
      scene.SetSceneProps(node, {prop::ang = state[tile] * kQuarterTurn});
    }
  }
  WinOrUpdateHint();
}

void FramePuzzle::ItemClick(int tile) {
  using namespace steps;
  const double from = State()[tile] * kQuarterTurn;
  const std::vector<Keyframe> turn{{0, kEaseBoth, from}, {kTurnSeconds, kEaseBoth, from + kQuarterTurn}};
  RunLocked(*this,
            {Sfx("aud_clk_chip2"), Meanwhile(Tween(Picture(tile) + "_shadow", Channel::ang, turn)),
             Tween(Picture(tile), Channel::ang, turn)},
            [this, tile] {
              std::vector<int> state = State();
              // From 3 the turn ends on a full circle, so going back to 0 keeps the look.
              state[tile] = (state[tile] + 1) % 4;
              Entry("win_frame").fields.Set("state", state);
              WinOrUpdateHint();
            });
}

// The search runs from the last tile, so at first the hint lies on the fourth. Called on opening
// too, it performs a win whose last turn was saved but whose step was not yet done.
void FramePuzzle::WinOrUpdateHint() {
  const std::vector<int> state = State();
  for (int tile = kTiles - 1; tile >= 0; --tile) {
    if (state[tile] == 0) continue;
    scene.SetSceneProps("obj_emptyframeplus_hnt",
                        {prop::pos_x = kTilePlaces[tile].x, prop::pos_y = kTilePlaces[tile].y});
    return;
  }
  win_.Perform();
}

}  // namespace qm
