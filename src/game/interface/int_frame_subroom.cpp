/*
 * Gives each close-up its own copy of the frame, fits it to the picture, and sends an event when
 * the close button is pressed. Show makes the copy, Construct lays out nodes of that copy and so
 * comes after Show, and Hide destroys it. `block_` is one flag for the whole widget, not one for
 * each close-up.
 */
#include "game/interface/int_frame_subroom.h"

#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

constexpr GridLayout kGrid{.corner = {104, 170}, .mid = {2, 2}, .w = {.border = 70}, .h = {.border = 38}};

}  // namespace

void IntFrameSubroom::Init() {
  OnPress("obj_int_frame_subroom_button", [this] {
    // The flag is read at the press, not when the handler is bound. The event names no close-up,
    // so its receiver has to know which one is meant.
    if (!block_) bus.BusSend(Event_FrameSubroom_Click{});
  });
}

void IntFrameSubroom::Show(Name close_up, FrameKind frame) {
  const std::string suffix = Cat("_", close_up);
  const std::string copy = Cat(root(), suffix);
  const bool framed = frame != FrameKind::not_frame;
  scene.DuplicateNode(root(), suffix, /*deep=*/true, close_up);
  SetLive(copy, true);
  // An unframed close-up still gets a copy, at depth 100, with the grid and the button's picture
  // hidden.
  scene.SetScenePropsBatch({{copy, {prop::pos_z = frame == FrameKind::under_frame ? -5 : 100}},
                            {"grd_int_frame_subroom" + suffix, {prop::visible = framed}},
                            {"spr_int_frame_subroom_button" + suffix, {prop::visible = framed}}});
  HoverGlow{"spr_int_frame_subroom_button_focus" + suffix}.Bind(*this, CloseButtonOf(close_up));
}

void IntFrameSubroom::Construct(Name close_up, Size picture, std::optional<Point> button) {
  const Size size = GetParamsForGrid(kGrid, picture);
  FrameGridSet(scene, root(), kGrid, size, Cat("_", close_up));
  // By default the button sits at the grid's top right corner, measured from its centre: a size of
  // 800 by 600 gives (400, -300).
  const Point corner = button.value_or(Point{size.w / 2, -size.h / 2});
  scene.SetSceneProps(Cat("pnt_int_frame_subroom_rgt_top_", close_up),
                      {prop::pos_x = corner.x, prop::pos_y = corner.y});
}

void IntFrameSubroom::Hide(Name close_up) { scene.DestroySceneNode(Cat(root(), "_", close_up)); }

}  // namespace qm
