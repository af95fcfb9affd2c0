/*
 * Gives node properties as text and makes settings from text, both by name. QM_NODE_PROPERTIES is
 * expanded once for each direction into a row of comparisons, so a property added to that list is
 * covered here too. The property's type then picks the Text overload or the Parse branch.
 */
#include "playtest/prop_text.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qm {
namespace {

// Flags arrive here too, as 1 or 0. {:g} keeps six digits, so 1234567 reads 1.23457e+06.
std::string Text(double number) { return fmt::format("{:g}", number); }
std::string Text(const std::string& text) { return text; }
std::string Text(const Callback& handler) { return handler ? "set" : "none"; }

template <class T>
Setting Parse(PropKey<T> key, const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return key = text;
  } else if constexpr (std::is_same_v<T, Callback>) {
    throw std::runtime_error("a handler cannot be set");
  } else {
    return key = static_cast<T>(ParseNumber(text));
  }
}

}  // namespace

std::optional<std::string> PropText(const NodeProps& props, std::string_view key) {
#define QM_READ(type, name, initial) \
  if (key == #name) return Text(props.name);
  QM_NODE_PROPERTIES(QM_READ)
#undef QM_READ
  return std::nullopt;
}

Setting ParseSetting(std::string_view key, const std::string& text) {
#define QM_PARSE(type, name, initial) \
  if (key == #name) return Parse(prop::name, text);
  QM_NODE_PROPERTIES(QM_PARSE)
#undef QM_PARSE
  throw std::runtime_error(fmt::format("there is no property \"{}\"", key));
}

double ParseNumber(const std::string& text) {
  constexpr double kLargest = 1e9;  // Still an int.
  double number = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  // The whole text has to be used up, so 12px is refused at the p. The comparison is negated so
  // that nan, which from_chars accepts, is refused as well.
  if (result.ec != std::errc() || result.ptr != end || !(std::abs(number) <= kLargest)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

}  // namespace qm
