/*
 * Turns key codes from a single event into calls on the other tools, and keeps the on/off states
 * that the keys flip. A key goes first to the general developer keys; if they do not claim it and
 * the designer check passes, it goes on to the quick-tool chord and then to the designer keys.
 * Review keys are tried last and for each key, even while typing blocks the rest. A group of keys
 * also picks a tutorial node and nudges its position or angle, logging where it stands.
 */
#include "game/cheater/hot_keys.h"

#include <fmt/format.h>

#include "game/cheater/bot/bot.h"
#include "game/cheater/console.h"
#include "game/cheater/debug_panel.h"
#include "game/cheater/quick_tools.h"
#include "game/cheater/review_mode.h"
#include "game/rules/item_views.h"
#include "game/rules/mini_games.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

// Virtual-key codes; a letter's or digit's is its capital's.
enum Key {
  kUnknown = 0,
  kEnter = 13,
  kShift = 16,
  kAlt = 18,
  kPause = 19,
  kSpace = 32,
  kPageUp = 33,
  kPageDown = 34,
  kEnd = 35,
  kHome = 36,
  kDelete = 46,
  kNumpad2 = 98,
  kNumpad3 = 99,
  kNumpad4 = 100,
  kNumpad6 = 102,
  kNumpad8 = 104,
  kNumpad9 = 105,
  kNumpadPlus = 107,
  kNumpadMinus = 109,
  kF12 = 123,
  kNumLock = 144,
  kScrollLock = 145,
  kPlus = 187,
  kMinus = 189,
};

// Z steps through these in order, and track_select_ is an index into them.
constexpr Name track_objs[] = {"int_tutorial_impl", "spr_int_tutorial_arrow_1", "spr_int_tutorial_arrow_2"};
constexpr double kSkipVideoRestSeconds = 1.5;
constexpr double kSlowSpeed = 0.2;
constexpr double kNudgeRadians = 0.01;
constexpr double kShiftFactor = 10;

}  // namespace

void HotKeys::Init() {
  Subscribe<DevPanelKeyEvent>([this](const auto& event) { HotKey(event.key); });
}

void HotKeys::HotKey(int key) {
  // What is typed into the console is text, and must not step the quest or start the bot.
  const bool typing = tools_.review.enabled() || scene.IsShown(kConsoleEntry);
  // DeveloperKey acts while this condition is evaluated, so the order counts: it must come after
  // the typing test and before IsLdCheater, which guards only the two calls below.
  if (!typing && !DeveloperKey(key) && IsLdCheater()) {
    ArmQuickTool(key);
    DesignerKey(key);
  }
  // Kept outside the condition because review mode itself blocks the other keys; inside, its own
  // key could not switch it off.
  ReviewKey(key);
}

bool HotKeys::DeveloperKey(int key) {
  if (key == 'T') {
    tools_.bot.Toggle();
  } else if (key == kEnter) {
    tools_.bot.BotStepHo();
  } else if (key == 'Q') {
    tools_.stepper.ProgressStep();
  } else if (key == 'S' && !skip_video_now_) {
    tools_.panel.SkipVideo();
    // S rests for 1.5 seconds after a skip. During that time it falls through to the last branch
    // and counts as unclaimed.
    skip_video_now_ = true;
    DelayFunc(
        kSkipVideoRestSeconds, [this] { skip_video_now_ = false; }, kCheaterDefaultHub);
  } else if (key == 'W' && host.dev.IsDevHost()) {
    // Outside rm_intro the key is still claimed, so it does nothing here and does not reach the
    // designer keys.
    if (room().GetCurrent() != "rm_intro") return true;
    interface().DialogVideoHide();
    GotoRoom("rm_menu");
  } else {
    return false;
  }
  return true;
}

void HotKeys::ArmQuickTool(int key) {
  // Alt followed by '3' runs tool 3. A key that is no digit gives a number out of range, such as
  // 42 for 'Z', which QuickTools::Run ignores.
  if (key != kAlt && alt_armed_) tools_.quick_tools.Run(key - '0');
  // Alt arms the chord and a second Alt disarms it. Any other key disarms it too, so one Alt
  // serves one key.
  alt_armed_ = key == kAlt && !alt_armed_;
}

void HotKeys::DesignerKey(int key) {
  // clang-format off
  switch (key) {
    case kSpace: return SkipMiniGame();
    case kPageUp: return tools_.stepper.StepBack();
    case kPageDown: return tools_.stepper.StepForward();
    case kDelete: return tools_.stepper.CompleteUpToRoom();
    case kNumLock: return ToggleSlowMotion();
    case kEnd: return common().LevelSwitch(profile_data.CurrentSet().common.chapter);
    case kHome: return common().LevelSwitch(LevelId::levelext);
    case kScrollLock: return ToggleHud();
    case 'Z': return TrackNext();
    // The property key and the member pointer must name the same property, as one writes what the
    // other reads.
    case kNumpad9: return track_change(prop::ang, &NodeProps::ang, -kNudgeRadians);
    case kNumpad3: return track_change(prop::ang, &NodeProps::ang, kNudgeRadians);
    case kNumpad8: return track_change(prop::pos_y, &NodeProps::pos_y, -1);
    case kNumpad2: return track_change(prop::pos_y, &NodeProps::pos_y, 1);
    case kNumpad4: return track_change(prop::pos_x, &NodeProps::pos_x, -1);
    case kNumpad6: return track_change(prop::pos_x, &NodeProps::pos_x, 1);
    case 'X':
      if (track_selected()) TraceTracked("||");
      return;
    case 'C':
      keycodes_logging_off_ = !keycodes_logging_off_;
      return LogTrace(keycodes_logging_off_ ? "keycodes_logging_off" : "keycodes_logging_on");
    case kShift:
      // Shift is a switch, not a held key: one press makes the nudges ten times larger until the
      // next press.
      track_shift_on_ = !track_shift_on_;
      return LogTrace(track_shift_on_ ? "track_shift_on" : "track_shift_off");
    case kUnknown:
      tools_.stepper.InsertFastExecuter = !tools_.stepper.InsertFastExecuter;
      return;
    default: return;
  }
  // clang-format on
}

void HotKeys::ReviewKey(int key) {
  if (key == kPause || key == kF12) tools_.review.Toggle();
  if (key == kNumpadPlus || key == kPlus) tools_.review.ReviewMarkUp();
  if (key == kNumpadMinus || key == kMinus) tools_.review.ReviewMarkDown();
}

void HotKeys::SkipMiniGame() {
  if (!mini_games().current_mg()) return;
  const std::string event = Cat("win_", *mini_games().current_mg());
  // An open item view goes before the room behind it, so the skip reaches the mini-game in front.
  // Its Skip callback may be unset, hence the test.
  if (!interface().GetCurrentInvName().empty()) {
    if (item_views().Skip) item_views().Skip(event);
  } else if (Place* place = room().CurrentPlace()) {
    place->Skip(event);
  }
}

void HotKeys::ToggleSlowMotion() {
  slow_motion_ = !slow_motion_;
  host.dev.SetBotSpeedMode(slow_motion_, kSlowSpeed);
  LogTrace(slow_motion_ ? fmt::format("SlowMotion speed >> {}", kSlowSpeed) : "SlowMotion disabled");
}

void HotKeys::ToggleHud() {
  // Logs the state before the change, which is an empty text on the first press.
  LogTrace(hud_shown_ ? Cat(*hud_shown_ ? 1 : 0) : "");
  // Until the first press the state is unset and counts as shown, so that press hides the
  // interface.
  hud_shown_ = !hud_shown_.value_or(true);
  interface().InterfaceSetVisible(*hud_shown_, true);
  if (scene.Exists("int_pause")) scene.SetSceneProps("int_pause", {prop::visible = *hud_shown_});
}

const NodeProps* HotKeys::track_selected() const {
  return track_select_ ? scene.GetSceneProps(track_objs[*track_select_]) : nullptr;
}

void HotKeys::TrackNext() {
  // Runs 0, 1, 2 and back to 0. A missing node still becomes the selection, so the next press
  // moves past it.
  track_select_ = track_select_ ? (*track_select_ + 1) % std::size(track_objs) : 0;
  if (track_selected()) return TraceTracked(">>");
  LogTrace(Cat("Error: no such object <", track_objs[*track_select_], "> press Z again"));
}

// Something must be selected and its node must exist, as both are dereferenced unchecked; the
// callers test track_selected first.
void HotKeys::TraceTracked(std::string_view sign) const {
  const Name name = track_objs[*track_select_];
  const NodeProps& props = *track_selected();
  LogTrace(fmt::format("{}; {} @ {};  pos_x:{};  pos_y:{};  ang:{:.2f}; ", sign, name,
                       scene.GetNodeFamily(name).parent, props.pos_x, props.pos_y, props.ang));
}

void HotKeys::track_change(PropKey<double> key, double NodeProps::*value, double step) {
  const NodeProps* props = track_selected();
  if (!props) return;
  // With the shift mode on, Numpad 9 changes the angle by -0.01 * 10 = -0.1.
  scene.SetSceneProps(track_objs[*track_select_],
                      {key = props->*value + step * (track_shift_on_ ? kShiftFactor : 1)});
}

}  // namespace qm
