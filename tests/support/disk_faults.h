// Ways to make the game's writes fail as a full disk or a locked folder would, without root and without
// filling a real disk.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>
#include <string>

namespace qm {

// While it lives, no file of this process grows past `bytes`: a write beyond that fails with EFBIG.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
  struct sigaction old_action_ {};
};

// While it lives, the folder has `mode`, and the calling thread is held to file modes even when it runs
// with root's privileges.
class FolderMode {
 public:
  FolderMode(std::string path, mode_t mode);
  ~FolderMode();
  FolderMode(const FolderMode&) = delete;
  FolderMode& operator=(const FolderMode&) = delete;

 private:
  std::string path_;
  mode_t old_mode_ = 0;
  unsigned old_effective_ = 0;  // The first word of the thread's effective capabilities.
};

}  // namespace qm
