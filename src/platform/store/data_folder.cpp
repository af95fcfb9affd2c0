#include "platform/store/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/diagnostics.h"
#include "platform/base/new_file.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Both far beyond any real save.
constexpr std::uintmax_t kMaxFileBytes = 4 << 20;
constexpr int kMaxNesting = 32;

// Walks a JSON text without building it: a parse that built it with a callback would take time that grows
// with the square of the parts of an object or a list.
class ShapeCheck final : public nlohmann::json_sax<nlohmann::json> {
 public:
  static bool IsShallowObject(const std::string& text) {
    ShapeCheck check;
    return nlohmann::json::sax_parse(text, &check) && check.is_object_;
  }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool key(string_t&) override { return Value(); }
  bool start_object(std::size_t) override {
    if (open_ == 0) is_object_ = true;
    return Open();
  }
  bool start_array(std::size_t) override { return Open(); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  // A value, or a key, lies within so many parts.
  bool Value() const { return open_ <= kMaxNesting; }
  bool Open() {
    if (!Value()) return false;
    ++open_;
    return true;
  }
  bool Close() {
    --open_;
    return true;
  }

  int open_ = 0;
  bool is_object_ = false;
};

// Why a read refuses the text, if it does. A write refuses the same, so that no file is stored only to be set
// aside at the next start.
std::optional<std::string> FlawOf(const std::string& text) {
  if (text.size() > kMaxFileBytes) return "it is too large";
  if (!ShapeCheck::IsShallowObject(text)) return "it is malformed";
  return std::nullopt;
}

// The whole file, or nothing when it cannot be read; errno tells why.
std::optional<std::string> ReadWhole(const std::string& path, std::uintmax_t size) {
  std::string text(size, '\0');
  std::ifstream stream(path, std::ios::binary);
  if (!stream.read(text.data(), std::ssize(text))) return std::nullopt;
  return text;
}

// These leave the cause of a failure in errno.

bool WriteAll(int descriptor, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(descriptor, text.data(), text.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) text.remove_prefix(written);
  }
  return true;
}

bool SyncAndClose(int descriptor, std::string_view text) {
  const bool synced = WriteAll(descriptor, text) && fsync(descriptor) == 0;
  return close(descriptor) == 0 && synced;
}

// The temporary file that holds the text, whole and synced; nothing when that fails.
std::optional<std::string> WriteTemporary(const std::string& path, std::string_view text) {
  std::optional<NewFile> file = MakeNewFile(path + ".tmp", S_IRUSR | S_IWUSR);
  if (!file) return std::nullopt;
  if (SyncAndClose(file->descriptor, text)) return std::move(file->path);
  const int cause = errno;
  unlink(file->path.c_str());
  errno = cause;
  return std::nullopt;
}

bool SyncFolder(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return descriptor >= 0 && SyncAndClose(descriptor, {});
}

}  // namespace

JsonText::JsonText(std::string text) : text(std::move(text)), flaw(FlawOf(this->text)) {}

JsonText JsonText::Made(std::string text, int nesting) {
  JsonText json;
  json.text = std::move(text);
  if (json.text.size() > kMaxFileBytes) {
    json.flaw = "it is too large";
  } else if (!json.text.starts_with('{') || nesting > kMaxNesting) {
    // ShapeCheck's limit: no value, and so no key, lies within more than kMaxNesting lists and objects.
    json.flaw = "it is malformed";
  }
  return json;
}

DataFolder::DataFolder(std::string path, Diagnostics& diagnostics)
    : path_(std::move(path)), diagnostics_(diagnostics) {
  if (path_.empty()) throw std::runtime_error("No data folder is given");
  std::error_code error;
  fs::create_directories(path_, error);

  // The lock is on the folder itself: that works in a read-only one too, and ends with the process.
  lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ < 0) {
    diagnostics_.HostLog(fmt::format("Cannot open the data folder {}: {}", path_, std::strerror(errno)));
  } else if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw std::runtime_error("Another copy of the game is using " + path_);
  }
}

DataFolder::~DataFolder() {
  if (lock_ >= 0) close(lock_);
}

bool DataFolder::Exists(const std::string& file) const {
  std::error_code error;
  return fs::exists(PathOf(file), error);
}

std::vector<DataFolder::File> DataFolder::Files() const {
  std::vector<File> files;
  std::error_code error;
  for (fs::directory_iterator entry(path_, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code unknown;
    if (!entry->is_regular_file(unknown) || entry->is_symlink(unknown)) continue;
    files.push_back({entry->path().filename(), entry->last_write_time(unknown)});
  }
  return files;
}

StoredText DataFolder::Read(const std::string& file, std::string_view known) {
  // Only a file that is surely absent was never stored. One that cannot even be looked at is there for all
  // we know, and the game would start afresh and store over it.
  std::error_code error;
  if (fs::status(PathOf(file), error).type() == fs::file_type::not_found)
    return {StoredText::Outcome::kNeverStored};
  const auto failed = [&](const std::string& reason) {
    SetAside(file, reason);
    return StoredText{StoredText::Outcome::kFailed};
  };
  if (error) return failed(error.message());

  const std::uintmax_t size = fs::file_size(PathOf(file), error);
  if (error) return failed(error.message());
  if (size > kMaxFileBytes) return failed("it is too large");

  std::optional<std::string> text = ReadWhole(PathOf(file), size);
  if (!text) return failed(std::strerror(errno));
  if (known.empty() || *text != known) {
    if (const std::optional<std::string> flaw = FlawOf(*text)) return failed(*flaw);
  }
  return {StoredText::Outcome::kRead, std::move(*text)};
}

bool DataFolder::Write(const std::string& file, const std::string& text) {
  return Write(file, JsonText(text));
}

bool DataFolder::Write(const std::string& file, const JsonText& json) {
  if (stuck_.contains(file) && !MoveAside(file)) return false;

  const std::string path = PathOf(file);
  if (json.flaw) {
    diagnostics_.HostLog(fmt::format("Cannot write {}: {}, and could not be read back", path, *json.flaw));
    return false;
  }
  const std::optional<std::string> temporary = WriteTemporary(path, json.text);
  if (temporary && rename(temporary->c_str(), path.c_str()) == 0 && SyncFolder(path_)) return true;
  diagnostics_.HostLog(fmt::format("Cannot write {}: {}", path, std::strerror(errno)));
  if (temporary) unlink(temporary->c_str());
  return false;
}

bool DataFolder::Holds(const std::string& file, std::string_view text) const {
  if (stuck_.contains(file)) return false;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(PathOf(file), error);
  if (error || size != text.size()) return false;
  const std::optional<std::string> held = ReadWhole(PathOf(file), size);
  return held && *held == text;
}

void DataFolder::Remove(const std::string& file) {
  std::error_code error;
  fs::remove(PathOf(file), error);
  if (error) diagnostics_.HostLog(fmt::format("Cannot remove {}: {}", PathOf(file), error.message()));
}

void DataFolder::SetAside(const std::string& file, const std::string& reason) {
  diagnostics_.HostLog(fmt::format("Cannot read {}: {}", PathOf(file), reason));
  stuck_.insert(file);
  MoveAside(file);
}

bool DataFolder::MoveAside(const std::string& file) {
  std::string aside;
  for (int number = 1; aside.empty() || Exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", file, number);

  if (rename(PathOf(file).c_str(), PathOf(aside).c_str()) == 0) {
    diagnostics_.HostLog("It is kept as " + PathOf(aside));
  } else if (errno != ENOENT) {
    diagnostics_.HostLog(fmt::format("Cannot set {} aside: {}", PathOf(file), std::strerror(errno)));
    return false;
  }
  stuck_.erase(file);
  return true;
}

}  // namespace qm
