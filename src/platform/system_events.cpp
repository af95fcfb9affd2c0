/*
 * Turns keys, pauses and finished screenshots into bus messages, chosen by platform and developer
 * mode where these matter. Each message goes through Send, which reports a failure as a message
 * too.
 */
#include "platform/system_events.h"

#include "platform/host.h"
#include "platform/messages.h"
#include "platform/scene/scene.h"

namespace qm {
namespace {

// An exception from the first send becomes a ScriptFaultEvent and stops here; one thrown while
// that event is sent reaches the caller.
template <class Message>
void Send(Host& host, const Message& message) {
  try {
    host.bus.BusSend(message);
  } catch (const std::exception& error) {
    host.bus.BusSend(ScriptFaultEvent{error.what()});
  }
}

}  // namespace

void SendKey(Host& host, Scene& scene, int key, bool alt) {
  if (key == kKeyBackspace && scene.TypeKey(EditKey::kBackspace)) return;
  if (key == kKeyEnter && scene.TypeKey(EditKey::kEnter)) return;
  // No return follows: in developer mode the same key also goes on to the developer messages.
  if (key == kKeyEscape && host.config.PlatformName() == "android") Send(host, BackKeyEvent{});

  if (!host.dev.IsDevMode()) return;
  if (alt && key == kKeyF1) {
    Send(host, DevAltF1Event{});
  } else {
    Send(host, DevKeyEvent{key});
    Send(host, DevPanelKeyEvent{key});
  }
}

void SendPaused(Host& host, bool paused) {
  const std::string platform = host.config.PlatformName();
  if (platform != "android" && platform != "ios") {
    paused ? Send(host, PauseShowCommand{}) : Send(host, PauseHideCommand{});
  } else if (paused) {
    Send(host, AppPausedEvent{});
  } else {
    Send(host, AppResumedEvent{});
    // iOS gets both messages, the resumed one first.
    if (platform == "ios") Send(host, AppUnpausedEvent{});
  }
}

void SaveScreenshot(Host& host, const std::function<bool(const std::string& file)>& write) {
  const std::string stem = Config::LocalTimeText("screenshot-%Y%m%d-%H%M%S");
  // A failure is logged. The event is sent all the same, since review mode halts the level until it comes.
  host.desktop.SaveDocument(stem, ".png", write);
  Send(host, ScreenshotSavedEvent{});
}

}  // namespace qm
