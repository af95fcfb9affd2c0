/*
 * Turns a handler line into one callback, in two stages. ParseVerbLine drives a Reader over the
 * text and yields verbs with typed arguments; Compile then looks each verb up and copies its
 * operation into the callback. Argument types are not checked at either stage: an operation that
 * asks for the wrong one throws while the callback runs.
 */
#include "platform/scene/verbs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qm {
namespace {

// An absent value and one of another type end in the same exception. The message counts from 1, so
// index 0 is reported as "argument 1". The reference points into `values`.
template <class T>
const T& Argument(const std::vector<VerbArgs::Value>& values, std::size_t index, const char* expected) {
  const T* value = index < values.size() ? std::get_if<T>(&values[index]) : nullptr;
  if (!value) throw std::invalid_argument("argument " + std::to_string(index + 1) + " must be " + expected);
  return *value;
}

// Reads a line from left to right. Each reader skips the blanks before its token.
class Reader {
 public:
  explicit Reader(std::string_view line) : rest_(line) {}

  bool AtEnd() {
    SkipBlanks();
    return rest_.empty();
  }

  // Nothing but blanks is consumed on a mismatch, so callers can try one symbol after another.
  bool Take(char symbol) {
    if (AtEnd() || rest_.front() != symbol) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // May be empty. The result is a view into the line, and a dot belongs to the word.
  std::string_view Word() {
    SkipBlanks();
    const auto in_word = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    std::size_t length = 0;
    while (length < rest_.size() && in_word(rest_[length])) ++length;
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  // "()" gives an empty list, while no result means malformed. In "(1,)" the comma is taken, then
  // Value finds no token at ")" and the line is refused.
  std::optional<VerbArgs> Arguments() {
    if (!Take('(')) return {};
    std::vector<VerbArgs::Value> values;
    while (!Take(')')) {
      if (!values.empty() && !Take(',')) return {};
      auto value = Value();
      if (!value) return {};
      values.push_back(std::move(*value));
    }
    return VerbArgs(std::move(values));
  }

 private:
  void SkipBlanks() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front()))) rest_.remove_prefix(1);
  }

  std::optional<VerbArgs::Value> Value() {
    if (Take('"')) return TextUpTo('"');
    if (Take('\'')) return TextUpTo('\'');
    if (Take('{')) return RestOfPosition();
    // Numbers go before words, because Word would also accept digits.
    if (const auto number = Number()) return *number;
    const std::string_view word = Word();
    // A present value that holds nothing, unlike the empty result below, which means malformed.
    if (word == "nil") return VerbArgs::Value();
    if (word == "true" || word == "false") return word == "true";
    return {};
  }

  // There are no escapes: the text ends at the next quote of the same kind, and blanks inside it
  // are kept.
  std::optional<VerbArgs::Value> TextUpTo(char quote) {
    const std::size_t end = rest_.find(quote);
    if (end == std::string_view::npos) return {};
    std::string text(rest_.substr(0, end));
    rest_.remove_prefix(end + 1);
    return text;
  }

  std::optional<VerbArgs::Value> RestOfPosition() {
    const auto x = Number();
    if (!x || !Take(',')) return {};
    const auto y = Number();
    if (!y || !Take('}')) return {};
    return Point{*x, *y};
  }

  // On failure the token stays unread, so Value can still try it as a word. "12abc" reads as 12,
  // and the "abc" left over makes Arguments refuse the line.
  std::optional<double> Number() {
    SkipBlanks();
    double number = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return {};
    rest_.remove_prefix(end - rest_.data());
    return number;
  }

  std::string_view rest_;
};

}  // namespace

bool VerbArgs::Has(std::size_t index) const {
  return index < values_.size() && !std::holds_alternative<std::monostate>(values_[index]);
}

bool VerbArgs::Flag(std::size_t index) const {
  // Any number other than 0 counts as true.
  if (Has(index) && std::holds_alternative<double>(values_[index])) return Number(index) != 0;
  return Argument<bool>(values_, index, "a flag");
}

double VerbArgs::Number(std::size_t index) const { return Argument<double>(values_, index, "a number"); }

const std::string& VerbArgs::Text(std::size_t index) const {
  return Argument<std::string>(values_, index, "a text");
}

Point VerbArgs::Position(std::size_t index) const { return Argument<Point>(values_, index, "a position"); }

void Verbs::Register(std::string_view name, Operation operation) {
  operations_.insert_or_assign(std::string(name), std::move(operation));
}

std::optional<std::vector<VerbCall>> ParseVerbLine(std::string_view line) {
  std::vector<VerbCall> calls;
  Reader reader(line);
  do {
    const std::string_view verb = reader.Word();
    auto arguments = reader.Arguments();
    if (verb.empty() || !arguments) return {};
    // Copied, since `verb` only views the line.
    calls.push_back({std::string(verb), std::move(*arguments)});
  } while (reader.Take(';') && !reader.AtEnd());
  if (!reader.AtEnd()) return {};
  return calls;
}

std::optional<Callback> Verbs::Compile(std::string_view line) const {
  std::optional<std::vector<VerbCall>> parsed = ParseVerbLine(line);
  if (!parsed) return {};
  std::vector<std::pair<Operation, VerbArgs>> calls;
  for (VerbCall& call : *parsed) {
    const auto operation = operations_.find(call.verb);
    // Every verb is resolved before anything runs, so an unknown second verb keeps the first from
    // running too.
    if (operation == operations_.end()) return {};
    calls.emplace_back(operation->second, std::move(call.args));
  }
  // The callback owns its copies, so a later Register does not change it. If an operation throws,
  // those after it do not run.
  return [calls = std::move(calls)] {
    for (const auto& [operation, arguments] : calls) operation(arguments);
  };
}

}  // namespace qm
