/*
 * Cuts attribute text into words and turns them into checked numbers, shapes or choices. The
 * numeric getters of Value go through Numbers, and Flag goes through OneOf; a mismatch ends in
 * Fail, which throws, so no getter falls back on a default. Trimmed and Split return views into
 * the text they are given, which must outlive them.
 */
#include "platform/assets/values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qm {
namespace {

// Larger than any number that makes sense in an asset, and small enough to be multiplied or made an int.
constexpr double kMaxMagnitude = 1e9;

}  // namespace

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    // At the last word `end` is npos: substr then stops at the end of the text, and the next
    // search finds nothing, which ends the loop.
    const std::size_t end = text.find_first_of(separators, start);
    parts.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return parts;
}

// A text without words gives an empty list, which differs from the nothing given for a bad word.
std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (std::string_view word : Split(text, " \t\r\n,")) {
    // from_chars does not accept a leading plus.
    if (word.starts_with('+')) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end check refuses "12px". The negated comparison also refuses NaN, for which every
    // comparison is false.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= kMaxMagnitude)) {
      return {};
    }
    numbers.push_back(number);
  }
  return numbers;
}

std::vector<double> Value::Numbers(std::initializer_list<std::size_t> counts) const {
  std::optional<std::vector<double>> numbers = ParseNumbers(text);
  if (!numbers || std::ranges::find(counts, numbers->size()) == counts.end()) {
    Fail(fmt::format("expected {} number(s)", fmt::join(counts, " or ")));
  }
  return std::move(*numbers);
}

double Value::Number() const { return Numbers({1})[0]; }

double Value::NonNegative() const {
  const double number = Number();
  if (number < 0) Fail("must not be negative");
  return number;
}

// "2.0" passes and "2.5" fails. The cast cannot overflow a 32-bit int, because ParseNumbers has
// limited the magnitude to 1e9.
int Value::Int() const {
  const double number = Number();
  if (number != std::floor(number)) Fail("expected a whole number");
  return static_cast<int>(number);
}

// The words alternate between off and on, so an odd index means true: "true" is 3, "false" is 2.
bool Value::Flag() const { return OneOf({"0", "1", "false", "true"}) % 2 == 1; }

Point Value::AsPoint() const {
  const std::vector<double> n = Numbers({2});
  return {n[0], n[1]};
}

Size Value::AsSize() const {
  const Point point = AsPoint();
  return {point.x, point.y};
}

Rect Value::AsRect() const {
  const std::vector<double> n = Numbers({4});
  return {n[0], n[1], n[2], n[3]};
}

// Channels are not limited to 0 to 1 here.
Color Value::AsColor() const {
  const std::vector<double> n = Numbers({3});
  return {n[0], n[1], n[2]};
}

// The match is exact in case and blanks. The index follows the order of the list, so reordering a
// caller's words changes its results.
int Value::OneOf(std::initializer_list<std::string_view> words) const {
  const auto* const word = std::ranges::find(words, text);
  if (word == words.end()) Fail(fmt::format("expected one of {}", fmt::join(words, ", ")));
  return static_cast<int>(word - words.begin());
}

void Value::Fail(std::string_view problem) const {
  place.Fail(fmt::format("{}=\"{}\": {}", name, text, problem));
}

}  // namespace qm
