// The base of every piece of the HUD. A widget is a class in game/interface/ and a scene in
// assets/interface/<module>/; it lives, with its subscriptions, until its level is replaced.
// Its Init runs with the scene mounted and the root attached under the widget hub, on its layer.
#pragma once

#include "game/shared/module.h"

namespace qm {

class Widget : public Module {
 public:
  Widget(Level& level, Name module) : Module(level), root_(module) {}

  // The name of its root node.
  Name root() const { return root_; }

  // Runs after Init and whenever the layout changes.
  virtual void WideScreenUpdate() {}

 protected:
  // How much further out each edge of the screen lies: 171 in the wide layout, else 0.
  double WideOffset() const;
  // Gives the node the x of the present layout.
  void PlaceForLayout(Name node, double narrow_x, double wide_x) const;

  // Wakes the node and runs the tween; it takes input once that has ended.
  void ShowBody(Name node, Channel channel, std::vector<Keyframe> keys, Callback end = {}) const;
  // Takes the node's input and runs the tween; it is parked once that has ended.
  void HideBody(Name node, Channel channel, std::vector<Keyframe> keys, Callback end = {}) const;
  // Sets the text at the first of the sizes at which it is no higher than `height`: a long one is set
  // smaller to fit its box. It keeps the last size if none fits.
  void SetFittingText(Name node, std::string_view text_id, double height,
                      std::initializer_list<double> sizes) const;

 private:
  Name root_;
};

}  // namespace qm
