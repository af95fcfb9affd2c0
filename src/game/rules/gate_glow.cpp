#include "game/rules/gate_glow.h"

#include <chrono>

#include "platform/base/random.h"

namespace qm {
namespace {

// Each glow is named "grm_<from>_<to>_focus", and is lit or not when a chapter starts.
constexpr std::pair<Name, bool> kGlows[] = {
    // Chapter 1.
    {"grm_botanicshop_street_focus", false},
    {"grm_inkiosk_mainstreet_focus", false},
    {"grm_inplane_crater_focus", false},
    {"grm_story_yard_focus", false},
    {"grm_climbdown_crater_focus", false},
    {"grm_escape_cellar_focus", false},
    {"grm_makingshininglampbase_lillyshouse_focus", false},
    {"grm_cellar_yard_focus", false},
    {"grm_crater_mainstreet_focus", false},
    {"grm_lillyshouse_street_focus", true},
    {"grm_mainstreet_crater_focus", true},
    {"grm_mainstreet_cellar_focus", false},
    {"grm_mastershouse_yard_focus", true},
    {"grm_street_lillyshouse_focus", false},
    {"grm_street_yard_focus", true},
    {"grm_yard_mastershouse_focus", false},
    {"grm_yard_street_focus", false},
    // Chapter 2.
    {"grm_insorting_mail_focus", false},
    {"grm_intruck_nearmineentrance_focus", false},
    {"grm_truck_backyard_focus", false},
    {"grm_behindglass_mail_focus", false},
    {"grm_controlpanel_controlroom_focus", false},
    {"grm_engraving_mineralfactory_focus", false},
    {"grm_backyard_minerlane_focus", true},
    {"grm_controlroom_mineralfactory_focus", true},
    {"grm_mail_minerlane_focus", true},
    {"grm_mineralfactory_minerlane_focus", true},
    {"grm_mineralfactory_controlroom_focus", false},
    {"grm_minerlane_nearmineentrance_focus", true},
    {"grm_minerlane_mail_focus", false},
    {"grm_minerlane_mineralfactory_focus", false},
    {"grm_minerlane_backyard_focus", false},
    {"grm_nearmineentrance_minerlane_focus", false},
    // Chapter 3.
    {"grm_instoragecloset_abandonedhouse_focus", false},
    {"grm_mill_river_focus", false},
    {"grm_stones_river_focus", false},
    {"grm_oldclock_abandonedhouse_focus", false},
    {"grm_socketandplug_treehouse_focus", false},
    {"grm_abandonedhouse_ironzoo_focus", true},
    {"grm_abandonedhouse_psychicslair_focus", false},
    {"grm_cemetery_river_focus", true},
    {"grm_ironzoo_river_focus", true},
    {"grm_ironzoo_treehouse_focus", false},
    {"grm_ironzoo_abandonedhouse_focus", false},
    {"grm_psychicslair_abandonedhouse_focus", true},
    {"grm_river_cemetery_focus", false},
    {"grm_river_ironzoo_focus", false},
    {"grm_treehouse_ironzoo_focus", true},
    // The bonus chapter.
    {"grm_hairdryeradjustmentext_lillyhouseext_focus", false},
    {"grm_intentext_survivalscampext_focus", false},
    {"grm_inthetownhallext_mainstreetext_focus", false},
    {"grm_sleepingbearext_bythemineentranceext_focus", false},
    {"grm_amongrocksext_bythemineentranceext_focus", false},
    {"grm_openingsafeext_temporarydtquartersext_focus", false},
    {"grm_stepsext_lillyhouseext_focus", false},
    {"grm_tracingext_mainstreetext_focus", false},
    {"grm_bythemineentranceext_ruzazohouseext_focus", true},
    {"grm_bythemineentranceext_survivalscampext_focus", false},
    {"grm_bythemineentranceext_temporarydtquartersext_focus", false},
    {"grm_comaroomext_temporarydtquartersext_focus", true},
    {"grm_lillyhouseext_streetext_focus", true},
    {"grm_lillyhouseext_ruzazohouseext_focus", false},
    {"grm_mainstreetext_streetext_focus", false},
    {"grm_ruzazohouseext_lillyhouseext_focus", true},
    {"grm_ruzazohouseext_bythemineentranceext_focus", false},
    {"grm_streetext_mainstreetext_focus", true},
    {"grm_streetext_lillyhouseext_focus", false},
    {"grm_survivalscampext_bythemineentranceext_focus", true},
    {"grm_temporarydtquartersext_bythemineentranceext_focus", true},
    {"grm_temporarydtquartersext_comaroomext_focus", false},
};

constexpr Name kGlowSuffix = "_focus";
// A glow waits at most this long for the window to ready its picture, on a slow machine.
constexpr std::chrono::milliseconds kLongestPictureWait{100};

}  // namespace

GateGlow::GateGlow(Level& level) : Module(level), glows_(std::begin(kGlows), std::end(kGlows)) {}

void GateGlow::GrmLightOn(Name place) {
  const std::string from = Cat("grm_", GetObjectName(place), "_");
  for (const auto& [glow, lit] : glows_) {
    if (!glow.starts_with(from) || !scene.Exists(glow)) continue;
    if (lit) {
      scene.SetSceneProps(glow, {prop::active = true, prop::visible = true});
      Pulse(glow);
    }
    // The pulse takes the place of the hover glow.
    OnHover(glow.substr(0, glow.size() - kGlowSuffix.size()), {}, {});
  }
}

void GateGlow::GrmEventLightOn(Name glow) {
  const auto row = glows_.find(glow);
  if (row == glows_.end()) return;
  row->second = true;
  Pulse(glow);
}

void GateGlow::GrmEventLightOff(Name glow) {
  const auto row = glows_.find(glow);
  if (row == glows_.end()) return;
  row->second = false;
  FadeTo(glow, 0, 0.1);
}

void GateGlow::Pulse(Name glow) {
  // It begins once the window has its picture, at the size that it is stretched to over its gate: it may
  // have gone from the window's store while it was clear, or never been there at that size.
  scene.PreparePictures(glow);
  scene.WhenPicturesReady(glow, kLongestPictureWait, [this, glow = std::string(glow)] {
    const auto row = glows_.find(glow);
    if (row == glows_.end() || !row->second) return;  // Put out meanwhile.
    // Each has its own pace, so that gates lit together drift apart.
    const double d = 1.5 + random.Fraction();
    scene.TweenProperty(
        glow, Channel::alp,
        {{0, kLinear, 0}, {d / 2, kLinear, 1}, {d, kLinear, 1}, {1.5 * d, kLinear, 0}, {1.8 * d, kLinear, 0}},
        {}, {.loop = true});
  });
}

}  // namespace qm
