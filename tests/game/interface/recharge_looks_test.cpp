// What the hint and skip buttons look like while they fill up again, and once they are ready.
#include <cmath>

#include "game/levels/room_fixture.h"
#include "platform/desktop/renderer.h"

namespace qm {
namespace {

class RechargeLooks : public RoomFixture {
 protected:
  RechargeLooks() : RoomFixture({"rm_crater"}) { Hover(kFieldCentre); }

  // The button's face, pixel by pixel, as grey levels.
  std::vector<double> Face(Name body) {
    Renderer renderer(host().assets, 1366, 768);
    renderer.DrawFrame(scene());
    const Bitmap frame = renderer.ReadFrame();
    const Point centre = scene().GetNodePosition(body);
    std::vector<double> greys;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
      for (int dx = -kRadius; dx <= kRadius; ++dx) {
        if (std::hypot(dx, dy) > kRadius) continue;
        const Point pixel = renderer.FieldToPixel({centre.x + dx, centre.y + dy});
        const std::uint32_t argb =
            frame.pixels.at(static_cast<int>(pixel.y) * frame.width + static_cast<int>(pixel.x));
        greys.push_back(0.3 * ((argb >> 16) & 0xff) + 0.59 * ((argb >> 8) & 0xff) + 0.11 * (argb & 0xff));
      }
    }
    return greys;
  }

  static constexpr int kRadius = 40;  // Inside the rim.
  static constexpr double kBreathSeconds = 3;
  static constexpr int kSamplesPerBreath = 6;
};

// Most of a charging button's face is unlit, not only its sign, so that a player tells the two apart at a
// glance; four seconds in, a fifth of it has filled.
TEST_F(RechargeLooks, AChargingButtonLooksUnlikeAReadyOne) {
  struct Button {
    Name body;
    std::function<void(double)> reload;
  };
  Interface& hud = level().interface();
  for (const Button& button :
       {Button{"obj_int_button_skip_impl", [&hud](double charge) { hud.ButtonSkipReload(charge); }},
        Button{"obj_int_button_hint_impl", [&hud](double charge) { hud.ButtonHintReload(charge); }}}) {
    const bool skip = std::string_view(button.body).find("skip") != std::string_view::npos;
    skip ? hud.ButtonSkipShow() : hud.ButtonSkipHide();
    button.reload(1);
    Wait(4);
    const std::vector<double> charging = Face(button.body);
    button.reload(0);
    Wait(0.5);
    // A ready button's glow breathes, so its face is read through one whole breath, whatever moment of it the
    // clock of the game has reached.
    double changed = 0;
    std::size_t pixels = 0;
    for (int sample = 0; sample < kSamplesPerBreath; ++sample) {
      Wait(kBreathSeconds / kSamplesPerBreath);
      const std::vector<double> ready = Face(button.body);
      pixels = ready.size();
      for (std::size_t i = 0; i < ready.size(); ++i) changed += std::abs(ready[i] - charging[i]) > 40 ? 1 : 0;
    }
    changed /= kSamplesPerBreath;
    EXPECT_GT(changed, 2.0 / 3 * static_cast<double>(pixels)) << button.body;
  }
}

}  // namespace
}  // namespace qm
