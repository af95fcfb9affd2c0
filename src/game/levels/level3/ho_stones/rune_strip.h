// The strip of rune tiles under the archway's stones: twelve pairs of runes, of which the first five tiles
// still on the strip are in view.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace qm::stones {

inline constexpr int kRunes = 24;  // Numbered from 1.
inline constexpr int kPairs = 12;  // Numbered from 1; pair k is the task "task_<k>".
inline constexpr int kSlots = 5;
inline constexpr double kFirstSlotX = -200;
inline constexpr double kLastSlotX = 240;
inline constexpr double kSlotPitch = 110;

// The pair that holds this rune, and the rune it pairs with.
int PairOf(int rune);
int PartnerOf(int rune);
// The two runes of pair k, the lower first.
std::pair<int, int> RunesOf(int pair);

// Slot j counts from 1.
constexpr double SlotX(int j) { return kFirstSlotX + kSlotPitch * (j - 1); }
constexpr bool InWindow(double x) { return x >= kFirstSlotX && x <= kLastSlotX; }

// The number at the end of "itm_stones_task_17" or "task_12", if it lies within 1..most.
std::optional<int> NumberAtEnd(std::string_view name, int most);

// The runes still on the strip, in strip order.
using Strip = std::vector<int>;

Strip FullStrip();
// The runes in view.
Strip Visible(const Strip& strip);
// The pairs whose two runes are both in view, in ascending order.
std::vector<int> WholePairsInView(const Strip& strip);
// The strip after pair k has been matched.
Strip WithoutPair(const Strip& strip, int pair);

}  // namespace qm::stones
