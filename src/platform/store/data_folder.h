// The folder of JSON files that holds a player's data. Writes are atomic and durable, and a file that cannot
// be read is set aside, never overwritten. Every failure is logged.
#pragma once

#include <set>
#include <string>

namespace qm {

class Diagnostics;

struct StoredText {
  enum class Outcome { kFailed, kNeverStored, kRead };

  Outcome outcome = Outcome::kNeverStored;
  std::string text;  // A well-formed JSON object, when read.
};

class DataFolder {
 public:
  // Locks the folder. Throws std::runtime_error when another copy of the game holds the lock.
  DataFolder(std::string path, Diagnostics& diagnostics);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  bool Exists(const std::string& file) const;
  StoredText Read(const std::string& file);
  bool Write(const std::string& file, const std::string& text);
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
