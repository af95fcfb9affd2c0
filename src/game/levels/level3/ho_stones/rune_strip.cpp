/*
 * Answers which runes pair up and which of them are in view, on plain numbers and without touching
 * the scene. A pair's number is its position in one constant table plus one, so reordering the
 * table renumbers the pairs. The strip functions leave their argument as it is and return a new
 * list, so no state is kept between calls.
 */
#include "game/levels/level3/ho_stones/rune_strip.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qm::stones {
namespace {

// Each pair's runes lie close enough on the strip that, in ascending order, a whole pair is always in view.
constexpr std::array<std::pair<int, int>, kPairs> kTable{{{1, 4},
                                                          {2, 7},
                                                          {3, 9},
                                                          {5, 6},
                                                          {8, 11},
                                                          {10, 12},
                                                          {13, 17},
                                                          {14, 16},
                                                          {15, 18},
                                                          {19, 24},
                                                          {20, 22},
                                                          {21, 23}}};

}  // namespace

int PairOf(int rune) {
  const auto found = std::ranges::find_if(
      kTable, [rune](const std::pair<int, int>& pair) { return pair.first == rune || pair.second == rune; });
  // Rune 9 sits in the third entry, at index 2, and gives 3; 0 means no pair holds the rune.
  return found == kTable.end() ? 0 : static_cast<int>(found - kTable.begin()) + 1;
}

int PartnerOf(int rune) {
  const int pair = PairOf(rune);
  // Without this, RunesOf(0) would make at() throw.
  if (pair == 0) return 0;
  const auto [low, high] = RunesOf(pair);
  return rune == low ? high : low;
}

std::pair<int, int> RunesOf(int pair) { return kTable.at(static_cast<std::size_t>(pair - 1)); }

std::optional<int> NumberAtEnd(std::string_view name, int most) {
  // With no underscore, rfind gives npos, and adding 1 wraps to 0, so the whole name is read.
  const std::string_view digits = name.substr(name.rfind('_') + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Trailing characters fail too, but leading zeros pass: "task_07" gives 7.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (number < 1 || number > most) return std::nullopt;
  return number;
}

Strip FullStrip() {
  Strip strip(kRunes);
  for (int rune = 1; rune <= kRunes; ++rune) strip[static_cast<std::size_t>(rune - 1)] = rune;
  return strip;
}

Strip Visible(const Strip& strip) {
  return {strip.begin(), strip.begin() + std::min<std::ptrdiff_t>(kSlots, std::ssize(strip))};
}

std::vector<int> WholePairsInView(const Strip& strip) {
  const Strip view = Visible(strip);
  std::vector<int> pairs;
  for (const int rune : view) {
    // Counting a pair only at its lower rune lists it once. With 2, 3, 5, 6, 7 in view, the result
    // is 2 and 4.
    if (rune < PartnerOf(rune) && std::ranges::count(view, PartnerOf(rune)) > 0)
      pairs.push_back(PairOf(rune));
  }
  std::ranges::sort(pairs);
  return pairs;
}

Strip WithoutPair(const Strip& strip, int pair) {
  Strip rest = strip;
  std::erase_if(rest, [pair](int rune) { return PairOf(rune) == pair; });
  return rest;
}

}  // namespace qm::stones
