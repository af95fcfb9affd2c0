// The main menu, with the small print in a sub-menu behind a turning gear.
#include <utility>

#include "game/levels/menu/places.h"
#include "game/rules/audio.h"
#include "game/rules/game_modes.h"
#include "game/rules/port.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/dialogs/play_windows.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"
#include "game/shared/start_up.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {
namespace {

// Each opening starts the menu's sounds and the gear, closes the sub-menu, and then uses the time
// the player spends reading to get the likely next place ready. Most buttons only call a dialog or
// change the room; Bind gives them their glow, BindWithClick adds the click, and Swell delays the
// action for a short press effect. The gear keeps itself turning through a timer that calls
// gearOverAngle again, so PreClose has to stop both the timer and the tween. Open also tells the
// player, once per profile, what a finished story has unlocked.
constexpr Name kSubMenu = "menu_port_hub_sub_menu";
constexpr Name kGear = "spr_menu_but_gear";
constexpr Name kGearTimer = "tmr_gear";
constexpr Name kBackButton = "spr_menu_but_back_button";
constexpr double kGearStep = 0.785;  // Radians.
constexpr double kGearTurnSeconds = 1;
constexpr double kGearRestSeconds = 0.5;
constexpr double kSwellScale = 1.1;
constexpr double kSwellSeconds = 0.5;
constexpr double kFirstFadeSeconds = 0.6;
constexpr double kPerformanceNoticeSeconds = 0.5;

class MainMenu : public Place {
 public:
  explicit MainMenu(Level& level) : Place(level, "rm_menu") {}

  void Init() override {
    game_modes().RestOnLowEffects(name(), {"obj_menu_anim", "menu_objects_logo"});
    BindButtons();
    const auto text = [this](Name id) { return host.assets.LookupString(id); };
    const std::string title = text("str_window_title");
    scene.SetScenePropsBatch(
        {{"txt_menu_sub_menu_version_txt",
          {prop::text = text("txt_sub_menu_version") + " " + host.config.ReadGameVersion()}},
         {"txt_menu_sub_menu_info_txt",
          {prop::text = Cat(text("txt_sub_menu_info_1"), " ", title, text("txt_sub_menu_info_2"))}},
         {"txt_menu_but_sequel", {prop::text = Cat(text("str_btn_sneakpeak_like"), " ", title, "?")}}});
  }

  void PreOpen() override {
    audio().PlayAudio(AudioChannel::env, "common/audio/aud_menu_env", /*loop=*/true);
    audio().PlayAudio(AudioChannel::mus, "common/audio/aud_maintheme_mus", /*loop=*/true);
    // The exchange runs only when MenuGetFirstPlay is true, so the flag is not used up by other
    // openings. After that the sides no longer fade in.
    if (start_up().MenuGetFirstPlay() && !std::exchange(was_opened_, true)) {
      for (const Name side : {"menu_objects_right", "menu_objects_left"}) Fade(side, 0, 1, kFirstFadeSeconds);
    }
    CallEventHandler("update_performance_mode_menu");
    ShowSubMenu(false);
    // PreClose stopped the gear, so each opening has to set it going again.
    gearOverAngle();

    const std::string platform = host.config.PlatformName();
    SetLive("menu_but_sequel", platform == "pc");
    if (platform == "android") host.display.ApplyLowEffects(true);
    if (platform == "ios") {
      DelayFunc(
          kPerformanceNoticeSeconds, [this] { host.phone.ShowPerformanceNotice(); }, name(),
          "tmr_menu_performance");
    }
  }

  void Open() override {
    start_up().OnMenuOpen();
    // The place that Play opens gets ready while the menu is read, with its chapter. The extras, the way to
    // the bonus chapter and the mystery room, come last.
    const SetCommon& play = profile_data.CurrentSet().common;
    ReadyChapterAhead(*this, play.chapter, PlaceOfPlay(play), "tmr_menu_look_ahead",
                      [this] { scene.PreparePictures("rm_extra"); });
    // The bonus chapter is told of only by a game that has it.
    const bool told_of_bonus = level.catalog.levels.contains(LevelId::levelext) &&
                               Announce(SetId::std, profile_data.bonusunlock, "bonusunlock");
    // At most one message is shown in a visit: if the bonus chapter was just announced, the other
    // waits for a later opening. In a game without that chapter the first Announce is not called
    // at all, which leaves its flag unset in the profile.
    if (!told_of_bonus) Announce(SetId::ext, profile_data.secretunlock, "secretunlock");
  }

  void PreClose() override {
    audio().StopAllEnv();
    audio().StopAllMus();
    scene.StopTween(kGear, Channel::ang);
    // Stopping the tween alone would not do, as the timer would start the next turn.
    scene.SetSceneProps(kGearTimer, {prop::playing = false});
  }

  // With the sub-menu open, the back key closes it first; otherwise it asks about quitting.
  void GoBack() override { sub_menu_active_ ? closeGearSubMenu() : dialog().MenuQuit(); }

 private:
  void BindButtons() {
    Bind("menu_but_play", [this] { Swell("menu_but_play", [this] { dialog().MenuPlay(); }); });
    Bind("menu_but_credits", [this] { dialog().MenuCredits(); });
    Bind("menu_but_support", [this] { dialog().SupportDown(); });
    Bind("menu_but_terms", [this] { dialog().TermsDown(); });
    Bind("menu_but_privacy", [this] { dialog().PolicyDown(); });
    // Bound without a click, because closeGearSubMenu plays the sound itself, for this button and
    // for the back key alike.
    Bind(kBackButton, [this] { closeGearSubMenu(); });
    BindWithClick("menu_but_options", [this] { dialog().MenuOptions(); });
    BindWithClick("menu_but_profile", [this] { dialog().MenuProfile(); });
    BindWithClick("menu_but_extra", [this] { Swell("menu_but_extra", [this] { GotoRoom("rm_extra"); }); });
    BindWithClick("menu_but_sequel", [this] { GotoRoom("rm_sequel"); });
    BindWithClick("menu_but_moregames", [this] { host.phone.OpenMoreGamesStore(); });
    BindWithClick("menu_but_personaldata", [this] { dialog().ShowMessage("personaldata"); });
    BindWithClick("menu_but_gear", [this] { Swell("menu_but_gear", [this] { ShowSubMenu(true); }); });
    BindWithClick("menu_but_quit", [this] { dialog().MenuQuit(); });
    // On devices there is no quit button.
    SetLive("menu_but_quit", !port().inDevices());
  }

  void Bind(Name button, Callback action) {
    OnPress(button, std::move(action));
    // "menu_but_play" glows with "spr_menu_but_play_focus". The back button's name already starts
    // with "spr_", so it only gets the ending.
    const std::string focus = Cat(button.starts_with("spr_") ? "" : "spr_", button, "_focus");
    HoverGlow{.focus = focus, .sound = "common/audio/aud_guidance"}.Bind(*this, button);
  }

  void BindWithClick(Name button, Callback action) {
    Bind(button, [this, action = std::move(action)] {
      dialog().button_click_sound();
      action();
    });
  }

  // Holds the button large, and all input off, for a moment before the action.
  void Swell(Name button, Callback action) {
    scene.SetSceneProps(button, {prop::scale_x = kSwellScale, prop::scale_y = kSwellScale});
    port().TapDown(kSwellSeconds, [this, button, action = std::move(action)] {
      // The size is put back before the action, which may leave the room and would otherwise leave
      // the button large.
      scene.SetSceneProps(button, {prop::scale_x = 1, prop::scale_y = 1});
      action();
    });
  }

  void closeGearSubMenu() {
    dialog().button_click_sound();
    Swell(kBackButton, [this] { ShowSubMenu(false); });
  }

  // Keeps the flag and the node in step. GoBack relies on the flag, so the sub-menu should be
  // shown or hidden only through here.
  void ShowSubMenu(bool shown) {
    sub_menu_active_ = shown;
    SetLive(kSubMenu, shown);
  }

  // One step of about 45 degrees, starting from wherever the gear stands, so a turn cut short by
  // PreClose goes on from there without a jump.
  void gearOverAngle() {
    const double angle = scene.Props(kGear).ang;
    scene.TweenProperty(kGear, Channel::ang,
                        {{0, kLinear, angle}, {kGearTurnSeconds, kLinear, angle + kGearStep}});
    // The timer outlasts the turn by half a second: the gear turns for 1 second, rests for 0.5,
    // and is then called on again.
    scene.SetSceneProps(kGearTimer, {prop::time = kGearTurnSeconds + kGearRestSeconds,
                                     prop::endtrig = [this] { gearOverAngle(); }, prop::playing = true});
  }

  // Tells, once for each profile, what winning the set has unlocked. False when there is nothing to tell.
  bool Announce(SetId set, bool& announced, Name message) {
    const SetCommon& saved = profile_data.Set(set).common;
    // A set that is won but begun again is not announced; the message waits until gamestart is
    // off.
    if (!saved.gamewin || saved.gamestart || announced) return false;
    dialog().ShowMessage(message);
    // The flag is a reference into the profile and must be set before the store below, or the
    // message would come again after a restart.
    announced = true;
    level.saved.StoreProfiles();
    return true;
  }

  bool sub_menu_active_ = false;
  bool was_opened_ = false;
};

}  // namespace

std::unique_ptr<Place> MakeMainMenu(Level& level) { return std::make_unique<MainMenu>(level); }

}  // namespace qm
