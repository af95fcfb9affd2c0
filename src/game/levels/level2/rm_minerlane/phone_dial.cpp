#include "game/levels/level2/rm_minerlane/phone_dial.h"

#include <vector>

namespace qm {
namespace {

using namespace steps;

constexpr Name kEvent = "win_phonebooth";
constexpr Name kDial = "obj_phonebooth_mmg";
constexpr int kButtons = 12;
// The number on the card that the bench's book hid.
constexpr std::array<int, 6> kPhoneWin{5, 8, 8, 3, 2, 7};

}  // namespace

PhoneDial::PhoneDial(Level& level, StoryRoom& room, Spot& booth)
    : Module(level), win(room.When(kEvent, booth)) {
  for (int n = 1; n <= kButtons; ++n) {
    const std::string button = Cat(kDial, "_", n);
    OnHover(
        button, [this] { SetCursor(CURSOR_HAND); }, [this] { SetCursor(CURSOR_DEFAULT); });
    OnPress(button, [this, n] { PhoneClick(n); });
  }
  // What was pressed before is kept for the record only: a chapter load starts the number again.
  booth.PreOpen.emplace_back([this] {
    Fields& saved = Entry(kEvent).fields;
    if (!saved.Ints("array", 0, kButtons, kLength) || !saved.Int("num", 1, kLength)) {
      saved.Set("array", std::vector<int>(kLength, 0));
      saved.Set("num", 1);
    }
  });
  win.HintAt(kDial).Zz(Enable("spr_phonebooth_qksign2"), Pose("anm_phonebooth_telephone_part", 600),
                       InputOff(kDial));
}

void PhoneDial::PhoneClick(int n) {
  RunLocked(*this, {Sfx("aud_clk_button"), Clip(Cat("anm_phonebooth_mmg_", n), "press")}, [this, n] {
    if (n != kPhoneWin.at(phone_num_ - 1)) {
      RunLocked(*this,
                {Sfx("aud_xx_phone"), Clip("anm_phonebooth_telephone_receiver_xx", "telephone_receiver_xx")},
                [this] { StartOver(); });
      return;
    }
    phone_current_.at(phone_num_ - 1) = n;
    ++phone_num_;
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
}

void PhoneDial::Store() {
  Fields& saved = Entry(kEvent).fields;
  saved.Set("array", std::vector<int>(phone_current_.begin(), phone_current_.end()));
  saved.Set("num", phone_num_);
}

}  // namespace qm
