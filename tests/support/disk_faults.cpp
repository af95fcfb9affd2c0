#include "support/disk_faults.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace qm {
namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// The capabilities that let root ignore a file's mode. The raw calls spare the tests a library for two words.
constexpr unsigned kModeOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// Keeps the bits of the thread's first word of effective capabilities that are in `keep`, adds `add`, and
// returns the word as it was; nothing when the capabilities cannot be changed.
std::optional<unsigned> ChangeEffective(unsigned keep, unsigned add) noexcept {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) return std::nullopt;
  const unsigned old = data[0].effective;
  data[0].effective = (old & keep) | add;
  if (syscall(SYS_capset, &header, data) != 0) return std::nullopt;
  return old;
}

}  // namespace

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  if (sigaction(SIGXFSZ, &ignore, &old_action_) != 0) Fail("Cannot ignore SIGXFSZ");
  if (getrlimit(RLIMIT_FSIZE, &old_limit_) != 0) Fail("Cannot read the file size limit");
  const rlimit limit{bytes, old_limit_.rlim_max};
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) Fail("Cannot limit the file size");
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &old_limit_);
  sigaction(SIGXFSZ, &old_action_, nullptr);
}

FolderMode::FolderMode(std::string path, mode_t mode) : path_(std::move(path)) {
  struct stat status {};
  if (stat(path_.c_str(), &status) != 0) Fail("Cannot look at " + path_);
  old_mode_ = status.st_mode & 07777;
  const std::optional<unsigned> effective = ChangeEffective(~kModeOverrides, 0);
  if (!effective) Fail("Cannot change the capabilities");
  old_effective_ = *effective;
  if (chmod(path_.c_str(), mode) != 0) {
    ChangeEffective(0, old_effective_);
    Fail("Cannot change the mode of " + path_);
  }
}

FolderMode::~FolderMode() {
  ChangeEffective(0, old_effective_);
  chmod(path_.c_str(), old_mode_);
}

}  // namespace qm
