// The virtual-key codes that the game's messages speak in.
#pragma once

#include <cstdint>

namespace qm {

// For an SDL key code; 0 for a key that has none.
int VirtualKey(std::int32_t sdl_key);

}  // namespace qm
