// The credits, visited from the main menu or the options, and rolled at the end of a story.
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/places.h"
#include "game/rules/audio.h"
#include "game/rules/bonus_rooms.h"
#include "game/shared/common.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"
#include "game/shared/subroom.h"
#include "platform/host.h"

namespace qm {
namespace {

// The text scrolls up for nearly four minutes while the quit button appears after a few seconds.
// The button, the back key and the end of the scroll all pass through Leave, which lets one of
// them through to Exit. Exit then either returns to the room the player came from or, when the
// current set's outro has been seen, stores everything and switches to the game entry of the menu.
// PreOpen has by then already marked that story as won.
constexpr Name kScroll = "obj_credits_screens";
constexpr Name kQuit = "obj_credits_btn_quit";
constexpr double kScrollFromY = 300;
constexpr double kScrollToY = -7100;
constexpr double kScrollSeconds = 230;
constexpr double kFinalFadeSeconds = 2;

class Credits : public MenuRoom {
 public:
  explicit Credits(Level& level) : MenuRoom(level, "rm_credits") {}

  void Init() override {
    SelectPointerImage(CURSOR_DEFAULT);
    BindButton(kQuit, "spr_credits_btn_quit_focus", [this] { QuitClk(); });
  }

  void PreOpen() override {
    scene.SetSceneProps(name(), {prop::alp = 1});
    // Input is taken from the close-up underneath for as long as the credits are open. Close gives
    // it back.
    if (subroom().IsInSubRoom()) scene.SetSceneProps("subroom", {prop::input = false});
    scene.SetSceneProps(kQuit, {prop::alp = 0, prop::input = false});
    // A plain visit from the menu stops here and leaves the saved progress untouched.
    if (!IsStoryFinished()) return;
    SetCommon& story = profile_data.CurrentSet().common;
    story.gamewin = true;
    story.gamestart = false;
    level.saved.StoreProfiles();  // The player may well close the game while the credits roll.
  }

  void Open() override {
    Screen();
    // The button stays invisible for 4 seconds, fades in during the fifth, and takes input only
    // when fully shown.
    scene.TweenProperty(kQuit, Channel::alp, {{0, kLinear, 0}, {4, kLinear, 0}, {5, kLinear, 1}},
                        [this] { scene.SetSceneProps(kQuit, {prop::input = true}); });
    audio().StopAllMus();
    audio().PlayMusEnv("common/audio/mus_env/aud_track11_mus_env");
    audio().EnvPlay({"common/audio/aud_yard_env"}, 1);
  }

  void Close() override {
    // Set only by Exit, so a close that did not come from there skips this.
    if (bonus_exit_due_) bonus_rooms().ExitBonusRm();
    if (subroom().IsInSubRoom()) scene.SetSceneProps("subroom", {prop::input = true});
    // Both tweens are stopped before the scroll is put back, or a running one could move it again.
    // The room's own alpha is restored in PreOpen.
    scene.StopTween(kScroll, Channel::pos_y);
    scene.StopTween(name(), Channel::alp);
    scene.SetSceneProps(kScroll, {prop::pos_x = 0, prop::pos_y = kScrollFromY});
  }

  void GoBack() override { QuitClk(); }

 private:
  bool IsStoryFinished() const {
    const SetId set = profile_data.currentprogress;
    // The set scr never counts as finished. The others each have an outro step of their own to
    // look for.
    return set != SetId::scr && profile_data.Set(set).IsDone(set == SetId::std ? "see_outro3" : "see_outro4");
  }

  void Screen() {
    rolling_ = true;
    scene.SetSceneProps(name(), {prop::input = true});
    // The way is 7400 units long, about 32 a second. Leave is called only after the closing fade,
    // so the quit button still works during those last 2 seconds.
    scene.TweenProperty(
        kScroll, Channel::pos_y, {{0, kLinear, kScrollFromY}, {kScrollSeconds, kLinear, kScrollToY}},
        [this] { Fade(name(), 1, 0, kFinalFadeSeconds, [this] { Leave([this] { Exit(); }); }); });
  }

  void QuitClk() {
    Leave([this] {
      // Holds the button for half a second and fades it out in the next 0.3, and only then leaves.
      scene.TweenProperty(kQuit, Channel::alp, {{0, kLinear, 1}, {0.5, kLinear, 1}, {0.8, kLinear, 0}},
                          [this] { Exit(); });
      dialog().button_click_sound();
    });
  }

  // Of the button, the back key and the end of the scroll, only the first takes its way out.
  void Leave(const Callback& way_out) {
    if (!rolling_) return;
    rolling_ = false;
    scene.SetSceneProps(name(), {prop::input = false});
    way_out();
  }

  void Exit() {
    audio().StopAllMus();
    bonus_exit_due_ = true;
    if (IsStoryFinished()) return StoreAndLeave();
    const std::string return_room = common().GetCurrentRoom();
    GotoRoom(return_room.empty() ? "rm_menu" : return_room);
  }

  void StoreAndLeave() {
    level.saved.StoreProfiles();
    host.StoreSettings();
    SelectPointerImage(CURSOR_DEFAULT);
    common().LevelSwitch(MenuEntry::game);
  }

  bool rolling_ = false;
  bool bonus_exit_due_ = false;
};

}  // namespace

std::unique_ptr<Place> MakeCredits(Level& level) { return std::make_unique<Credits>(level); }

}  // namespace qm
