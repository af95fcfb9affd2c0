// How long the process has been running, as the kernel counts it from the exec, for the start-up log line.
#pragma once

#include <optional>

namespace qm {

// To the kernel's clock tick (a hundredth of a second on most machines); nothing where it cannot be read.
std::optional<double> SecondsSinceProcessStart();

}  // namespace qm
