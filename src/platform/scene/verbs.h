// The small language of handlers in scene files and of the developer console:
//
//   GotoRm('yard'); common.GotoSubRoom("zz_lake", nil, {512, 300})
//
// Calls joined by ";", over a table of registered operations. It can do nothing else.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/props.h"

namespace qm {

// A call's arguments, counted from 0. Asking for one that is absent or of another type throws.
class VerbArgs {
 public:
  using Value = std::variant<std::monostate, bool, double, std::string, Point>;

  explicit VerbArgs(std::vector<Value> values) : values_(std::move(values)) {}

  std::size_t size() const { return values_.size(); }
  bool Has(std::size_t index) const;   // Given, and not nil.
  bool Flag(std::size_t index) const;  // true and false, or 1 and 0.
  double Number(std::size_t index) const;
  const std::string& Text(std::size_t index) const;
  Point Position(std::size_t index) const;

 private:
  std::vector<Value> values_;
};

// One call of a handler line, as it is written.
struct VerbCall {
  std::string verb;
  VerbArgs args;
};

// The calls of a line, in order; nothing when it is empty or malformed. Their verbs need not be registered.
std::optional<std::vector<VerbCall>> ParseVerbLine(std::string_view line);

class Verbs {
 public:
  using Operation = std::function<void(const VerbArgs&)>;

  // A name may hold a dot ("common.GotoRoom"). Registering it again replaces it.
  void Register(std::string_view name, Operation operation);

  // Nothing when the line is empty or malformed, or names an operation that is not registered.
  std::optional<Callback> Compile(std::string_view line) const;

 private:
  std::map<std::string, Operation, std::less<>> operations_;
};

}  // namespace qm
