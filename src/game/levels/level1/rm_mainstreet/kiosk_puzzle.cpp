/*
 * Turns drags on the tiles into moves of one cell on a KioskBoard. A press on a tile picks the
 * piece and passes the drag to one shared handle, whose events run KioskDrag and KioskDrop. The
 * board changes first, and the tile follows in a short tween. cur_part_ and stepping_ together
 * tell when the piece is at rest, and KioskCheckWin then either wins or saves.
 */
#include "game/levels/level1/rm_mainstreet/kiosk_puzzle.h"

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

using namespace steps;

constexpr Name kHandle = "obj_kiosk_mmg_drag";
constexpr Point kFirstCell{-110, -150};  // From the centre of the field.
constexpr double KIOSK_DIFF = 75;
constexpr double kLeash = 100;
constexpr double kStepSeconds = 0.1;

std::string Tile(int piece) { return Cat("spr_kiosk_mmg_tile_", piece); }

Point CentreOf(KioskBoard::Cell cell) {
  return kFirstCell + Point{1.0 * cell.column, 1.0 * cell.row} * KIOSK_DIFF;
}

// Rounds to the nearest cell, and a point exactly halfway goes to the lower index: 37.5 from the
// first centre gives 0, 38 gives 1. Points off the board give indexes outside it, for which
// StepTowards finds no step.
KioskBoard::Cell CellAt(Point point) {
  const auto index = [](double from_first) {
    return static_cast<int>(std::ceil(from_first / KIOSK_DIFF - 0.5));
  };
  return {index(point.y - kFirstCell.y), index(point.x - kFirstCell.x)};
}

}  // namespace

KioskPuzzle::KioskPuzzle(StoryRoom& room, Spot& kiosk)
    : RoomPuzzle(room, kiosk, "kiosk", "use_kiosklockpart") {
  for (const int piece : KioskBoard::kPieces) {
    HoverCursor(Tile(piece), CURSOR_HAND);
    OnPress(Tile(piece), [this, piece] { KioskTryStartDrag(piece); });
  }
  scene.SetSceneProps(kHandle,
                      {prop::drag = true, prop::realdrag = true, prop::event_drag = [this] { KioskDrag(); },
                       prop::event_dragdrop = [this] { KioskDrop(); }});

  win_show = {Tween("obj_kiosk_mmg", Channel::scale_xy, {{0, kLinear, 1, 1}, {0.3, kEaseBoth, 0, 0}}),
              Hide("anm_kiosk_light", "anm_kiosk_amulet"),
              Show("anm_kiosk_door_open"),
              Set("anm_kiosk_light_1", {prop::alp = 1, prop::playing = true}),
              Sfx("aud_window_open"),
              Clip("anm_kiosk_door_open", "door_open")};
  win.HintAt("obj_kiosk_mmg")
      .Loc(Enable("gho_mainstreet_inkiosk"), Show("spr_mainstreet_kiosk_open"),
           Delete("spr_mainstreet_kiosk_close"))
      .Zz(Delete("obj_kiosk_mmg", "anm_kiosk_light", "anm_kiosk_amulet"), Show("anm_kiosk_light_1"),
          Pose("anm_kiosk_door_open", 500))
      // The close-up closes itself at once: the heroine says that the lock is beaten and what comes next.
      .Then(Remark("bbt_kiosk_open"));
}

// The board is saved from the first opening on, and a reset saves the start board.
void KioskPuzzle::Restore(const Fields& saved) {
  // Cells may run from 0 to 10, the last and highest number in kPieces. A grid that is missing or
  // breaks the rules is replaced by the start board.
  const auto rows =
      saved.Grid("state", 0, KioskBoard::kPieces.back(), KioskBoard::kRows, KioskBoard::kColumns);
  board_ = (rows ? KioskBoard::FromRows(*rows) : std::nullopt).value_or(KioskBoard());
  KioskSave();
  KioskSetState();
}

void KioskPuzzle::KioskSave() { Saved().Set("state", board_.ToRows()); }

void KioskPuzzle::ShowSolved() {
  // This is a fixed layout, not the one the player won with.
  board_ = KioskBoard::Solved();
  KioskSetState();
}

void KioskPuzzle::KioskSetState() {
  for (const int piece : KioskBoard::kPieces) {
    const Point centre = CentreOf(board_.Anchor(piece));
    scene.SetSceneProps(Tile(piece), {prop::pos_x = centre.x, prop::pos_y = centre.y});
  }
}

void KioskPuzzle::KioskTryStartDrag(int piece) {
  // A piece that is shut in starts no drag. On the start board that is true of the big one, held
  // by 1, 3, 8 and 9.
  if (std::ranges::none_of(KioskBoard::kSteps, [&](auto step) { return board_.CanMove(piece, step); }))
    return;
  cur_part_ = piece;
  PlaySfx("common/audio/level1/aud_clk_chip_wood");
  scene.BeginNodeDrag(kHandle);
}

void KioskPuzzle::KioskDrag() {
  if (cur_part_ == 0) return;
  const Point pointer = scene.PointerFieldPos() - kFieldCentre;
  const std::string tile = Tile(cur_part_);
  const Point from{scene.Props(tile).pos_x, scene.Props(tile).pos_y};
  // The limit holds for each axis: the centre of a neighbouring cell, 75 away, keeps the drag, and
  // one two cells away, at 150, ends it.
  if (std::abs(pointer.x - from.x) > kLeash || std::abs(pointer.y - from.y) > kLeash)
    return scene.EndNodeDrag(kHandle);

  const auto step = board_.StepTowards(cur_part_, CellAt(pointer));
  if (!step || stepping_) return;
  // From here the board is a step ahead of the tile. Drag events during the slide are dropped, not
  // queued, and the next one after it measures from where the tile came to rest.
  board_.Move(cur_part_, *step);
  const Point to = CentreOf(board_.Anchor(cur_part_));
  stepping_ = true;
  RunLocked(
      *this,
      {Tween(tile, Channel::pos_xy, {{0, kLinear, from.x, from.y}, {kStepSeconds, kEaseBoth, to.x, to.y}})},
      [this] {
        stepping_ = false;
        KioskCheckWin();
      });
}

void KioskPuzzle::KioskDrop() {
  cur_part_ = 0;
  PlaySfx("common/audio/level1/aud_wood_impact_soft");
  SetCursor(CURSOR_DEFAULT);
  KioskCheckWin();
}

// Once the piece has both been let go and come to rest, whichever is later.
void KioskPuzzle::KioskCheckWin() {
  if (cur_part_ != 0 || stepping_) return;
  board_.IsSolved() ? Win() : KioskSave();
}

}  // namespace qm
