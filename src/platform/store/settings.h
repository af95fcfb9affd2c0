// The options that belong to the machine and not to a profile.
#pragma once

#include <array>

namespace qm {

class DataFolder;

inline constexpr double kMinGamma = 0.5;
inline constexpr double kMaxGamma = 1.5;

struct Settings {
  std::array<double, 4> gains{0.8, 0.6, 0.5, 0.9};  // In the order of SoundCategory.
  double gamma = 1;
  bool fullscreen = false;
  bool wide_layout = true;
  bool system_pointer = false;
  bool low_effects = false;
};

// Whatever is missing, unreadable or out of range reads as the default.
Settings ReadSettings(DataFolder& folder);
bool WriteSettings(DataFolder& folder, const Settings& settings);

}  // namespace qm
