/*
 * Translates an SDL key code by searching a constant table of key runs. A match's place in its
 * run, added to the run's first code, gives the result.
 */
#include "platform/desktop/virtual_keys.h"

#include <SDL_keycode.h>

namespace qm {
namespace {

// SDL's codes from `first` to `last` have the virtual-key codes from `code` on.
struct KeyRun {
  SDL_Keycode first;
  int code;
  // Left out for a single key, so the run is one long.
  SDL_Keycode last = first;
};

// clang-format off
constexpr KeyRun kKeys[] = {
    {SDLK_a, 'A', SDLK_z}, {SDLK_0, '0', SDLK_9}, {SDLK_F1, 112, SDLK_F12},
    {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},
    {SDLK_LSHIFT, 16}, {SDLK_RSHIFT, 16}, {SDLK_LCTRL, 17}, {SDLK_RCTRL, 17}, {SDLK_LALT, 18}, {SDLK_RALT, 18},
    {SDLK_PAUSE, 19}, {SDLK_CAPSLOCK, 20}, {SDLK_NUMLOCKCLEAR, 144}, {SDLK_SCROLLLOCK, 145},
    {SDLK_PAGEUP, 33}, {SDLK_PAGEDOWN, 34}, {SDLK_END, 35}, {SDLK_HOME, 36}, {SDLK_INSERT, 45}, {SDLK_DELETE, 46},
    {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40},
    {SDLK_KP_0, 96}, {SDLK_KP_1, 97, SDLK_KP_9},
    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107}, {SDLK_KP_MINUS, 109}, {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},
    {SDLK_SEMICOLON, 186}, {SDLK_EQUALS, 187}, {SDLK_PLUS, 187}, {SDLK_COMMA, 188}, {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190}, {SDLK_SLASH, 191}, {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219, SDLK_RIGHTBRACKET}, {SDLK_QUOTE, 222},
};
// clang-format on

}  // namespace

int VirtualKey(std::int32_t sdl_key) {
  // Linear, and the first run that holds the key wins.
  for (const KeyRun& run : kKeys) {
    // SDLK_c is 99 and SDLK_a is 97, so C gives 65 + 2 = 67. The bracket run also covers the
    // backslash between them: 219 + 1 = 220.
    if (sdl_key >= run.first && sdl_key <= run.last) return run.code + (sdl_key - run.first);
  }
  return 0;
}

}  // namespace qm
