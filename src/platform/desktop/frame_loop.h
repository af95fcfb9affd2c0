// Runs an application in a window, with sound, on the wall clock.
#pragma once

#include "platform/application.h"

namespace qm {

// Returns the exit status once the application has been closed: by the window's button, by SIGINT or SIGTERM,
// or by ExitApplication. Throws std::runtime_error when no window can be opened.
int RunWindow(Host& host, const Boot& boot);

}  // namespace qm
