#include "platform/services/assignments.h"

#include <fmt/core.h>

#include <fstream>
#include <stdexcept>

namespace qm {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Assignment ParseAssignment(std::string_view line) {
  const std::size_t equals = line.find('=');
  const std::string_view key = Trimmed(line.substr(0, equals));
  if (equals == std::string_view::npos || key.empty()) throw std::runtime_error("expected \"key = value\"");
  return {std::string(key), std::string(Trimmed(line.substr(equals + 1)))};
}

std::vector<std::string> ReadAssignments(const std::string& file,
                                         const std::function<void(Assignment)>& take) {
  std::vector<std::string> errors;
  std::ifstream stream(file);
  std::string line;
  for (int number = 1; std::getline(stream, line); ++number) {
    const std::string_view text = Trimmed(line);
    if (text.empty() || text.starts_with('#')) continue;
    try {
      take(ParseAssignment(text));
    } catch (const std::runtime_error& error) {
      errors.push_back(fmt::format("{}:{}: {}", file, number, error.what()));
    }
  }
  if (!stream.eof()) errors.push_back(file + ": cannot be read");
  return errors;
}

}  // namespace qm
