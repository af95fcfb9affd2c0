// Reads scene files ahead, on a thread of its own, while the game does something else: the main menu reads
// the chapter that Continue opens, so that the chapter's load only builds its nodes.
//
// The thread has files and pictures of its own, and shares nothing with the game's but what it hands over:
// the modules, the files that it has parsed, which never change once parsed, and the bounds of the pictures
// that it has found.
// A file that it finds at fault is left to the game, which reads it again as it always has and reports the
// faults where they belong; after a fault it reads nothing more ahead.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/assets/asset_files.h"
#include "platform/assets/pictures.h"
#include "platform/assets/scene_module.h"
#include "platform/base/diagnostics.h"

namespace qm {

class ModuleReader {
 public:
  explicit ModuleReader(std::vector<std::filesystem::path> roots);
  ~ModuleReader();
  ModuleReader(const ModuleReader&) = delete;
  ModuleReader& operator=(const ModuleReader&) = delete;

  // Queues scene files by their normal paths, after any queued before; one queued or read already is left
  // as it is.
  void Queue(const std::vector<std::string>& paths);
  // The file's module, once: waits while the thread is reading it. Nothing when it was never queued, when
  // the thread has not begun it (it is then no longer read ahead) or when the thread found it at fault. The
  // module's places point into files that live as long as the reader.
  std::optional<SceneModule> Take(const std::string& path);
  // The files parsed since the last call, for the game's own AssetFiles to share.
  std::vector<std::pair<std::string, std::shared_ptr<const XmlFile>>> TakeFiles();
  // The bounds of the pictures found since the last call, by res.
  std::vector<std::pair<std::string, Rect>> TakeBounds();
  // Returns once nothing is left to read ahead.
  void Wait();

 private:
  enum class State { kQueued, kReading, kRead, kLeft };
  struct Entry {
    State state = State::kQueued;
    std::optional<SceneModule> module;
  };

  void Serve(const std::stop_token& stop);
  // On the thread alone, without the lock.
  std::optional<SceneModule> Read(const std::string& path);
  std::vector<std::pair<std::string, std::shared_ptr<const XmlFile>>> NewlyParsed();

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::string> queue_;
  std::map<std::string, Entry> entries_;
  bool faulted_ = false;
  bool reading_ = false;
  std::vector<std::pair<std::string, std::shared_ptr<const XmlFile>>> files_for_game_;
  std::vector<std::pair<std::string, Rect>> bounds_for_game_;

  // The thread's own: it alone touches them while it runs.
  Diagnostics diagnostics_;
  AssetFiles files_;
  Pictures pictures_{files_, diagnostics_};
  std::set<std::string, std::less<>> handed_;
  std::set<std::string, std::less<>> bounds_handed_;

  std::jthread thread_;  // Last, so that it stops before the rest goes.
};

}  // namespace qm
