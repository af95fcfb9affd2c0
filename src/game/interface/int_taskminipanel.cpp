/*
 * Sizes the frame to its rows, fades the panel in and out, and passes the last find on to the
 * close-up's hooks. Input comes on only when the fade-in ends and goes off before the fade-out
 * starts.
 */
#include "game/interface/int_taskminipanel.h"

#include "game/shared/interface/frame_grid.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_taskminipanel";
constexpr double MOVE_ANIM_TIME = 0.2;
constexpr double kRowHeight = 20;
// The width of a name within the panel's inner border.
constexpr double kRowWidth = 100;
constexpr GridLayout kGrid{
    .corner = {70, 70}, .mid = {1, 1}, .w = {.fixed = 120}, .h = {.border = 35, .min = 400, .max = 600}};

}  // namespace

IntTaskMiniPanel::IntTaskMiniPanel(Level& level, Name module)
    : TaskListWidget(level, module,
                     {.open = {0.745, 0.804, 0.906},
                      .marked = {1, 0.07843, 0.07843},
                      .completed = {0.36863, 0.44706, 0.7451}},
                     kRowWidth) {}

void IntTaskMiniPanel::Show(TaskList tasks, Name close_up, Point position) {
  Begin(std::move(tasks), close_up);
  scene.SetScenePropsBatch(
      {{kBody, {prop::active = true, prop::visible = true}},
       {"obj_int_taskminipanel_slide", {prop::pos_x = position.x, prop::pos_y = position.y}}});
  // Follows Begin, which takes the list whose rows are counted: 5 rows ask for 5 * 20 = 100 before
  // the grid applies its own limits. The width is fixed, so 0 is passed for it.
  FrameGridSet(scene, root(), kGrid, GetParamsForGrid(kGrid, {0, RowCount() * kRowHeight}));
  FadeTo(root(), 1, MOVE_ANIM_TIME, [this] { scene.SetSceneProps(kBody, {prop::input = true}); });
}

void IntTaskMiniPanel::Hide() {
  if (!End()) return;
  scene.SetSceneProps(kBody, {prop::input = false});
  FadeTo(root(), 0, MOVE_ANIM_TIME / 2, [this] { SetLive(kBody, false); });
}

void IntTaskMiniPanel::OnLastFind() {
  // Hooks and callback are both optional; without either, the last find passes quietly.
  const ViewHooks* hooks = subroom().FindHooks(place());
  if (hooks && hooks->MiniHoComplete) hooks->MiniHoComplete();
}

}  // namespace qm
