/*
 * Slides the rules panel between two heights, counting the shows so that a late end of Hide can be
 * recognised.
 */
#include "game/interface/int_button_info.h"

#include <utility>
#include <vector>

#include "game/shared/messages.h"

namespace qm {
namespace {

constexpr Name kPanel = "int_button_info_impl";
constexpr double MOVE_ANIM_TIME = 0.6;
constexpr double MOVE_ANIM_POS_Y_TOP = 362;
constexpr double MOVE_ANIM_POS_Y_BOT = 588;

}  // namespace

void IntButtonInfo::Init() {
  OnPress("obj_int_button_info_button", [this] { bus.BusSend(Event_ButtonInfo_Click{}); });
}

void IntButtonInfo::Show(double after) {
  ++shows_;
  std::vector<Keyframe> keys{{0, kEaseOut, MOVE_ANIM_POS_Y_BOT}};
  // Holds the panel at the bottom during the wait. With `after` at 2, it stays at 588 until second
  // 2 and reaches 362 at 2.6.
  if (after > 0) keys.push_back({after, kEaseOut, MOVE_ANIM_POS_Y_BOT});
  keys.push_back({after + MOVE_ANIM_TIME, kEaseOut, MOVE_ANIM_POS_Y_TOP});
  ShowBody(kPanel, Channel::pos_y, std::move(keys));
}

void IntButtonInfo::Hide(Callback gone) {
  HideBody(kPanel, Channel::pos_y,
           {{0, kEaseIn, MOVE_ANIM_POS_Y_TOP}, {MOVE_ANIM_TIME, kEaseIn, MOVE_ANIM_POS_Y_BOT}},
           [this, shown = shows_, gone = std::move(gone)] {
             // If Hide noted 3 and a Show has since made it 4, the callback is dropped.
             if (shown == shows_ && gone) gone();
           });
}

void IntButtonInfo::SetText(std::string_view text_id) {
  constexpr Name kText = "txt_int_button_info_ifo";
  constexpr double kRoomForText = 92;
  SetFittingText(kText, text_id, kRoomForText, {20, 18, 16, 14});
}

}  // namespace qm
