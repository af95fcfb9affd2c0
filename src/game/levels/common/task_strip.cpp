#include "game/levels/common/task_strip.h"

#include <iterator>
#include <utility>

namespace qm {

void TaskStrip::Pack(const std::vector<Waiting>& waiting) const {
  for (int slot = 0; slot < std::ssize(waiting); ++slot) {
    const Waiting& task = waiting[slot];
    const bool in_view = InView(slot);
    const bool shown = in_view || !layout_.hides_out_of_view;
    scene_.StopTween(task.picture, Channel::pos_x);
    scene_.SetSceneProps(task.picture, {prop::pos_x = SlotX(slot), prop::alp = shown ? 1.0 : 0.0});
    scene_.SetSceneProps(task.object, {prop::input = in_view});
  }
}

void TaskStrip::Slide(const std::vector<Waiting>& waiting, Callback arrived) const {
  std::vector<std::pair<int, double>> moves;  // Slot, and where the picture stands now.
  for (int slot = 0; slot < std::ssize(waiting); ++slot) {
    const double from = scene_.Props(waiting[slot].picture).pos_x;
    // A picture behind a gap stands a slot or more further along than its own.
    if (from - SlotX(slot) >= layout_.pitch / 2) moves.emplace_back(slot, from);
  }
  if (moves.empty()) {
    if (arrived) arrived();
    return;
  }
  for (const auto& [slot, from] : moves) {
    const std::string& picture = waiting[slot].picture;
    if (layout_.hides_out_of_view && InView(slot)) scene_.SetSceneProps(picture, {prop::alp = 1});
    // The slides are of one length: the last one begun ends with the others.
    Callback end = slot == moves.back().first ? std::exchange(arrived, nullptr) : Callback{};
    scene_.TweenProperty(
        picture, Channel::pos_x,
        {{0, layout_.slide_curve, from}, {layout_.slide_seconds, layout_.slide_curve, SlotX(slot)}},
        std::move(end));
  }
}

}  // namespace qm
