#include "platform/base/new_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qm {
namespace {

// Names beside the first that are tried, each standing in the way as a folder, before giving up.
constexpr int kOtherNames = 8;

}  // namespace

std::optional<NewFile> MakeNewFile(const std::string& path, mode_t mode) {
  for (int number = 0; number <= kOtherNames; ++number) {
    std::string name = number == 0 ? path : path + "-" + std::to_string(number);
    if (unlink(name.c_str()) != 0 && errno != ENOENT) {
      // Linux answers EISDIR for a folder, POSIX allows EPERM.
      if (errno == EISDIR || errno == EPERM) continue;
      return std::nullopt;
    }
    const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor >= 0) return NewFile{descriptor, std::move(name)};
    // Made by someone else since: the next name.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot rename so: a second name, which is never made over another, then the first
  // name goes.
  if (link(from.c_str(), to.c_str()) != 0) return false;
  unlink(from.c_str());
  return true;
}

}  // namespace qm
