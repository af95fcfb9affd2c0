// Files of "key = value" lines, in which "#" starts a comment line.
#pragma once

#include <cstddef>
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
// threw, or a "file: message" alone when it is no file of at most `max_bytes` that can be read.
std::vector<std::string> ReadAssignments(const std::string& file, std::size_t max_bytes,
                                         const std::function<void(Assignment)>& take);

// The whole of a regular file of at most `max_bytes`. Throws std::runtime_error, "file: why", for anything
// else, a pipe or a device among them, without waiting on it.
std::string ReadSmallFile(const std::string& file, std::size_t max_bytes);

}  // namespace qm
