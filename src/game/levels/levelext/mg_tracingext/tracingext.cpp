// The crystal's trail under the ice of the main street: the token slides along the trail's links from the
// bottom right towards the top left, and every node that it crosses closes behind it. The story's win leaves
// the untuned detector to pick up.
#include <algorithm>
#include <cmath>

#include "game/levels/common/steps.h"
#include "game/levels/levelext/mg_tracingext/trail_maze.h"
#include "game/levels/levelext/puzzles.h"
#include "game/rules/hints.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kDetector = "inv_untuneddetectorext";
constexpr Name kTakeDetector = "get_untuneddetectorext";
// Past the end of the closing clip: the closed look.
constexpr double kClosedFrame = 9999;
// The slide keeps 0.006 s to a unit of the distance that it covers.
constexpr double kSecondsPerUnit = 0.006;

class TracingExt : public MiniGameScene {
 public:
  TracingExt(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "tracingext",
                       .room = "mainstreetext",
                       .next_room = "rm_mainstreetext",
                       .win_cue = "common/audio/aud_danger_moment3_mus"}) {}

  // The token is set down on the last node at once; the closed nodes stay as they were.
  void Skip(Name /*event*/) override {
    maze_.JumpToGoal();
    Saved().Set("state", maze_.token());
    PlaceToken();
    HideArrows();
    Win();
  }

 private:
  void BindHandlers() override;
  void InitStoryRole() override;
  void Restore(const Fields& saved) override;
  void ShowWon() override;

  std::string Arrow(int direction) const { return Node("obj", "arrows_", direction); }
  std::string Closing(int node) const { return Node("anm", "way_", node, "_open"); }
  std::string DetectorPicture() const { return Node("spr", std::string(kDetector).substr(4)); }
  static bool HasLinks(int node);

  void PlaceToken();
  void HideArrows();
  void ShowArrows();
  void Slide(TrailMaze::Direction direction);
  void TakeDetector();

  TrailMaze maze_;
};

bool TracingExt::HasLinks(int node) {
  return std::ranges::any_of(TrailMaze::kDirections, [node](auto direction) {
    return TrailMaze::Linked(node, direction).has_value();
  });
}

void TracingExt::BindHandlers() {
  for (int node = 1; node <= TrailMaze::kNodes; ++node)
    scene.SetSceneProps(Node("obj", "way_", node),
                        {prop::pos_x = TrailMaze::X(node), prop::pos_y = TrailMaze::Y(node)});
  for (const TrailMaze::Direction direction : TrailMaze::kDirections) {
    const std::string light = Node("spr", "arrow_", static_cast<int>(direction), "_light");
    OnPress(Arrow(direction), [this, direction] { Slide(direction); });
    // The arrow lights in every mode: it is the only sign of which way the token can go.
    OnHover(
        Arrow(direction),
        [this, light] {
          SelectPointerImage(CURSOR_HAND);
          scene.SetSceneProps(light, {prop::alp = 1});
        },
        [this, light] {
          SelectPointerImage(CURSOR_DEFAULT);
          scene.SetSceneProps(light, {prop::alp = 0});
        });
  }
}

void TracingExt::InitStoryRole() {
  OnPress(DetectorPicture(), [this] { TakeDetector(); });
  hints().hint[std::string(kTakeDetector)] = {
      .type = HintType::get, .room = name(), .get_obj = DetectorPicture()};
  const auto when = [this](Name event, Name place, const Steps& steps) {
    AddSubscriber(
        event, [this, steps] { RunSteps(*this, steps); }, place);
  };
  when(kTakeDetector, kInstant,
       {Give(kDetector, DetectorPicture()), IfExists(kDetector, {Set(kDetector, {prop::drag = false})})});
  when(kTakeDetector, name(), {DeleteIfExists(Node("gfx", std::string(kDetector).substr(4)))});
}

void TracingExt::Restore(const Fields& saved) {
  maze_ = TrailMaze::FromSaved(saved).value_or(TrailMaze());
  maze_.Save(Saved());
  PlaceToken();
  ShowArrows();
  for (int node = 1; node <= TrailMaze::kNodes; ++node) {
    if (!HasLinks(node)) continue;
    scene.SetSceneProps(Closing(node),
                        {prop::playing = false, prop::frame = maze_.IsOpen(node) ? 0 : kClosedFrame});
  }
}

// The story's win leaves the detector where the trail ended, and the player takes it on the way out.
void TracingExt::ShowWon() {
  if (IsReplay() || IsEventDone(kTakeDetector)) return;
  RunSteps(*this, {Reveal(DetectorPicture())});
  TakeDetector();
}

void TracingExt::PlaceToken() {
  const double x = TrailMaze::X(maze_.token());
  const double y = TrailMaze::Y(maze_.token());
  for (const std::string& node : {Node("obj", "dero"), Node("obj", "arrows")})
    scene.SetSceneProps(node, {prop::pos_x = x, prop::pos_y = y});
}

void TracingExt::HideArrows() {
  for (const TrailMaze::Direction direction : TrailMaze::kDirections)
    scene.SetSceneProps(Arrow(direction), {prop::alp = 0, prop::input = false});
}

void TracingExt::ShowArrows() {
  HideArrows();
  for (const TrailMaze::Direction direction : TrailMaze::kDirections) {
    if (!maze_.Slide(direction).empty())
      scene.SetSceneProps(Arrow(direction), {prop::alp = 1, prop::input = true});
  }
}

// The nodes close as the token sets off, but the board is written only once the slide has ended, so that a
// game closed meanwhile keeps the board from before the move, whole.
void TracingExt::Slide(TrailMaze::Direction direction) {
  const std::vector<int> entered = maze_.Slide(direction);
  if (entered.empty()) return;
  const double x0 = TrailMaze::X(maze_.token());
  const double y0 = TrailMaze::Y(maze_.token());
  const double x1 = TrailMaze::X(entered.back());
  const double y1 = TrailMaze::Y(entered.back());
  const double seconds = (std::abs(x1 - x0) + std::abs(y1 - y0)) * kSecondsPerUnit;
  Steps slide{Sfx("common/audio/levelext/aud_clk_chip")};
  for (const int node : entered) slide.push_back(Meanwhile(Clip(Closing(node), "rotation_open")));
  slide.insert(slide.end(), {[this] { HideArrows(); }, Sfx("common/audio/level1/aud_clk_knob"),
                             Together(Tween(Node("obj", "arrows"), Channel::pos_xy,
                                            {{0, kLinear, x0, y0},
                                             {seconds / 2, kLinear, (x0 + x1) / 2, (y0 + y1) / 2},
                                             {seconds, kLinear, x1, y1}}),
                                      Tween(Node("obj", "dero"), Channel::pos_xy,
                                            {{0, kLinear, x0, y0},
                                             {seconds / 2, kLinear, (x0 + x1) / 2, (y0 + y1) / 2},
                                             {seconds, kLinear, x1, y1}}))});
  RunLocked(*this, slide, [this, direction] {
    maze_.Move(direction);
    if (maze_.IsWon()) return Win();
    maze_.Save(Saved());
    ShowArrows();
  });
}

void TracingExt::TakeDetector() {
  if (IsEventDone(kTakeDetector)) return;
  PlaySfx("common/audio/aud_get_inv_sfx");
  SetEventDone(kTakeDetector);
  CallEventHandler(kTakeDetector);
}

}  // namespace

std::unique_ptr<Place> MakeTracingExt(Level& level, Variant variant) {
  return std::make_unique<TracingExt>(level, variant);
}

void WriteTracingExtStart(Fields& saved) { TrailMaze().Save(saved); }

}  // namespace qm
