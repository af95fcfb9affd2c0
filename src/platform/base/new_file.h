// Files that the game makes afresh: never written through a link, and never put over what is not its own.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace qm {

struct NewFile {
  int descriptor = -1;  // Open for writing; the caller closes it.
  std::string path;
};

// Makes an empty file at `path`, or at the first free "<path>-<n>" while what stands at `path` cannot be
// removed, such as a folder. Whatever stands there was left by a crash, or planted: a link would lead the
// write elsewhere, so it is removed, and the file made anew. Nothing when that fails; errno tells why.
std::optional<NewFile> MakeNewFile(const std::string& path, mode_t mode);

// Renames `from` to `to` unless anything stands at `to`, a link or a folder among them: then errno is EEXIST.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

}  // namespace qm
