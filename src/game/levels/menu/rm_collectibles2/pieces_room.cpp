// Three pictures, made up of the puzzle pieces found so far. A whole one is offered as a screensaver.
#include "game/levels/menu/menu_room.h"
#include "game/levels/menu/reward_room.h"
#include "game/rules/audio.h"
#include "game/rules/collectibles.h"
#include "game/rules/game_modes.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr int kPageCount = 3;
// Page p holds the pieces after kLastPiece[p - 1], up to kLastPiece[p].
constexpr int kLastPiece[kPageCount + 1] = {0, 8, 24, kPuzzlePieceCount};
constexpr double kTurnSeconds = 0.3;

std::string Page(int page) { return Cat("obj_collectibles2_page", page); }

class PiecesRoom : public RewardRoom {
 public:
  explicit PiecesRoom(Level& level) : RewardRoom(level, "rm_collectibles2") {}

  void Init() override {
    RewardRoom::Init();
    BindButton("collectibles2_btn_lft", [this] { ArrowMouseDown(-1); });
    BindButton("collectibles2_btn_rgt", [this] { ArrowMouseDown(1); });
    for (int page = 1; page <= kPageCount; ++page) {
      BindButton(Cat("collectibles2_page", page, "_setscreensaver"), [this] { OfferScreensaver(); });
    }
    game_modes().RestOnLowEffects(name(), {"obj_collectibles2_anims"});
  }

  void PreOpen() override {
    RewardRoom::PreOpen();
    audio().EnvPlay({"common/audio/aud_maintheme_mus"}, 0.5);
    LoadState();
    // The way in from a chapter hides the windows with the rest of the HUD, but this room asks a question.
    interface().WidgetSetVisible(InterfaceWidget_Window, true);
    interface().WidgetSetInput(InterfaceWidget_Window, true);
  }

  void Close() override {
    audio().StopMusEnv();
    RewardRoom::Close();
  }

 private:
  int& current_page() { return profile_data.collectibles2.current_page; }

  void LoadState() {
    for (int page = 1; page <= kPageCount; ++page) {
      bool complete = true;
      for (int piece = kLastPiece[page - 1] + 1; piece <= kLastPiece[page]; ++piece) {
        const bool taken = collectibles().IsGetCollect2(piece);
        scene.SetSceneProps(Cat("spr_collectibles2_collect", piece, "_used"), {prop::visible = taken});
        complete = complete && taken;
      }
      const bool shown = page == current_page();
      scene.SetSceneProps(Page(page), {prop::visible = shown, prop::input = shown, prop::alp = 1});
      SetLive(Page(page) + "_setscreensaver", complete && host.config.PlatformName() != "mac");
    }
  }

  void ArrowMouseDown(int step) {
    const int next = TurnPage(current_page(), step, kPageCount);
    Lock(true);
    Fade(Page(current_page()), 1, 0, kTurnSeconds);
    scene.SetSceneProps(Page(next), {prop::visible = true});
    Fade(Page(next), 0, 1, kTurnSeconds, [this, next] {
      Lock(false);
      current_page() = next;
      LoadState();
    });
  }

  // The extras room has a row of the same name, so this one is set as it is needed.
  void OfferScreensaver() {
    dialog().SetMessageRow("setscreensaver", {.left = {"yes", [this] { SetScreen(); }},
                                              .right = {"no", [this] { dialog().CloseMessage(); }}});
    dialog().ShowMessage("setscreensaver");
  }

  void SetScreen() {
    const std::string picture =
        Cat("assets/levels/menu/rm_extra/screensaver", current_page(), "/quillmark", current_page());
    if (host.desktop.InstallScreensaver(picture)) return dialog().CloseMessage();
    dialog().SetMessageRow("exportfailed", {.center = {"ok", [this] { dialog().CloseMessage(); }}});
    dialog().ShowMessage("exportfailed");
  }
};

}  // namespace

std::unique_ptr<Place> MakePiecesRoom(Level& level) { return std::make_unique<PiecesRoom>(level); }

}  // namespace qm
