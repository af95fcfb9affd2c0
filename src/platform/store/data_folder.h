// The folder of JSON files that holds a player's data. Writes are atomic and durable, and a file that cannot
// be read is set aside, never overwritten. Every failure is logged.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

class Diagnostics;

struct StoredText {
  enum class Outcome { kFailed, kNeverStored, kRead };

  Outcome outcome = Outcome::kNeverStored;
  std::string text;  // A well-formed JSON object, when read.
};

// A text to store, and why a read would refuse it, if it would.
struct JsonText {
  // Reads the text through to find out.
  explicit JsonText(std::string text);
  // A text that its writer makes well-formed, with the count of lists and objects that its deepest value
  // lies within: only its size, its nesting and whether it is an object are looked at.
  static JsonText Made(std::string text, int nesting);

  std::string text;
  std::optional<std::string> flaw;

 private:
  JsonText() = default;
};

class DataFolder {
 public:
  // Locks the folder. Throws std::runtime_error when another copy of the game holds the lock.
  DataFolder(std::string path, Diagnostics& diagnostics);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  Diagnostics& diagnostics() const { return diagnostics_; }

  bool Exists(const std::string& file) const;
  struct File {
    std::string name;
    std::filesystem::file_time_type written;
  };
  // The regular files that the folder holds, in no order.
  std::vector<File> Files() const;
  // `known` is a text that a read takes, if there is one: a file that holds it is not looked through again.
  StoredText Read(const std::string& file, std::string_view known = {});
  // Refuses a text that a read would refuse, and keeps the file it would have replaced.
  bool Write(const std::string& file, const std::string& text);
  bool Write(const std::string& file, const JsonText& json);
  // Whether the file holds exactly the text, and is not waiting to be set aside.
  bool Holds(const std::string& file, std::string_view text) const;
  void Remove(const std::string& file);
  // Renames the file to "<file>.damaged-<n>".
  void SetAside(const std::string& file, const std::string& reason);

 private:
  std::string PathOf(const std::string& file) const { return path_ + "/" + file; }
  bool MoveAside(const std::string& file);

  std::string path_;
  Diagnostics& diagnostics_;
  int lock_ = -1;
  std::set<std::string> stuck_;  // Damaged files that could not be moved yet.
};

}  // namespace qm
