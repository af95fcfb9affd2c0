// The factory's engraving bench: the runner cuts the template's pattern into the plate, point by point.
#include <cmath>

#include "game/levels/common/steps.h"
#include "game/levels/level2/mg_engraving/engraving_path.h"
#include "game/levels/level2/puzzles.h"

namespace qm {
namespace {

using namespace steps;
namespace path = engraving;

constexpr double kSlideSeconds = 0.3;
constexpr double kTileLength = 186;
constexpr double kLineThickness = 0.3;
constexpr double kCellSize = 30;
constexpr double kLightSeconds = 1.8;
constexpr double kWinFadeSeconds = 0.3;
constexpr double kWinHoldSeconds = 0.3;

class Engraving : public MiniGameScene {
 public:
  Engraving(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "engraving",
                       .room = "mineralfactory",
                       .next_room = "rm_mineralfactory",
                       .win_cue = "common/audio/aud_tention2_mus"}) {}

  void Skip(Name /*event*/) override {
    PlaceRunner(path::kPathLength);
    Finish();
  }

 private:
  void BindHandlers() override;
  void Restore(const Fields& saved) override;

  std::string Cell(int point) const { return Node("obj", "cell_", point); }
  Point At(int place) const { return path::PositionOf(path::PathPoint(place)); }

  void Press(int point);
  void PlaceRunner(int place);
  void Engrave(Point from, Point to);
  void Finish();

  const std::string cells_ = Node("obj", "cells");
  const std::string runner_ = Node("spr", "runner");
  int next_ = path::kFirstNext;  // The place of the point that the runner goes to next.
  int lines_ = 0;                // Lines are numbered from 1 and never again, so that no name comes back.
};

void Engraving::BindHandlers() {
  // The pulse is laid over the light's own opacity.
  scene.TweenProperty(Node("spr", "light"), Channel::alp,
                      {{0, kLinear, 1}, {kLightSeconds / 2, kLinear, 0.5}, {kLightSeconds, kLinear, 1}}, {},
                      {.loop = true, .offset = true});
  for (int point = 1; point <= path::kPoints; ++point) {
    const Point at = path::PositionOf(point);
    scene.CreateSceneNode(Cell(point), NodeKind::obj);
    scene.SetNodeParent(Cell(point), cells_);
    scene.SetSceneProps(Cell(point), {prop::pos_x = at.x, prop::pos_y = at.y, prop::inputrect_init = true,
                                      prop::inputrect_x = -kCellSize / 2, prop::inputrect_y = -kCellSize / 2,
                                      prop::inputrect_w = kCellSize, prop::inputrect_h = kCellSize});
    OnPress(Cell(point), [this, point] { Press(point); });
    HoverCursor(Cell(point), CURSOR_HAND);
  }
  // Only a developer's shortcut: a press on it wins.
  OnPress(Node("obj", "clk"), [this] {
    scene.DestroySceneNode(Node("obj", "clk"));
    Finish();
  });
}

// The engraving comes back stroke by stroke up to the runner, also where the player cut a stretch in one.
void Engraving::Restore(const Fields& saved) {
  for (const std::string& child : scene.GetNodeFamily(cells_).children) {
    if (Contains(child, "line")) scene.DestroySceneNode(child);
  }
  next_ = saved.Int("state", path::kFirstNext, path::kPathLength).value_or(path::kFirstNext);
  Saved().Set("state", next_);
  for (int place = path::kFirstNext; place < next_; ++place) Engrave(At(place - 1), At(place));
  PlaceRunner(next_ - 1);
}

void Engraving::Press(int point) {
  PlaySfx("common/audio/level2/aud_clk_chip_metal");
  const std::optional<int> next = path::Advance(next_, point);
  if (!next) return Reset(win_event());
  const Point from = At(next_ - 1);
  const Point to = path::PositionOf(point);
  next_ = *next;
  RunLocked(
      *this,
      {Sfx("common/audio/level2/aud_chip_slide"),
       Tween(runner_, Channel::pos_xy, {{0, kLinear, from.x, from.y}, {kSlideSeconds, kLinear, to.x, to.y}})},
      [this, from, to] {
        Engrave(from, to);
        if (next_ == path::kDone) return Finish();
        Saved().Set("state", next_);
      });
}

void Engraving::PlaceRunner(int place) {
  const Point at = At(place);
  scene.SetSceneProps(runner_, {prop::pos_x = at.x, prop::pos_y = at.y});
}

void Engraving::Engrave(Point from, Point to) {
  const std::string line = Node("spr", "line", ++lines_);
  const Point along = to - from;
  scene.CreateSceneNode(line, NodeKind::spr);
  scene.SetNodeParent(line, cells_);
  scene.SetSceneProps(
      line, {prop::res = "assets/levels/level2/mg_engraving/layers/tile", prop::pos_x = (from.x + to.x) / 2,
             prop::pos_y = (from.y + to.y) / 2, prop::ang = std::atan2(-along.y, along.x),
             prop::scale_x = std::hypot(along.x, along.y) / kTileLength, prop::scale_y = kLineThickness,
             prop::input = false, prop::blendmode = 2});
}

void Engraving::Finish() {
  const std::string finished = Node("spr", "example_win");
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_finish_engraving"), FadeIn(finished, kWinFadeSeconds),
             Wait(kWinHoldSeconds)},
            [this] { Win(); });
}

}  // namespace

std::unique_ptr<Place> MakeEngraving(Level& level, Variant variant) {
  return std::make_unique<Engraving>(level, variant);
}

void WriteEngravingStart(Fields& saved) { saved.Set("state", engraving::kFirstNext); }

}  // namespace qm
