#include "game/shared/room.h"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "game/rules/gates.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/place.h"
#include "game/shared/saved_game.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

constexpr Name BLACK_NAME = "spr_room_black_screen";
constexpr double FADE_TIME = 0.5;  // Seconds to black and back.
// The black waits at most this long for the window to ready the place's pictures, on a slow machine.
constexpr std::chrono::milliseconds kLongestPictureWait{500};

}  // namespace

void RoomManager::Define(Name node) { scene.SetNodeParent(node, kRoomHub); }

Place* RoomManager::CurrentPlace() const { return level.FindPlace(current_); }

bool RoomManager::AtFullBlack() const {
  return scene.IsShown(BLACK_NAME) && scene.Props(BLACK_NAME).alp >= 1;
}

void RoomManager::Switch(Name newroom) {
  newroom_ = newroom;
  // The old room has already had its PreClose: a second request only changes where the player ends up.
  if (stage_ == Stage::kHiding) return;
  if (stage_ == Stage::kShown) {
    asked_at_ = std::chrono::steady_clock::now();
    fading_seconds_ = current_.empty() ? FADE_TIME / 2 : FADE_TIME;
  }
  const double darkness = stage_ == Stage::kShowing ? scene.Props(BLACK_NAME).alp : 0;
  stage_ = Stage::kHiding;
  // The fade gives the window time to rasterise the black and the place's pictures. The place, hinted last,
  // is the one readied whole whatever the window's budget says.
  scene.PreparePictures(BLACK_NAME);
  scene.PreparePictures(newroom_);
  scene.SetNodeParent(BLACK_NAME, LevelContentRoot);
  // A level's first place comes out of a black screen too, once it is ready. It opens at once behind the
  // black, with no fade to wait for, so that what its opening hides of the HUD never shows over the black.
  if (current_.empty()) {
    scene.SetSceneProps(BLACK_NAME, {prop::alp = 1});
    return ChangeAtFullBlack();
  }
  Run(&Place::PreClose);
  SetCurrentRoomInput(false);
  SetCurrentRoomActive(false);
  Fade(BLACK_NAME, darkness, 1, FADE_TIME / 2, [this] { WaitAtFullBlack(); });
}

void RoomManager::WaitAtFullBlack() {
  // If the place, or the interface over it, is not ready at full black, it stays black: a place drawn in the
  // middle of its rasterising would stall the fade back.
  scene.WhenPicturesReady({newroom_, std::string(HudRoot)}, kLongestPictureWait,
                          [this] { ChangeAtFullBlack(); });
}

void RoomManager::ChangeAtFullBlack() {
  if (!current_.empty()) {
    Run(&Place::Close);
    Define(current_);
    SetCurrentRoomActive(true);
  }
  if (is_autosave_) level.saved.StoreProfiles();

  current_ = newroom_;
  stage_ = Stage::kShowing;
  scene.SetNodeParent(current_, LevelContentRoot);
  Run(&Place::PreOpen);
  if (stage_ != Stage::kShowing) return;  // PreOpen has sent the player on.
  scene.SetSceneProps(current_,
                      {prop::input = false, prop::active = false, prop::visible = true, prop::alp = 1});
  interface().NotifiersKeepClear();
  // What the place's opening changed of its look, such as the state that it takes up again, is readied too
  // before the black lifts, unless the player is sent on meanwhile.
  scene.PreparePictures(current_);
  scene.WhenPicturesReady({current_, std::string(HudRoot)}, kLongestPictureWait,
                          [this, change = ++changes_at_black_] {
                            if (stage_ != Stage::kShowing || change != changes_at_black_) return;
                            Fade(BLACK_NAME, 1, 0, FADE_TIME / 2, [this] { FinishShowing(); });
                          });
}

void RoomManager::FinishShowing() {
  stage_ = Stage::kShown;
  if (asked_at_) {
    // Beside the level's own line: what a change of place took, its fades and any wait at black.
    const std::chrono::duration<double> took =
        std::chrono::steady_clock::now() - *std::exchange(asked_at_, {});
    HostLog(fmt::format("Place {} shown {:.2f} s after it was asked for, {:.2f} s of it fading", current_,
                        took.count(), fading_seconds_));
  }
  Define(BLACK_NAME);
  SetCurrentRoomInput(true);
  Run(&Place::Open);
  if (stage_ == Stage::kShown) SetCurrentRoomActive(true);
  interface().NotifiersKeepClear();
  // While the player looks around, the places that the gates lead to get ready; the close-ups, hinted last,
  // go first.
  gates().PrepareWaysOut(current_);
  if (const Place* place = CurrentPlace()) {
    for (const auto& close_up : place->room_events) subroom().PrepareCloseUp(close_up.first);
  }
}

void RoomManager::SetCurrentRoomActive(bool active) {
  scene.SetSceneProps(current_, {prop::active = active});
}

void RoomManager::SetCurrentRoomInput(bool input) { scene.SetSceneProps(current_, {prop::input = input}); }

void RoomManager::Run(void (Place::*step)()) {
  if (Place* place = CurrentPlace()) (place->*step)();
}

}  // namespace qm
