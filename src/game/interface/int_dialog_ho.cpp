/*
 * Presents the reward of a finished search and waits for a press on its button, its exit or its
 * focus area. Show borrows the node "spr_<name>_win", puts it in the holder and opens the frame;
 * MouseDown closes it again. The closing press goes either to the callback given to Show or,
 * without one, out as a bus message with the search's name.
 */
#include "game/interface/int_dialog_ho.h"

#include <utility>

#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_dialog_ho_impl";
constexpr Name kFrame = "obj_int_dialog_ho_root";
constexpr Name kHolder = "obj_int_dialog_ho";
constexpr Name kTrumpets[] = {"anm_int_dialog_ho_trumpet_1", "anm_int_dialog_ho_trumpet_2"};
constexpr double SHOW_ANIM_TIME = 0.6;

}  // namespace

void IntDialogHo::Init() {
  HoverGlow{.focus = "spr_int_dialog_ho_button_focus", .in = kLinear, .out = kLinear}.Bind(
      *this, "obj_int_dialog_ho_button");
  HoverGlow{.cursor = CURSOR_DOWN}.Bind(*this, "obj_int_dialog_ho_exit");
  HoverGlow{.cursor = CURSOR_GET}.Bind(*this, "obj_int_dialog_ho_focus");
  for (const Name area : {"_button", "_exit", "_focus"}) OnPress(Cat(kHolder, area), [this] { MouseDown(); });
}

void IntDialogHo::Show(Name ho_name, Callback on_press) {
  ho_name_ = ho_name;
  on_press_ = std::move(on_press);
  // The reward of an earlier search is left in the holder when the dialog closes, so it is taken
  // out here.
  for (const std::string& earlier : scene.GetNodeFamily(kHolder).children) scene.ClearNodeParent(earlier);
  const std::string reward = Cat("spr_", GetObjectName(ho_name), "_win");
  scene.SetNodeParent(reward, kHolder);
  // In the dish's middle, wherever the scene keeps the picture.
  scene.SetSceneProps(reward, {prop::active = true, prop::visible = true, prop::input = false,
                               prop::pos_x = 0, prop::pos_y = 0});
  SetLive(kBody, true);
  // A remark made before the last find belongs to the search, not to its reward.
  interface().BBTHide();
  interface().AddIntToList(root());
  PlaySfx("common/audio/aud_ho_win");

  // The trumpets wait on their first frame until the frame has reached full size.
  for (const Name trumpet : kTrumpets) scene.SetSceneProps(trumpet, {prop::frame = 0, prop::playing = false});
  // The body stays transparent for the first 0.3 seconds while the frame is already growing, then
  // fades in over the other 0.3.
  scene.TweenProperty(kBody, Channel::alp,
                      {{0, kEaseOut, 0}, {SHOW_ANIM_TIME / 2, kEaseOut, 0}, {SHOW_ANIM_TIME, kEaseOut, 1}});
  scene.TweenProperty(kFrame, Channel::scale_xy, {{0, kEaseOut, 0, 0}, {SHOW_ANIM_TIME, kEaseOut, 1, 1}},
                      [this] {
                        for (const Name trumpet : kTrumpets)
                          scene.SetSceneProps(trumpet, {prop::playing = true});
                      });
}

void IntDialogHo::MouseDown() {
  interface().RemoveIntFromList();
  PlaySfx("common/audio/aud_get_inv_sfx");
  scene.TweenProperty(kFrame, Channel::scale_xy, {{0, kEaseIn, 1, 1}, {SHOW_ANIM_TIME, kEaseIn, 0, 0}});
  // The fade is over at 0.3 seconds, but the last key holds it at zero until 0.6, when the frame
  // has finished shrinking.
  HideBody(kBody, Channel::alp,
           {{0, kEaseIn, 1}, {SHOW_ANIM_TIME / 2, kEaseIn, 0}, {SHOW_ANIM_TIME, kEaseIn, 0}});
  // The callback is taken out before it runs, so it serves one press and may itself show the
  // dialog again with a new one. It runs as the closing animation starts, not after it.
  if (const Callback on_press = std::exchange(on_press_, nullptr)) return on_press();
  bus.BusSend(Event_DialogHo_Hide{std::exchange(ho_name_, {})});
}

}  // namespace qm
