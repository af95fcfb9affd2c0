/*
 * Lets the player drag eleven fruits into two crates, one for each kind, from the top of the heap
 * down. FruitHeap decides what may be taken; this code gives it the layers, and ShowHeap redraws
 * everything from it after a restore, a miss or a landing. Each landing is saved until the last
 * one wins.
 */
#include "game/levels/level1/rm_lillyshouse/greenhouse_puzzle.h"

#include "game/rules/remarks.h"

namespace qm {
namespace {

using namespace steps;

constexpr std::size_t kApples = 5;
constexpr std::size_t kFruits = 11;
constexpr double kLandingSeconds = 0.3;
constexpr double kBuriedBrightness = 0.6;

int Kind(std::size_t fruit) { return fruit < kApples ? 1 : 2; }

// Numbers start at 1 within each kind: fruit 6 is the second of kind 2, since 6 - 5 + 1 = 2,
// giving "greenhouse_fruit_2_2".
std::string Id(std::size_t fruit) {
  const std::size_t of_its_kind = fruit < kApples ? fruit : fruit - kApples;
  return Cat("greenhouse_fruit_", Kind(fruit), "_", static_cast<int>(of_its_kind) + 1);
}
std::string Holder(std::size_t fruit) { return "obj_" + Id(fruit); }
std::string Picture(std::size_t fruit) { return "spr_" + Id(fruit); }
std::string Shadow(std::size_t fruit) { return Picture(fruit) + "_sh"; }
std::string InCrate(std::size_t fruit) { return Picture(fruit) + "_use"; }

// The layers come from the holders' pos_z, so rearranging the heap in the scene also changes the
// order in which it is taken down.
std::vector<int> LayersOf(const Scene& scene) {
  std::vector<int> layers;
  for (std::size_t fruit = 0; fruit < kFruits; ++fruit)
    layers.push_back(static_cast<int>(scene.Props(Holder(fruit)).pos_z));
  return layers;
}

}  // namespace

GreenhousePuzzle::GreenhousePuzzle(StoryRoom& room, Spot& greenhouse)
    : RoomPuzzle(room, greenhouse, "greenhouse", "use_crate"), heap_(LayersOf(scene)) {
  for (std::size_t fruit = 0; fruit < kFruits; ++fruit) {
    HoverCursor(Picture(fruit), CURSOR_GET);
    scene.SetSceneProps(Picture(fruit),
                        {prop::drag = true, prop::event_startdrag = [this, fruit] { GetObj(fruit); },
                         prop::event_dragdrop = [this, fruit] { DropObj(fruit); }});
  }
  win.HintAt("obj_greenhouse_fruit")
      .Zz([this] { ShowSolved(); }, Enable("spr_greenhouse_fruit"), Delete("obj_greenhouse_mmgobj"));
}

void GreenhousePuzzle::Skip() { Win(); }

void GreenhousePuzzle::Restore(const Fields& saved) {
  // With nothing usable saved, Resume gets an empty list, whose size does not fit, and starts
  // afresh.
  heap_.Resume(saved.Ints("state", 0, 1).value_or(std::vector<int>()));
  ShowHeap();
}

void GreenhousePuzzle::ShowSolved() {
  for (std::size_t fruit = 0; fruit < kFruits; ++fruit) scene.SetSceneProps(InCrate(fruit), {prop::alp = 1});
}

void GreenhousePuzzle::ShowHeap() {
  // Until the crates stand ready, no fruit is lit as the one to take: the heap waits, as the dashed crates
  // do.
  const bool crates = IsEventDone("use_crate");
  // A fruit is drawn either in the heap or in its crate, so the two alphas add up to 1. Moving the
  // picture under its holder also returns one that was dropped in the wrong place.
  for (std::size_t fruit = 0; fruit < kFruits; ++fruit) {
    const double in_heap = heap_.IsSorted(fruit) ? 0 : 1;
    RunSteps(*this,
             {MoveUnder(Picture(fruit), Holder(fruit)),
              Set(Picture(fruit), {prop::alp = in_heap, prop::input = heap_.CanTake(fruit)}),
              Brightness(Picture(fruit), crates && heap_.CanTake(fruit) ? 1 : kBuriedBrightness),
              Set(Shadow(fruit), {prop::alp = in_heap}), Set(InCrate(fruit), {prop::alp = 1 - in_heap})});
  }
}

void GreenhousePuzzle::GetObj(std::size_t fruit) {
  RunSteps(*this, {Sfx("common/audio/aud_get"), MoveUnder(Picture(fruit), "obj_greenhouse_fruit_attach"),
                   Hide(Shadow(fruit))});
}

void GreenhousePuzzle::DropObj(std::size_t fruit) {
  // The crate tested is the one for this fruit's kind; the other counts as a miss, which is
  // reported and puts the fruit back.
  if (!scene.DropHitTest(Picture(fruit), Cat("obj_greenhouse_use_fruit_", Kind(fruit)))) {
    remarks().WrongApply();
    return ShowHeap();
  }
  RunLocked(
      *this,
      {Sfx("aud_put_fruits_lillyshouse"), Hide(Picture(fruit)), FadeIn(InCrate(fruit), kLandingSeconds)},
      [this, fruit] {
        // Sorting comes before ShowHeap, so that a newly uncovered layer takes input at once.
        heap_.Sort(fruit);
        ShowHeap();
        heap_.IsSolved() ? Win() : Saved().Set("state", heap_.Sorted());
      });
}

}  // namespace qm
