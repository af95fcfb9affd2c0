// The pointer's pictures, in the order in which they are registered with the platform.
#pragma once

namespace qm {

enum Cursor {
  CURSOR_NULL,
  CURSOR_DEFAULT,
  CURSOR_LOUPE,
  CURSOR_GET,
  CURSOR_HAND,
  CURSOR_USE,
  CURSOR_DOWN,
  CURSOR_UP,
  CURSOR_LEFT,
  CURSOR_RIGHT,
  CURSOR_DIALOG_CHARACTER,
};

}  // namespace qm
