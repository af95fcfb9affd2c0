// How the walker gets about.
#include <algorithm>
#include <array>

#include "game/interface/int_dialog_character.h"
#include "game/rules/hints.h"
#include "game/shared/interface/interface.h"
#include "playtest/game/finale_solver.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

constexpr Point kOverTheBar{512, 750};
// A hidden bar opens under the pointer on the strip just above it; the open bar covers that strip.
constexpr Name kBarOpener = "spr_int_inventory_over";
constexpr Point kOutOfTheWay{512, 90};
constexpr Name kFilmSkip = "obj_int_dialog_video_skip";
constexpr int kQuietFrames = 5;
// What answers a tip, a key task, a scene's end, a conversation, a remark and a hint's note; and what puts
// away the guide, which may have been opened just as a conversation began under it.
constexpr std::array<Name, 8> kAnswers{
    "obj_int_tutorial_buttons_left", "obj_int_dialog_task",
    "obj_int_dialog_ho_button",      IntDialogCharacter::kPressArea,
    "obj_dialog_transpanent",        "obj_int_dialog_hint_close",
    "wnd_int_strategy_guide_image",  "btn_int_strategy_guide_button_close"};

}  // namespace

bool Walker::IsAsked() {
  return std::ranges::any_of(
      kAnswers, [&](Name control) { return player_.scene().IsShown(control) && player_.CanPress(control); });
}

bool Walker::AnswerOverlay() {
  for (const Name control : kAnswers) {
    if (!player_.scene().IsShown(control) || !player_.CanPress(control)) continue;
    player_.Press(control);
    player_.Wait(0.4);
    return true;
  }
  if (options_.seed && player_.scene().IsShown(kFilmSkip) && player_.CanPress(kFilmSkip)) {
    if (!skips_film_) skips_film_ = random_() % 2 == 0;
    if (*skips_film_) player_.Press(kFilmSkip);
    return true;
  }
  return false;
}

void Walker::PassOverlays() {
  int quiet = 0;
  int frame = 0;
  skips_film_.reset();
  player_.WaitUntil(
      [&] {
        // The credits at the story's end roll on by themselves; the chapter's end watches them.
        if (player_.CurrentRoom() == kCredits) return true;
        const bool is_free = player_.InputIsFree() || IsFightOn(player_);
        // Looking for a control is slow, so a busy game is looked at only now and then.
        if ((is_free || ++frame % 20 == 0) && AnswerOverlay()) {
          quiet = 0;
          return false;
        }
        const std::string overlay = player_.level().interface().GetIntShown();
        quiet = is_free && !overlay.starts_with("int_dialog") ? quiet + 1 : 0;
        return quiet > kQuietFrames;
      },
      "the game to wait for a move");
}

void Walker::Touch(Name node) {
  // A remark or a notice may lie over it for a while, and a morphing object shows only now and then.
  if (!player_.CanPress(node)) player_.Hover(kOutOfTheWay);
  for (int second = 0; second < 20 && !player_.CanPress(node); ++second) player_.Wait(1);
  player_.Press(node);
}

void Walker::Press(Name node) {
  Touch(node);
  PassOverlays();
}

void Walker::ReachItem(Name item) {
  if (player_.CanPress(kBarOpener)) {
    player_.Hover(kBarOpener);
  } else {
    player_.Hover(kOverTheBar);
  }
  player_.Wait(0.6);
  for (const Name arrow : {"obj_int_inventory_btn_right", "obj_int_inventory_btn_left"}) {
    while (!player_.CanPress(item) && player_.CanPress(arrow)) {
      player_.Press(arrow);
      player_.Wait(0.6);
    }
  }
}

void Walker::CloseViewsBut(const HintRecord& record) {
  const auto item_view = [&] { return player_.level().interface().GetCurrentInv(); };
  if (!item_view().empty() && item_view() != record.zz) Press("spr_int_deploy_inv_close");
  for (int tries = 0; player_.level().subroom().IsInSubRoom(); ++tries) {
    const std::string top = player_.level().subroom().GetCurrentSubRoom();
    if (top == record.zz || top == record.subzz) return;
    if (tries == 3) throw PlayFailure(top + " does not close");
    // Without a close button, a press on the backdrop beside it.
    const std::string button = CloseButtonOf(top);
    Press(player_.CanPress(button) ? button : "subroom_input");
  }
}

void Walker::TravelTo(const std::string& room) {
  // A mini-game is on no map: the record of its win names the room and the gate that lead to it.
  if (room.starts_with("mg_")) {
    const HintRecord& win = *player_.level().hints().Find("win_" + GetObjectName(room));
    if (win.room != room) return Approach(win);
    // A record that names the mini-game itself: its gate stands in the room that it lies off.
    const auto gate_in = [&](const std::string& host) {
      return Cat("gmg_", GetObjectName(host), "_", GetObjectName(room));
    };
    if (!player_.scene().Exists(gate_in(player_.CurrentRoom()))) {
      const auto& rooms = player_.level().game.room_names;
      const auto host = std::ranges::find_if(rooms, [&](const std::string& other) {
        return other.starts_with("rm_") && player_.scene().Exists(gate_in(other));
      });
      if (host == rooms.end()) throw PlayFailure("No room leads to " + room);
      TravelTo(*host);
    }
    return Press(gate_in(player_.CurrentRoom()));
  }
  const std::string gate = Cat("grm_", GetObjectName(player_.CurrentRoom()), "_", GetObjectName(room));
  if (player_.scene().Exists(gate) && player_.CanPress(gate)) {
    Press(gate);
  } else if (!IsDone("opn_" + GetObjectName(room))) {
    // A room is not on the map before its first visit: go to the one whose way leads there.
    for (const std::string& other : player_.level().game.room_names) {
      const std::string way = Cat("grm_", GetObjectName(other), "_", GetObjectName(room));
      if (other == player_.CurrentRoom() || !other.starts_with("rm_") || !player_.scene().Exists(way) ||
          !IsDone("opn_" + GetObjectName(other)))
        continue;
      TravelTo(other);
      Press(way);
      break;
    }
  } else {
    Press(player_.CanPress("obj_int_button_map_button") ? "obj_int_button_map_button"
                                                        : "obj_int_button_map_2_button");
    Opened("map");
    // Each chapter has a screen of the map.
    for (int screen = 1; screen <= 4; ++screen) {
      const std::string marker = Cat("obj_map_screen_", screen, "_", GetObjectName(room), "_marker");
      if (player_.scene().Exists(marker) && player_.CanPress(marker)) {
        Press(marker);
        break;
      }
    }
  }
  if (player_.CurrentRoom() != room)
    throw PlayFailure("No way from " + player_.CurrentRoom() + " to " + room);
  Opened(room);
}

void Walker::Approach(const HintRecord& record) {
  const auto is_there = [&] {
    return player_.CurrentRoom() == record.zz || player_.CurrentRoom() == record.room;
  };
  CloseViewsBut(record);
  if (record.room == kInsideComplexItem) {
    if (player_.level().interface().GetCurrentInv() == record.zz) return;
    ReachItem(record.zz_gate);
    Press(record.zz_gate);
    return Opened(record.zz);
  }
  if (!is_there()) TravelTo(record.room);
  if (!record.zz.empty() && player_.CurrentRoom() != record.zz && !player_.level().subroom().IsInSubRoom())
    Press(record.zz_gate);
  if (!record.subzz.empty() && player_.level().subroom().GetCurrentSubRoom() != record.subzz)
    Press(record.subzz_gate);
  Opened(record.zz.empty() ? record.room : record.zz);
}

void Walker::Opened(const std::string& view) {
  if (on_view) on_view(view);
}

}  // namespace qm
