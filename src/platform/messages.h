// The messages that travel between the platform and the game.
#pragma once

#include <string>

namespace qm {

// From the platform.

struct AppClosingEvent {};  // The record is stored after the handlers have run.
struct AppPausedEvent {};
struct AppResumedEvent {};
struct AppUnpausedEvent {};
struct MenuRequestEvent {};
struct BackKeyEvent {};
struct PauseShowCommand {};
struct PauseHideCommand {};
struct LayoutChangedEvent {};

// Both false means that the change could not be made.
struct ScreenModeEvent {
  bool togglefullscreen = false;
  bool togglewidescreen = false;
};

struct SubtitleCommand {
  bool show = false;
  std::string text_id;
};

// A handler threw.
struct ScriptFaultEvent {
  std::string error;
};

struct ExpansionProgressEvent {
  double progress = 0;
  double total = 0;
  double speed = 0;
  double remainingTime = 0;
};
struct ExpansionStateEvent {
  std::string state;
  int stateCode = 0;
};
struct ExpansionCompleteEvent {};

// Developer builds only. Keys are virtual-key codes: Enter 13, Space 32, A 65, F1 112.
struct DevKeyEvent {
  int key = 0;
};
struct DevPanelKeyEvent {
  int key = 0;
};
struct DevAltF1Event {};
struct ScreenshotSavedEvent {};

// To the platform.

struct LevelReadyCommand {};
struct LoadingScreenCommand {
  bool visible = false;
};
struct AllowZoomCommand {
  bool zoom = false;
};
struct ResetZoomCommand {};
struct TakeScreenshotCommand {};
// The node has left the screen, so whatever only it shows may be dropped from memory.
struct ReleaseNodeGraphics {
  std::string node;
};

}  // namespace qm
