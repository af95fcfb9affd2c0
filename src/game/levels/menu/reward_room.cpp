/*
 * Runs the reward rooms, which can be entered from the menu or from within a chapter. A non-empty
 * current room marks the second case, and InChapter's test of it decides whether opening unlocks
 * input, whether closing calls on the bonus rooms and the audio, and where the exit button leads.
 */
#include "game/levels/menu/reward_room.h"

#include <algorithm>

#include "game/levels/levels.h"
#include "game/rules/audio.h"
#include "game/rules/bonus_rooms.h"
#include "game/rules/timers.h"
#include "game/shared/common.h"
#include "game/shared/interface/hover_glow.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr double kPopupInSeconds = 0.2;
constexpr double kPopupOutSeconds = 0.03;

}  // namespace

void AddRewardRooms(Catalog& catalog) {
  catalog.AddPlace(LevelId::menu, "rm_achievements", MakeAchievementsRoom);
  catalog.AddPlace(LevelId::menu, "rm_collectibles", MakeCollectiblesRoom);
  catalog.AddPlace(LevelId::menu, "rm_collectibles2", MakePiecesRoom);
}

void RewardRoom::Init() {
  BindButton(Cat(GetObjectName(name()), "_btn_exit"), [this] { GoBack(); });
}

void RewardRoom::PreOpen() {
  // The map locks input as it sends the player here.
  if (InChapter()) Lock(false);
}

void RewardRoom::Close() {
  // Released before the early return, so the hold ends on the way back to the menu too.
  timers().HoldTimer(false);
  if (!InChapter()) return;
  bonus_rooms().ExitBonusRm();
  audio().PlayMusEnv();
}

void RewardRoom::GoBack() {
  PlaySfx("common/audio/aud_click_menu");
  GotoRoom(InChapter() ? common().GetCurrentRoom() : "rm_extra");
}

bool RewardRoom::InChapter() const { return !common().GetCurrentRoom().empty(); }

void RewardRoom::BindButton(Name id, Callback press) const {
  OnPress(Cat("obj_", id), std::move(press));
  HoverGlow{.focus = Cat("spr_", id, "_focus"), .in = kLinear, .out = kLinear}.Bind(*this, Cat("obj_", id));
}

// Limits the centre only towards the right and bottom, so that half the popup still fits there.
// The layout is taken as centred on the field: with a field 1000 wide and a layout of 1200, the
// right edge is 1100, and a popup 200 wide is centred at 1000 at most.
Point RewardRoom::KeepOnScreen(Point centre, Size size) const {
  const double right = (kFieldWidth + host.display.LayoutWidth()) / 2;
  return {std::min(centre.x, right - size.w / 2), std::min(centre.y, kFieldHeight - size.h / 2)};
}

void RewardRoom::ShowPopup(Point centre) const {
  SelectPointerImage(CURSOR_LOUPE);
  scene.SetSceneProps(Popup(), {prop::pos_x = centre.x, prop::pos_y = centre.y});
  FadeTo(Popup(), 1, kPopupInSeconds);
}

void RewardRoom::InfoHide() const {
  SelectPointerImage(CURSOR_DEFAULT);
  FadeTo(Popup(), 0, kPopupOutSeconds);
}

std::string RewardRoom::Popup() const { return Cat("obj_", GetObjectName(name()), "_window"); }

}  // namespace qm
