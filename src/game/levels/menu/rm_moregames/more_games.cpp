// A shelf of other games. The address of each one's page is the setting "url.game.<n>", or
// "url.game.<n>.mac".
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/places.h"
#include "game/rules/audio.h"
#include "game/rules/game_modes.h"
#include "game/shared/subroom.h"
#include "platform/host.h"

namespace qm {
namespace {

// Shows fifteen game covers, each opening a close-up subroom whose button leads to that game's web
// page. Init wires covers, close-ups and buttons by the same number from 1 to kGameCount. The room
// keeps no state of its own, since every handler carries the name or number it needs. The ambience
// starts in PreOpen and is stopped in Close.
constexpr Name kAmbience = "common/audio/aud_more_games_env";
constexpr int kGameCount = 15;
constexpr double kGlowPeak = 0.8;

class MoreGames : public MenuRoom {
 public:
  explicit MoreGames(Level& level) : MenuRoom(level, "rm_moregames") {}

  void Init() override {
    for (int game = 1; game <= kGameCount; ++game) {
      const std::string cover = Cat("obj_moregames_game", game);
      const std::string close_up = Cat("zz_qk", game);
      subroom().Define(close_up, {.frame = FrameKind::under_frame});
      // The name is captured by value, because close_up lasts for one pass of the loop while the
      // press comes later.
      OnPress(cover, [this, close_up] { subroom().GotoSubRoom(close_up); });
      OnHover(
          cover, [this] { SelectPointerImage(CURSOR_LOUPE); },
          [this] { SelectPointerImage(CURSOR_DEFAULT); });
      BindButton(
          Cat("btn_moregames_button_qk", game), Cat("spr_moregames_button_qk", game, "_focus"),
          [this, game] { ChangeURL(game); }, kGlowPeak);
    }
    BindButton(
        "spr_moregames_button_main_menu", "spr_moregames_button_main_menu_focus",
        [this] { GotoRoom("rm_menu"); }, kGlowPeak);
    game_modes().RestOnLowEffects(name(), {"spr_moregames_light"});
  }

  void PreOpen() override {
    CallEventHandler("update_performance_mode_moregames");
    audio().EnvPlay({std::string(kAmbience)});
  }

  void Close() override { audio().StopAudio(AudioChannel::env, kAmbience, 0.5); }

 private:
  void ChangeURL(int game) {
    // For game 3 a Mac reads "url.game.3.mac", while on other platforms the empty suffix leaves
    // "url.game.3".
    const Name variant = host.config.PlatformName() == "mac" ? ".mac" : "";
    host.desktop.OpenWebPage(host.config.ReadConfigValue(Cat("url.game.", game, variant)));
  }
};

}  // namespace

std::unique_ptr<Place> MakeMoreGames(Level& level) { return std::make_unique<MoreGames>(level); }

}  // namespace qm
