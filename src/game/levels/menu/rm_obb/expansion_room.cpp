// The waiting room for the Android build's expansion files. It leads on to the intro once they are there.
#include "game/levels/menu/places.h"
#include "platform/assets/assets.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

// Decides on opening whether the player can go straight to the intro or has to wait. Any answer of
// the check but "download" or "error" hides the hub and moves on to rm_intro. Otherwise a timer is
// started, and for "download" the room also listens to state, completion and progress messages.
// The subscriptions are held as members and released by PreClose at the latest, since their
// handlers use the room.
constexpr Name kHub = "obj_obb_hub";
constexpr Name kTimer = "tmr_obb_progress";
constexpr double kTimerSeconds = 1;
constexpr double kHideSeconds = 0.1;

class ExpansionRoom : public Place {
 public:
  explicit ExpansionRoom(Level& level) : Place(level, "rm_obb") {}

  void Init() override { Log("[Init]"); }

  void PreOpen() override {
    Log("[PreOpen]");
    const std::string need_download_obb = host.phone.CheckExpansionFiles();
    if (need_download_obb != "download" && need_download_obb != "error") return StartAnimHideByLocalObb();
    StartTimerProgress();
    // After an error the subscriptions stay empty, and PreClose can clear them all the same.
    if (need_download_obb == "error") return;
    state_ =
        bus.BusSubscribe<ExpansionStateEvent>([this](const auto& event) { DownloadStateChanged(event); });
    complete_ = bus.BusSubscribe<ExpansionCompleteEvent>([this](const auto&) { DownloadIsComplete(); });
    progress_ = bus.BusSubscribe<ExpansionProgressEvent>([this](const auto&) { Log("[UpdateProgress]"); });
  }

  void Open() override { Log("[Open]"); }

  void PreClose() override {
    Log("[PreClose]");
    state_ = {};
    DownloadIsComplete();
  }

  void Close() override { Log("[Close]"); }

 private:
  void Log(std::string_view text) const { HostLog(Cat("[menu::obb] ", text)); }

  void DownloadStateChanged(const ExpansionStateEvent& event) {
    Log("[DownloadStateChanged] state= " + event.state);
    // The state is logged on every build, but it reaches the screen only on a dev host or in dev
    // mode.
    if (!host.dev.IsDevHost() && !host.dev.IsDevMode()) return;
    scene.SetSceneProps("txt_obb_progress_download",
                        {prop::text = host.assets.LookupString("str_rm_obb_progress_" + event.state)});
  }

  // Serves both the completion message and PreClose. The state subscription is left alone here, so
  // state messages are still handled until the room closes.
  void DownloadIsComplete() {
    progress_ = {};
    complete_ = {};
  }

  void StartAnimHideByLocalObb() {
    Log("[StartAnimHideByLocalObb]");
    scene.SetSceneProps(kHub, {prop::input = false, prop::visible = false});
    // The hub has just been made invisible, so this fade works as a delay of 0.1 seconds before
    // EndAnimHide.
    Fade(kHub, 0.1, 0, kHideSeconds, [this] { EndAnimHide(); });
  }

  void EndAnimHide() {
    Log("[EndAnimHide]");
    StopTimerProgress();
    GotoRoom("rm_intro");
  }

  void StartTimerProgress() {
    Log("[StartTimerProgress]");
    // The trigger only writes to the log, and no other step of the room waits for it.
    scene.SetSceneProps(kTimer,
                        {prop::time = kTimerSeconds, prop::endtrig = [this] { Log("[UpdateTimerProgress]"); },
                         prop::playing = true});
  }

  void StopTimerProgress() {
    Log("[StopTimerProgress]");
    scene.SetSceneProps("txt_obb_progress", {prop::text = ""});
    scene.SetSceneProps(kTimer, {prop::time = 0, prop::playing = false});
  }

  Subscription state_;
  Subscription complete_;
  Subscription progress_;
};

}  // namespace

std::unique_ptr<Place> MakeExpansionRoom(Level& level) { return std::make_unique<ExpansionRoom>(level); }

}  // namespace qm
