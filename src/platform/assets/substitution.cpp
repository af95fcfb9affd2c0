/*
 * Replaces each brace group in an attribute's text by a variable's text or by the worked-out
 * result of a sum. Substituted finds the groups and tries the whole content as a variable name
 * first; what is no name goes to a Calculator, made anew for that one sum. The Calculator descends
 * from Sum through Product to Factor, and all of them eat the same remaining text from its front.
 */
#include "platform/assets/substitution.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace qm {
namespace {

// Each nested Factor has eaten at least a minus sign or an opening bracket, so the depth cannot
// exceed the length.
constexpr std::size_t kMaxSumLength = 200;  // This also bounds the recursion.

// Searches from the innermost variable outwards, so an inner one hides an outer one of the same
// name. Null if none matches.
const Variable* Find(const Variable* variable, std::string_view name) {
  while (variable && variable->name != name) variable = variable->outer;
  return variable;
}

class Calculator {
 public:
  Calculator(std::string_view sum, const Value& attribute, const Variable* variables)
      : rest_(sum), attribute_(attribute), variables_(variables) {}

  double Result() {
    // Checked before the descent starts, since the length is what limits its depth.
    if (rest_.size() > kMaxSumLength) attribute_.Fail("the sum is too long");
    const double result = Sum();
    // Text left over, as in "2 3", is an error, and so is a division by zero, which gives an
    // infinity or NaN.
    if (!Trimmed(rest_).empty() || !std::isfinite(result)) FailMalformed();
    return result == 0 ? 0 : result;  // Never "-0".
  }

 private:
  // Operators of one rank are applied from left to right: "8-3-2" gives 3, and "2+3*4" gives 14
  // because Product takes "3*4" whole.
  double Sum() {
    for (double sum = Product();;) {
      if (Take('+')) {
        sum += Product();
      } else if (Take('-')) {
        sum -= Product();
      } else {
        return sum;
      }
    }
  }

  double Product() {
    for (double product = Factor();;) {
      if (Take('*')) {
        product *= Factor();
      } else if (Take('/')) {
        product /= Factor();
      } else if (Take('%')) {
        // The result has the sign of the left side: "-7 % 3" is -1. Fractions work too: "7.5 % 2"
        // is 1.5.
        product = std::fmod(product, Factor());
      } else {
        return product;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) return SumUpTo(')');
    // Tested before the number is read, so that "inf" and "nan", which from_chars would accept,
    // count as variable names.
    if (!rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0]))) return VariableValue();
    double number = 0;
    // Take has already removed the blanks in front, which from_chars does not skip.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) FailMalformed();
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  double VariableValue() {
    const auto in_name = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, in_name));
    rest_.remove_prefix(name.size());
    const Variable* variable = Find(variables_, name);
    if (!variable) attribute_.Fail(fmt::format("\"{}\" is not given", name));
    // Carries the variable's name and text with the attribute's place, so that a failure names the
    // variable.
    const Value value{attribute_.place, name, variable->text};
    if (!Take('[')) return value.Number();
    const double index = SumUpTo(']');
    const std::vector<double> list = ParseNumbers(value.text).value_or(std::vector<double>());
    // Compared as doubles before the cast, which would be undefined for a negative or huge index.
    // A fraction is cut off: [1.5] reads the second number. A text that is no list of numbers
    // counts as an empty one.
    if (!(index >= 0 && index < static_cast<double>(list.size()))) value.Fail("too few numbers");
    return list[static_cast<std::size_t>(index)];
  }

  double SumUpTo(char closing) {
    const double sum = Sum();
    if (!Take(closing)) FailMalformed();
    return sum;
  }

  // Removes blanks even when the sign is not there; Factor relies on that.
  bool Take(char sign) {
    rest_ = Trimmed(rest_);
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void FailMalformed() const { attribute_.Fail("the sum in braces cannot be worked out"); }

  std::string_view rest_;
  const Value& attribute_;
  const Variable* variables_;
};

}  // namespace

// Inserted text goes to the result and is not searched for braces again.
std::string Substituted(const Value& attribute, const Variable* variables) {
  constexpr std::size_t kMaxLength = 1 << 16;
  std::string result;
  std::string_view rest = attribute.text;
  for (std::size_t close; (close = rest.find('}')) != std::string_view::npos; rest.remove_prefix(close + 1)) {
    // Looking back from the closing brace finds the innermost group. With x = 2, "{{x},3}" first
    // becomes "{2"; the rest, ",3}", then meets the comma and is copied, which gives "{2,3}".
    const std::size_t open = rest.find_last_of("{,", close);
    if (open == std::string_view::npos || rest[open] == ',') {
      result += rest.substr(0, close + 1);
      continue;
    }
    const std::string_view inside = rest.substr(open + 1, close - open - 1);
    const Variable* variable = Find(variables, inside);
    result += rest.substr(0, open);
    // A variable's text is inserted unchanged, so "007" stays "007", while the sum "i+0" would
    // give "7". Ten digits hide rounding errors: 0.1+0.2 gives "0.3".
    result +=
        variable ? variable->text : fmt::format("{:.10g}", Calculator(inside, attribute, variables).Result());
    if (result.size() > kMaxLength) attribute.Fail("grows too long");
  }
  return result.append(rest);
}

}  // namespace qm
