// Turns what happens outside the game, a key or the window being put away, into the game's messages.
// The window and the tests share this one path.
#pragma once

#include <functional>
#include <string>

namespace qm {

class Host;
class Scene;

// Virtual-key codes. Letters and digits are those of their capitals in ASCII.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyF1 = 112;

// Edits the text entry, is the back key on Android, and reaches the developer tools of a developer build.
void SendKey(Host& host, Scene& scene, int key, bool alt = false);

// The messages with which the present platform tells that the game was put away, or is back.
void SendPaused(Host& host, bool paused);

// Answers TakeScreenshotCommand: has `write` fill a PNG file among the documents, then tells the game, even
// if that failed.
void SaveScreenshot(Host& host, const std::function<bool(const std::string& file)>& write);

}  // namespace qm
