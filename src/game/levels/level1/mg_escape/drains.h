// The maze of drains between the cellar and the yard: numbered crossings, and where each arrow leads.
#pragma once

#include <array>
#include <optional>

namespace qm::drains {

inline constexpr int kCrossings = 42;  // Numbered from 1.
inline constexpr int kStart = 20;
inline constexpr int kGoal = 28;

enum Arrow { kLeft = 1, kUp, kRight, kDown };
inline constexpr std::array kArrows{kLeft, kUp, kRight, kDown};

// Nothing where no passage leaves that way.
std::optional<int> Link(int crossing, Arrow arrow);

}  // namespace qm::drains
