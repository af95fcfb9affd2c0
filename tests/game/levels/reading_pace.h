// How long a film's line of subtitle stands so that it can be read.
#pragma once

#include <algorithm>
#include <string_view>

namespace qm {

// At an easy pace, a second for every sixteen letters, and never less than a short sentence takes.
inline double SecondsToRead(std::string_view text) {
  constexpr double kLettersASecond = 16;
  constexpr double kLeast = 2.5;
  return std::max(kLeast, static_cast<double>(text.size()) / kLettersASecond);
}

}  // namespace qm
