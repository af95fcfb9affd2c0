/*
 * Reads files of assignments in one pass over text that is loaded whole. ReadSmallFile refuses an
 * unsuitable file before any line is handed over. After that, a bad line costs only itself:
 * ReadAssignments notes the error with its line number and goes on.
 */
#include "platform/services/assignments.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace qm {
namespace {

// "\r" counts as a blank because getline cuts only at "\n", which leaves it on lines that end in
// "\r\n".
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

Assignment ParseAssignment(std::string_view line) {
  // The first "=" splits, so "a=b=c" gives the key "a" and the value "b=c". An empty value is
  // allowed.
  const std::size_t equals = line.find('=');
  const std::string_view key = Trimmed(line.substr(0, equals));
  if (equals == std::string_view::npos || key.empty()) throw std::runtime_error("expected \"key = value\"");
  return {std::string(key), std::string(Trimmed(line.substr(equals + 1)))};
}

std::vector<std::string> ReadAssignments(const std::string& file, std::size_t max_bytes,
                                         const std::function<void(Assignment)>& take) {
  std::string text;
  try {
    text = ReadSmallFile(file, max_bytes);
  } catch (const std::runtime_error& error) {
    // The message already begins with the file's name.
    return {error.what()};
  }
  std::vector<std::string> errors;
  std::istringstream stream(text);
  std::string line;
  // Skipped lines are counted too, so the number matches the file.
  for (int number = 1; std::getline(stream, line); ++number) {
    const std::string_view line_text = Trimmed(line);
    // "#" counts only at the start: "a = 1 # x" has the value "1 # x".
    if (line_text.empty() || line_text.starts_with('#')) continue;
    try {
      take(ParseAssignment(line_text));
    } catch (const std::runtime_error& error) {
      errors.push_back(fmt::format("{}:{}: {}", file, number, error.what()));
    }
  }
  return errors;
}

std::string ReadSmallFile(const std::string& file, std::size_t max_bytes) {
  const auto refuse = [&](std::string_view why) {
    return std::runtime_error(fmt::format("{}: {}", file, why));
  };
  // Not blocking, so that a pipe is refused at once rather than waited on.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) throw refuse(fmt::format("cannot be read: {}", std::strerror(errno)));
  struct stat status {};
  std::string text;
  // Held back rather than thrown on the spot, so that the descriptor is closed first.
  const char* fault = nullptr;
  // Asks the open descriptor, not the path, so the file checked is the one that is read.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    fault = "is not a regular file";
  } else {
    // One byte more than the bound tells a file that has grown past it since.
    text.resize(max_bytes + 1);
    std::size_t length = 0;
    // One read may return less than was asked for, so this goes on until the end of the file, an
    // error or a full buffer. With a bound of 10 the buffer holds 11: a file of 10 bytes passes,
    // and a longer one fills it and is refused below.
    while (length < text.size()) {
      const ssize_t got = read(descriptor, text.data() + length, text.size() - length);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) fault = "cannot be read";
      if (got <= 0) break;
      length += static_cast<std::size_t>(got);
    }
    text.resize(length);
  }
  close(descriptor);
  if (fault) throw refuse(fault);
  if (text.size() > max_bytes) throw refuse(fmt::format("is larger than {} bytes", max_bytes));
  return text;
}

}  // namespace qm
