/*
 * Runs a small search inside a close-up, with a badge that shows progress as text. Show attaches
 * the badge to the close-up and takes over the search; each find goes through MiniHoTaskFind,
 * which adds the item to the task entry's "found" list. That list is the one source for the count,
 * the hint and the win, so they are worked out afresh from it. CheckWin ends the search, either
 * directly or through the reward dialog, and both ways hide the badge, run the room action and
 * call the event's handler.
 */
#include "game/interface/int_button_mini_ho.h"

#include <algorithm>

#include "game/interface/int_dialog_ho.h"
#include "game/interface/room_actions.h"
#include "game/rules/find_effect.h"
#include "game/rules/hints.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kBadge = "obj_int_button_mini_ho";
constexpr double MOVE_ANIM_TIME = 0.3;
constexpr double kFindSeconds = 0.5;
constexpr double kDialogLockSeconds = 0.7;
constexpr double kLayerInCloseUp = 150;
constexpr Point kCornerInset{30, 40};

}  // namespace

void IntButtonMiniHo::Init() { scene.ClearNodeParent(root()); }

void IntButtonMiniHo::Show(Search search) {
  search_ = std::move(search);
  const std::string close_up = "zz_" + search_.ho_name;
  const Size size = scene.DrawSize(close_up);
  // Positions count from the close-up's centre, with y growing downwards. For an 800 by 600
  // close-up the default is x = 30 - 400 = -370 and y = 300 - 40 = 260.
  const Point position =
      search_.pos.value_or(Point{kCornerInset.x - size.w / 2, size.h / 2 - kCornerInset.y});
  scene.SetNodeParent(root(), close_up);
  scene.SetScenePropsBatch(
      {{root(), {prop::pos_z = kLayerInCloseUp}},
       {kBadge, {prop::pos_x = position.x, prop::pos_y = position.y}},
       {"spr_int_button_mini_ho_picture", {prop::res = scene.Props(search_.picture).res}}});
  // Finds outlast a visit in the task's entry, so objects found earlier are taken out of the scene
  // again.
  for (const std::string& object : Found(search_.task)) scene.DestroySceneNode(object);
  Refresh();
  Fade(kBadge, 0, 1, MOVE_ANIM_TIME, {}, kEaseOut);
  CheckWin();
}

void IntButtonMiniHo::Hide() {
  Fade(
      kBadge, 1, 0, MOVE_ANIM_TIME, [this] { scene.ClearNodeParent(root()); }, kEaseOut);
}

void IntButtonMiniHo::MiniHoTaskFind(Name item, Name picture_loc) {
  Lock(true);
  PlaySfx("common/audio/aud_hide_sfx");
  std::vector<std::string> found = Found(search_.task);
  found.emplace_back(item);
  Entry(search_.task).fields.Set("found", std::move(found));
  Refresh();
  // The lock is held while the effect plays. If this find wins, CheckWin's own path releases it,
  // at once or after the dialog's delay.
  PlayFindEffect(*this, item, kFindSeconds, [this] {
    if (!CheckWin()) Lock(false);
  });
  scene.DestroySceneNode(picture_loc);
}

void IntButtonMiniHo::UpdateLocation(Name task, Name picture_loc) {
  for (const std::string& object : Found(task)) {
    // Only the last character counts: "key_3" with the mark "loc" removes "loc_3".
    if (!object.empty()) scene.DestroySceneNode(Cat(picture_loc, "_", object.substr(object.size() - 1)));
  }
}

std::vector<std::string> IntButtonMiniHo::Found(Name task) const {
  return Entry(task).fields.Texts("found").value_or(std::vector<std::string>());
}

void IntButtonMiniHo::Refresh() {
  const int found = static_cast<int>(Found(search_.task).size());
  scene.SetSceneProps("txt_int_button_mini_ho_count", {prop::text = Cat(found, "/", search_.item_count)});
  RefreshHint();
}

void IntButtonMiniHo::RefreshHint() {
  const std::vector<std::string> found = Found(search_.task);
  // The hint goes to the first object in hint order that is not found yet. Once all are found the
  // record keeps its last value.
  const auto next = std::ranges::find_if(
      search_.obj_array, [&](const std::string& object) { return std::ranges::count(found, object) == 0; });
  if (next == search_.obj_array.end()) return;
  HintRecord& record = hints().hint[search_.task];
  (GetObjectPrefix(search_.task) == "get" ? record.get_obj : record.use_place) = *next;
}

bool IntButtonMiniHo::CheckWin() {
  // The event's done flag keeps a win from being handled twice. Show also comes here, so a list
  // that is already full wins without another find.
  if (std::ssize(Found(search_.task)) < search_.item_count || IsEventDone(search_.task)) return false;
  SetEventDone(search_.task);
  if (search_.noDialog) {
    Lock(false);
    Hide();
    RunRoomAction();
    CallEventHandler(search_.task, room().GetCurrent());
  } else {
    DialogHo_Show();
  }
  return true;
}

void IntButtonMiniHo::DialogHo_Show() {
  if (IntDialogHo* dialog = interface().Find(InterfaceWidget_DialogHo))
    dialog->Show("zz_" + search_.ho_name, [this] { DialogHo_Hide(); });
  PlaySfx("aud_win_miniho");
  DelayFunc(kDialogLockSeconds, [this] { Lock(false); });
}

void IntButtonMiniHo::DialogHo_Hide() {
  Hide();
  CallEventHandler(search_.task, room().GetCurrent());
  RunRoomAction();
}

void IntButtonMiniHo::RunRoomAction() {
  if (const Callback action = FindRoomAction(*this, search_.task)) action();
}

}  // namespace qm
