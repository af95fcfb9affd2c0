/*
 * Runs a puzzle in two stages: loose parts are dropped into place, and then pieces on two sides
 * are swapped into order. A press or drop reads tower_, plays its animation through RunLocked and
 * changes tower_ only in the closing callback, which calls Commit. Commit redraws the nodes from
 * tower_ and then either wins or saves, so tower_ decides what is on screen and an animation only
 * has to end where the redraw will put things. Restore redraws without the win check, since Load
 * never gives back a solved tower.
 */
#include "game/levels/level1/rm_mastershouse/aquarium_puzzle.h"

#include <cmath>

namespace qm {
namespace {

using namespace steps;

constexpr Name kView = "obj_aquarium_mmg";
// The fallen tiers in the tank. The house is seen near by only once it can be mended.
constexpr Name kOpener = "gzz_aquarium_gotommg";
constexpr Name kLooseParts = "obj_aquarium_mmg_broken_parts";
constexpr Name kArrow = "spr_aquarium_mmg_arrow";
const Names kMineralPieces{"get_mineral13", "get_mineral23", "get_mineral33"};

// The slots of each side, from the top.
constexpr Point aquarium_coord[AquariumTower::kSides][AquariumTower::kPieces]{
    {{-51, -206}, {-74, -175}, {-64, -139}, {-59, -91}, {-59, -34}},
    {{-44, -207}, {-60, -178}, {-48, -139}, {-48, -92}, {-46, -34}}};
constexpr double kDropTolerance = 50;
constexpr Point kSeatingOffset{5, -5};
constexpr double kSeatingSeconds = 0.4;
constexpr double kMoveSeconds = 0.3;
constexpr double kFlashSeconds = 0.4;

std::string LoosePart(int part) { return Cat("spr_aquarium_mmg_broken_", part); }
std::string PlacedPart(int part) { return Cat("spr_aquarium_mmg_full_", part); }
std::string Side(int side) { return Cat("obj_aquarium_mmg_back_", side); }
std::string Piece(int side, int piece) { return Cat("spr_aquarium_mmg_", side, "_", piece); }
std::string Highlight(int side, int piece) { return Piece(side, piece) + "_add"; }

// Sides, pieces and slots count from 1 and the table from 0, hence both subtractions. In a fresh
// tower side 1 holds 4, 5, 2, 1, 3, so piece 5 is in slot 2 and stands at (-74, -175). The piece
// must be one the side holds: GetIndex gives 0 for others, which would read before the table.
Point PlaceOf(const AquariumTower& tower, int side, int piece) {
  return aquarium_coord[side - 1][tower.GetIndex(side, piece) - 1];
}

Step Slide(Name node, Point from, Point to, double seconds, Curve curve = kLinear) {
  return Tween(node, Channel::pos_xy, {{0, kLinear, from.x, from.y}, {seconds, curve, to.x, to.y}});
}

// From `alp` up to full, and out.
Step Flash(Name node, double alp) {
  // Starting at 0 it rises for 0.2 seconds and falls for 0.2; starting at 1 it holds for the first
  // half and only then fades.
  return Tween(node, Channel::alp,
               {{0, kLinear, alp}, {kFlashSeconds / 2, kLinear, 1}, {kFlashSeconds, kLinear, 0}});
}

}  // namespace

AquariumPuzzle::AquariumPuzzle(StoryRoom& room, Spot& aquarium)
    : RoomPuzzle(room, aquarium, "aquarium", "use_mineral33") {
  BindPieces();
  DescribeMineral(room, aquarium);
  DescribeWin();
}

void AquariumPuzzle::BindPieces() {
  OnPress(kArrow, [this] { ClkArrow(); });
  HoverCursor(kArrow, CURSOR_HAND);
  for (int part = 1; part <= AquariumTower::kParts; ++part) {
    const std::string loose = LoosePart(part);
    // The callbacks outlive this pass of the loop, so they capture the name and number by value.
    scene.SetSceneProps(
        loose, {prop::drag = true,
                prop::event_startdrag = [this, loose] { scene.SetSceneProps(loose, {prop::pos_z = 5}); },
                prop::event_dragdrop = [this, part] { AquariumDropPart(part); }});
    HoverCursor(loose, CURSOR_HAND);
  }
  // Only the side that is shown takes input.
  for (int side = 1; side <= AquariumTower::kSides; ++side) {
    for (int piece = 1; piece <= AquariumTower::kPieces; ++piece) {
      // Only the piece is captured; AquariumClick takes the side from tower_ at the time of the
      // press.
      OnPress(Piece(side, piece), [this, piece] { AquariumClick(piece); });
      HoverCursor(Piece(side, piece), CURSOR_HAND);
    }
  }
}

void AquariumPuzzle::DescribeMineral(StoryRoom& room, const Spot& aquarium) {
  // Play grows the view from nothing, and Zz sets the same full scale outright along with its
  // input. The opener stops taking input there, as the view is now open.
  room.Use("use_mineral33", aquarium)
      .On(kOpener)
      .Needs(kMineralPieces)
      .GateNeeds(kMineralPieces)
      .Play(Zoom(kView, 0, 1, kMoveSeconds), Sfx("aud_use_mineral33_mastershouse"),
            FadeIn(kLooseParts, kMoveSeconds))
      .Loc(Show("spr_mastershouse_aquarium_part"))
      .Zz(Set(kView, {prop::input = true, prop::scale_x = 1, prop::scale_y = 1}), InputOff(kOpener),
          Reveal(kLooseParts))
      .Then(Begin())
      .Refusal("bbt_aquarium_gotommg", "aud_clk_chip_glass");
}

void AquariumPuzzle::DescribeWin() {
  // The view closes with the opening zoom run backwards, from 1 to 0. The winning movie's node is
  // shown before the starting one is hidden, so the turtle does not blink out between them.
  win_show = {Show("spr_aquarium_house"),      Hide(kOpener),
              Zoom(kView, 1, 0, kMoveSeconds), Sfx("aud_win_aquarium"),
              Show("vid_aquarium_turtle_win"), Hide("vid_aquarium_turtle_start"),
              Movie("vid_aquarium_turtle_win")};
  // The locket made live here is the picture that get_dororuslocket takes in the room's own
  // description.
  win.HintAt(kView)
      .Loc(Show("spr_mastershouse_aquarium_turtle"),
           Delete("spr_mastershouse_aquarium_tiers", "spr_mastershouse_aquarium_turtle_start"))
      .Zz(Delete(kView, kOpener, "obj_aquarium_clk_turtle", "vid_aquarium_turtle_xx",
                 "vid_aquarium_turtle_win", "vid_aquarium_turtle_start"),
          Set("spr_aquarium_dororuslocket", {prop::input = true, prop::active = true, prop::visible = true}),
          Set("vid_aquarium_turtle_after", {prop::playing = true, prop::alp = 1}),
          Show("spr_aquarium_house"));
}

void AquariumPuzzle::AquariumDropPart(int part) {
  const std::string loose = LoosePart(part);
  // The target is the placed picture's own position, which can be read even while its alp is 0, so
  // no second table of slots has to be kept in step with the scene.
  const NodeProps& placed = scene.Props(PlacedPart(part));
  const Point slot{placed.pos_x, placed.pos_y};
  const Point miss = scene.PointerFieldPos() - scene.GetNodePosition(PlacedPart(part));
  // Done before the miss can return, so that a part dropped anywhere leaves the depth it was
  // raised to for the drag.
  scene.SetSceneProps(loose, {prop::pos_z = 0});
  // Each axis is tested alone and the limit itself misses: 49 off in both x and y still counts,
  // but 50 in either does not.
  if (std::abs(miss.x) >= kDropTolerance || std::abs(miss.y) >= kDropTolerance) return;

  // The slide starts beside the slot, wherever in the tolerance the part was let go. It ends
  // exactly on the slot, where Commit hides the loose part and shows the placed one.
  RunLocked(*this,
            {Sfx("aud_ins_mineral"), Slide(loose, slot + kSeatingOffset, slot, kSeatingSeconds, kEaseBoth)},
            [this, part] {
              tower_.PlacePart(part);
              Commit();
            });
}

void AquariumPuzzle::ClkArrow() {
  // The steps are built while side() is still the side going out. Flip waits for the end, and
  // Commit then moves the input to the new side.
  RunLocked(*this,
            {Sfx("aud_clk_arrow"), Meanwhile(FadeOut(Side(tower_.side()), kMoveSeconds)),
             FadeIn(Side(tower_.OtherSide()), kMoveSeconds)},
            [this] {
              tower_.Flip();
              Commit();
            });
}

void AquariumPuzzle::AquariumClick(int piece) {
  const int side = tower_.side();
  const int selected = tower_.Selected(side);
  // With nothing selected the press selects, on the selected piece it clears the selection, and on
  // another piece it swaps the two.
  if (selected != 0 && selected != piece) return AquariumSwitch(piece);

  const bool selecting = selected == 0;
  const Step fade = (selecting ? FadeIn : FadeOut)(Highlight(side, piece), kMoveSeconds);
  RunLocked(*this, {Sfx("aud_clk_chip_glass"), Set(Piece(side, piece), {prop::pos_z = 1}), fade},
            [this, piece, selecting] {
              tower_.Select(selecting ? piece : 0);
              Commit();
            });
}

void AquariumPuzzle::AquariumSwitch(int piece) {
  const int side = tower_.side();
  const int selected = tower_.Selected(side);
  // Both places are read before the swap, because PlaceOf follows the current order. On a fresh
  // side 1 with 4 selected and 5 pressed, 5 goes from (-74, -175) to (-51, -206) and 4 the other
  // way, leaving 5, 4, 2, 1, 3.
  const Point from = PlaceOf(tower_, side, piece);
  const Point to = PlaceOf(tower_, side, selected);
  const Steps swap{Sfx("aud_clk_chip_glass"),
                   Meanwhile(Flash(Highlight(side, selected), 1)),
                   Flash(Highlight(side, piece), 0),
                   Set(Piece(side, piece), {prop::pos_z = 2}),
                   Sfx("aud_chip_glass_replace"),
                   Meanwhile(Slide(Piece(side, selected), to, from, kMoveSeconds)),
                   Slide(Piece(side, piece), from, to, kMoveSeconds)};
  RunLocked(*this, swap, [this, piece] {
    tower_.SwapSelectedWith(piece);
    Commit();
  });
}

void AquariumPuzzle::Reset() {
  tower_.Reset();
  Commit();
}

void AquariumPuzzle::Commit() {
  AquariumSetState();
  // A solved tower is never written to the save; Load would turn it into a fresh one.
  tower_.IsSolved() ? Win() : tower_.Save(Saved());
}

void AquariumPuzzle::Restore(const Fields& saved) {
  tower_ = AquariumTower::Load(saved);
  AquariumSetState();
}

void AquariumPuzzle::AquariumSetState() {
  for (int part = 1; part <= AquariumTower::kParts; ++part) {
    SetLive(LoosePart(part), !tower_.HasPart(part));
    scene.SetSceneProps(PlacedPart(part), {prop::alp = tower_.HasPart(part) ? 1 : 0});
  }
  // Until the last part is in, neither the arrow nor the pieces take input, so the order cannot
  // change in the first stage.
  const bool swapping = tower_.HasAllParts();
  scene.SetSceneProps(kArrow, {prop::input = swapping});
  for (int side = 1; side <= AquariumTower::kSides; ++side) {
    const bool shown = side == tower_.side();
    scene.SetSceneProps(Side(side), {prop::alp = shown ? 1 : 0, prop::input = shown && swapping});
    for (int piece = 1; piece <= AquariumTower::kPieces; ++piece) {
      const Point place = PlaceOf(tower_, side, piece);
      // The same 1 or 0 serves as the piece's depth and as its highlight's alp.
      const int selected = piece == tower_.Selected(side) ? 1 : 0;
      scene.SetSceneProps(Piece(side, piece),
                          {prop::pos_x = place.x, prop::pos_y = place.y, prop::pos_z = selected});
      scene.SetSceneProps(Highlight(side, piece), {prop::alp = selected});
    }
  }
}

}  // namespace qm
