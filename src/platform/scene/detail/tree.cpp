#include "platform/scene/detail/tree.h"

#include <algorithm>
#include <utility>

#include "platform/base/diagnostics.h"

namespace qm::detail {

Tree::Tree(Diagnostics& diagnostics) : diagnostics_(diagnostics) {
  origin_ = CreateRoot(SceneOrigin, {});
  CreateRoot(AppRoot, SceneOrigin);
  level_root_ = CreateRoot(LevelRoot, AppRoot);
  CreateRoot(LevelContentRoot, LevelRoot);
  CreateRoot(HudRoot, AppRoot);
  CreateRoot(HudWidgetHub, HudRoot);
  CreateRoot(FlightLayer, AppRoot);
  CreateRoot(DevHighlightNode, SceneOrigin);
}

NodePtr Tree::CreateRoot(Name name, Name parent) {
  Node& node = Create(name, NodeKind::obj);
  if (Node* above = Find(parent)) Attach(node, *above);
  return node.shared_from_this();
}

Node& Tree::Create(Name name, NodeKind kind) {
  if (Node* old = Find(name)) Destroy(*old);
  const auto node =
      std::make_shared<Node>(name.empty() ? "#" + std::to_string(++made_up_names_) : std::string(name), kind);
  nodes_.emplace(node->name, node);
  return *node;
}

void Tree::Destroy(Node& node) {
  Detach(node);
  Retire(node);
}

void Tree::Retire(Node& node) {
  for (Node* child : std::exchange(node.children, {})) Retire(*child);
  node.sorted_children.clear();
  node.parent = nullptr;
  node.destroyed = true;
  if (!IsMadeUp(node.name)) retired_names_.insert(node.name);
  destroyed_.push_back(node.shared_from_this());
  nodes_.erase(node.name);
  InvalidateAmbientNodes();
}

void Tree::Attach(Node& node, Node& parent) {
  if (parent.IsWithin(node)) return diagnostics_.ContentFault("node put under itself", node.name);
  Detach(node);
  node.parent = &parent;
  parent.children.push_back(&node);
  OnChildrenChanged(parent);
}

void Tree::Detach(Node& node) {
  Node* parent = std::exchange(node.parent, nullptr);
  if (!parent) return;
  std::erase(parent->children, &node);
  OnChildrenChanged(*parent);
}

void Tree::OnChildrenChanged(Node& parent) {
  parent.sorted_children.clear();
  InvalidateAmbientNodes();
  CountChange();
  Node* animation = &parent;
  while (animation && !animation->playback) animation = animation->parent;
  if (animation) animation->playback->bindings.reset();
}

void Tree::OnWritten(Node& node, const Written& written) {
  // Besides the node's place, a hit test never looks at its look, its clock, its crop, or what a press does
  // once it has landed.
  if (written.AnyBut(prop::pos_x, prop::pos_y, prop::scale_x, prop::scale_y, prop::ang, prop::drawoff_x,
                     prop::drawoff_y, prop::fit_w, prop::fit_h, prop::alp, prop::color_r, prop::color_g,
                     prop::color_b, prop::blendmode, prop::bake, prop::clear_bake, prop::croprect_init,
                     prop::croprect_x, prop::croprect_y, prop::croprect_w, prop::croprect_h, prop::realdrag,
                     prop::candrag, prop::canzoom, prop::time, prop::infinite, prop::playing, prop::frame,
                     prop::animfunc, prop::endtrig, prop::fontcolor_r, prop::fontcolor_g, prop::fontcolor_b,
                     prop::outline_alpha, prop::outline_color_r, prop::outline_color_g, prop::outline_color_b,
                     prop::maxlength, prop::trg_enter)) {
    CountChange();
  } else if (written.Any(prop::pos_x, prop::pos_y, prop::scale_x, prop::scale_y, prop::ang, prop::drawoff_x,
                         prop::drawoff_y, prop::fit_w, prop::fit_h)) {
    CountMove(node);
  }
  if (written.Any(prop::pos_z) && node.parent) node.parent->sorted_children.clear();
  if (written.Any(prop::visible, prop::active)) InvalidateAmbientNodes();
}

Node* Tree::Find(Name name) const {
  const auto found = nodes_.find(name);
  return found == nodes_.end() ? nullptr : found->second.get();
}

Node* Tree::Expect(Name name) const {
  Node* node = Find(name);
  if (!node && !name.empty() && !IsMadeUp(name) && !retired_names_.contains(name)) {
    diagnostics_.ContentFault("missing node", name);
  }
  return node;
}

bool Tree::IsShown(const Node& node) const {
  return node.props.visible && (node.parent ? IsShown(*node.parent) : &node == origin_.get());
}

const std::vector<Tree::Ambient>& Tree::AmbientNodes() {
  if (std::exchange(ambient_is_stale_, false)) {
    ambient_.clear();
    CollectAmbient(*origin_, true);
  }
  return ambient_;
}

void Tree::CollectAmbient(Node& node, bool parent_active) {
  if (!node.props.visible) return;
  const bool active = parent_active && node.props.active;
  if (node.playback || node.emitter || std::ranges::any_of(node.tweens, &Tween::loop)) {
    ambient_.push_back({&node, active});
  }
  for (Node* child : node.children) CollectAmbient(*child, active);
}

}  // namespace qm::detail
