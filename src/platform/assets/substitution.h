// The {braces} in a scene file's attributes: a variable's text, or a sum that is worked out.
#pragma once

#include <string>
#include <string_view>

#include "platform/assets/values.h"

namespace qm {

// A repeat's counter or a template's parameter, with those that were in force around it.
struct Variable {
  std::string_view name;
  std::string text;
  const Variable* outer = nullptr;
};

// A sum has numbers, variables, + - * / % and round brackets; `rect[2]` is the third number of a list.
// Braces with a comma in them are a handler's point, and stay. Throws ContentError.
std::string Substituted(const Value& attribute, const Variable* variables);

}  // namespace qm
