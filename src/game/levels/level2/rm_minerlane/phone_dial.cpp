#include "game/levels/level2/rm_minerlane/phone_dial.h"

#include <string>
#include <utility>
#include <vector>

namespace qm {
namespace {

using namespace steps;

constexpr Name kEvent = "win_phonebooth";
constexpr Name kDial = "obj_phonebooth_mmg";
constexpr Name kNumber = "txt_phonebooth_number";
constexpr int kButtons = 12;
struct Rgb {
  double r, g, b;
};
// The window's ink, as the scene gives it, and the red of a wrong press.
constexpr Rgb kInk{0.06, 0.16, 0.08};
constexpr Rgb kWrongInk{0.72, 0.06, 0.04};
// The number on the card that the bench's book hid.
constexpr std::array<int, 6> kPhoneWin{5, 8, 8, 3, 2, 7};

// What each button bears, from the top left: 1 to 9, then *, 0 and #.
char Face(int button) { return button <= 9 ? static_cast<char>('0' + button) : "*0#"[button - 10]; }

bool IsSound(const Fields* state, int length) {
  return state && state->Ints("array", 0, kButtons, length) && state->Int("num", 1, length);
}

}  // namespace

// The buttons pressed and the place of the next press are one record, `state`. Older builds kept the two
// fields flat beside `done`: they are taken into the record, so that such a store keeps what it held.
void PhoneDial::ReadState(Fields& saved) {
  const bool is_sound = IsSound(std::as_const(saved).Record("state"), kLength);
  if (!is_sound && IsSound(&saved, kLength)) {
    Fields state;
    state.Set("array", *saved.Ints("array", 0, kButtons, kLength));
    state.Set("num", *saved.Int("num", 1, kLength));
    saved.Set("state", state);
  } else if (!is_sound) {
    WriteState(saved, {}, 1);
  }
  saved.Erase("array");
  saved.Erase("num");
}

void PhoneDial::WriteState(Fields& saved, const std::array<int, kLength>& pressed, int next) {
  Fields state;
  state.Set("array", std::vector<int>(pressed.begin(), pressed.end()));
  state.Set("num", next);
  saved.Set("state", state);
}

PhoneDial::PhoneDial(Level& level, StoryRoom& room, Spot& booth)
    : Module(level), win(room.When(kEvent, booth)) {
  for (int n = 1; n <= kButtons; ++n) {
    const std::string button = Cat(kDial, "_", n);
    HoverCursor(button, CURSOR_HAND);
    OnPress(button, [this, n] { PhoneClick(n); });
  }
  // What was pressed before is kept for the record only: a chapter load starts the number again.
  booth.PreOpen.emplace_back([this] {
    ReadState(Entry(kEvent).fields);
    ShowNumber();
  });
  win.HintAt(kDial).Zz(Enable("spr_phonebooth_qksign2"), Pose("anm_phonebooth_telephone_part", 600),
                       InputOff(kDial), [this] {
                         phone_current_ = kPhoneWin;
                         phone_num_ = kLength + 1;
                         ShowNumber();
                       });
}

// The phone's window shows the number dialled so far, and a wrong press with it, in red, until the number
// starts again: the receiver's rattle alone says little without sound.
void PhoneDial::ShowNumber(int wrong) {
  std::string number;
  for (int place = 1; place < phone_num_; ++place) number += Face(phone_current_.at(place - 1));
  if (wrong != 0) number += Face(wrong);
  const Rgb ink = wrong != 0 ? kWrongInk : kInk;
  scene.SetSceneProps(kNumber, {prop::text = number, prop::fontcolor_r = ink.r, prop::fontcolor_g = ink.g,
                                prop::fontcolor_b = ink.b});
}

void PhoneDial::PhoneClick(int n) {
  RunLocked(*this, {Sfx("aud_clk_button"), Clip(Cat("anm_phonebooth_mmg_", n), "press")}, [this, n] {
    if (n != kPhoneWin.at(phone_num_ - 1)) {
      ShowNumber(n);
      RunLocked(*this,
                {Sfx("aud_xx_phone"), Clip("anm_phonebooth_telephone_receiver_xx", "telephone_receiver_xx")},
                [this] { StartOver(); });
      return;
    }
    phone_current_.at(phone_num_ - 1) = n;
    ++phone_num_;
    ShowNumber();
    phone_num_ > kLength ? PhoneWin() : Store();
  });
}

void PhoneDial::PhoneWin() {
  RunLocked(*this,
            {Sfx("aud_get_amulet"), Clip("anm_phonebooth_telephone_clk_bell", "bell_button"),
             Clip("anm_phonebooth_telephone_part", "part")},
            [this] { win.Finish(); });
}

void PhoneDial::StartOver() {
  phone_current_.fill(0);
  phone_num_ = 1;
  ShowNumber();
}

void PhoneDial::Store() { WriteState(Entry(kEvent).fields, phone_current_, phone_num_); }

}  // namespace qm
