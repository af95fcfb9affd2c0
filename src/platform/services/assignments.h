// Files of "key = value" lines, in which "#" starts a comment line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct Assignment {
  std::string key;
  std::string value;
};

// Both sides are trimmed. Throws std::runtime_error when there is no "=" or no key.
Assignment ParseAssignment(std::string_view line);

// Hands over each line, and gives back a "file:line: message" for each that is malformed or at which `take`
// threw.
std::vector<std::string> ReadAssignments(const std::string& file,
                                         const std::function<void(Assignment)>& take);

}  // namespace qm
