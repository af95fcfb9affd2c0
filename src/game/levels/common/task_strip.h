// A strip of task pictures in a search's own panel, as in Vuviv's shop, the survivalists' tent and the bear's
// search: the pictures still waiting stand packed from the first slot, only the first few are in view, and
// only a task whose picture is in view can be found. Each find closes the strip up behind it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/tween.h"

namespace qm {

class TaskStrip {
 public:
  struct Layout {
    double first_x;  // The first slot's x on the strip.
    double pitch;    // From one slot to the next.
    int in_view;     // How many slots are in view.
    double slide_seconds;
    Curve slide_curve = kLinear;
    // Out of view a picture is hidden; false where the panel crops the strip itself.
    bool hides_out_of_view = true;
  };
  // A waiting task: its picture on the strip and the object that finds it.
  struct Waiting {
    std::string picture;
    std::string object;
  };

  TaskStrip(Scene& scene, const Layout& layout) : scene_(scene), layout_(layout) {}

  // Slots count from 0.
  double SlotX(int slot) const { return layout_.first_x + layout_.pitch * slot; }
  bool InView(int slot) const { return slot < layout_.in_view; }

  // At once: each picture on its slot, in the order given, and input only for the tasks in view. A slide
  // that was cut short comes to rest here.
  void Pack(const std::vector<Waiting>& waiting) const;
  // Each picture that stands behind a gap slides up to its slot, shown if it comes into view; `arrived` runs
  // when they are all there, at once if none moves. Input is left as it is.
  void Slide(const std::vector<Waiting>& waiting, Callback arrived = {}) const;

 private:
  Scene& scene_;
  Layout layout_;
};

}  // namespace qm
