// Reading numbers and lists out of the text of asset files, whatever the locale.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/assets/xml_file.h"
#include "platform/base/geometry.h"

namespace qm {

inline constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text);
// The stretches between any of the separators, less the empty ones.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = kBlanks);
// Finite numbers between blanks or commas; nothing when the text holds anything else.
std::optional<std::vector<double>> ParseNumbers(std::string_view text);

// One attribute. Asking for what it does not hold throws a ContentError that names it.
struct Value {
  XmlPlace place;
  std::string_view name;
  std::string_view text;

  // As many numbers as one of `counts`.
  std::vector<double> Numbers(std::initializer_list<std::size_t> counts) const;
  double Number() const;
  double NonNegative() const;
  int Int() const;
  bool Flag() const;
  Point AsPoint() const;
  Size AsSize() const;
  Rect AsRect() const;
  Color AsColor() const;
  // Which of the words it is, counted from 0.
  int OneOf(std::initializer_list<std::string_view> words) const;

  [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace qm
