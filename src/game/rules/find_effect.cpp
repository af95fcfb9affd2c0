/*
 * Hangs the object and a particle emitter under one temporary holder node, so that a single alpha
 * tween on the holder fades both together. The tween's end callback removes the holder and then
 * reports to the caller.
 */
#include "game/rules/find_effect.h"

#include "game/shared/interface/widget_types.h"

namespace qm {

void PlayFindEffect(const Module& owner, Name object, double seconds, Callback end) {
  Scene& scene = owner.scene;
  // Measured in the top layer's coordinates while the object still has its old parent. Written
  // back below, it keeps the object at the same spot on screen once it hangs under the holder.
  const Point place = scene.GetNodePosition(object, InterfaceWidget_Top_Name);
  const std::string holder = Cat("obj_collect_", object);
  const std::string sparks = Cat("pfx_collect_", object);
  scene.CreateSceneNode(holder, NodeKind::obj);
  scene.SetSceneProps(holder, {prop::input = false});
  scene.SetNodeParent(holder, InterfaceWidget_Top_Name);
  scene.SetSceneProps(object, {prop::pos_x = place.x, prop::pos_y = place.y});
  scene.SetNodeParent(object, holder);

  const NodeProps& found = scene.Props(object);
  scene.CreateSceneNode(sparks, NodeKind::partsys);
  scene.SetSceneProps(sparks,
                      {prop::res = "assets/interface/resources/effects_ho", prop::pos_x = found.drawoff_x,
                       prop::pos_y = found.drawoff_y, prop::pos_z = 10, prop::blendmode = 2});
  scene.SetNodeParent(sparks, holder);
  scene.SetEmitterMask(sparks, object);

  // The holder carries the end, since a scene's handler may destroy the object first.
  scene.TweenProperty(holder, Channel::alp,
                      {{0, kLinear, 1}, {seconds / 2, kLinear, 1}, {seconds, kLinear, 0}},
                      [&scene, holder, end = std::move(end)] {
                        scene.DestroySceneNode(holder);
                        if (end) end();
                      });
}

}  // namespace qm
