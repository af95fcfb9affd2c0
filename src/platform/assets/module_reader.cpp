/*
 * The game's thread queues paths and collects results, while Serve works through the queue on the
 * reader's thread. An entry's state, guarded by the mutex, decides who owns the path: once it is
 * left, the thread no longer begins it. Parsing runs outside the lock, and its results are
 * published together under it.
 */
#include "platform/assets/module_reader.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace qm {

ModuleReader::ModuleReader(std::vector<std::filesystem::path> roots) : files_(std::move(roots)) {}

ModuleReader::~ModuleReader() = default;

void ModuleReader::Queue(const std::vector<std::string>& paths) {
  {
    const std::lock_guard lock(mutex_);
    // Paths refused here get no entry, so Take answers at once with nothing.
    if (faulted_) return;
    for (const std::string& path : paths) {
      // Entry and queue place are made under one lock; Serve relies on finding an entry for each
      // path that it pops.
      if (entries_.try_emplace(path).second) queue_.push_back(path);
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
  }
  changed_.notify_all();
}

std::optional<SceneModule> ModuleReader::Take(const std::string& path) {
  std::unique_lock lock(mutex_);
  const auto found = entries_.find(path);
  if (found == entries_.end()) return {};
  Entry& entry = found->second;
  // The wait gives up the lock, yet `entry` stays valid, since entries are not erased and a map
  // does not move them.
  changed_.wait(lock, [&] { return entry.state != State::kReading; });
  // Set whatever the state was: a path still queued is then skipped by Serve.
  entry.state = State::kLeft;
  // Moving out of an optional would leave it engaged, so the exchange is what makes a second Take
  // give nothing.
  return std::exchange(entry.module, std::nullopt);
}

std::vector<std::pair<std::string, std::shared_ptr<const XmlFile>>> ModuleReader::TakeFiles() {
  const std::lock_guard lock(mutex_);
  return std::exchange(files_for_game_, {});
}

std::vector<std::pair<std::string, Rect>> ModuleReader::TakeBounds() {
  const std::lock_guard lock(mutex_);
  return std::exchange(bounds_for_game_, {});
}

void ModuleReader::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !reading_; });
}

void ModuleReader::Serve(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait returns whether the queue has something in it, even after a stop, so the loop ends
  // only when the queue is empty.
  while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
    const std::string path = std::move(queue_.front());
    queue_.pop_front();
    Entry& entry = entries_.at(path);
    // Taken by the game before its turn came.
    if (entry.state != State::kQueued) continue;
    entry.state = State::kReading;
    // Keeps Wait from returning while the queue is empty but its last path is still being read.
    reading_ = true;
    lock.unlock();
    std::optional<SceneModule> module = Read(path);
    auto parsed = NewlyParsed();
    std::vector<std::pair<std::string, Rect>> bounds;
    for (auto& [res, rect] : pictures_.FoundBounds()) {
      if (bounds_handed_.insert(res).second) bounds.emplace_back(std::move(res), rect);
    }
    // Files and module are published under one lock, so a caller whose Take gave a module finds
    // its newly parsed files in TakeFiles.
    lock.lock();
    std::ranges::move(parsed, std::back_inserter(files_for_game_));
    std::ranges::move(bounds, std::back_inserter(bounds_for_game_));
    entry.state = State::kRead;
    reading_ = false;
    entry.module = std::move(module);
    if (!entry.module) {
      // The game reads the rest itself, so that its faults come in the order that they always have.
      faulted_ = true;
      for (const std::string& left : std::exchange(queue_, {})) entries_.at(left).state = State::kLeft;
    }
    changed_.notify_all();
  }
}

std::optional<SceneModule> ModuleReader::Read(const std::string& path) {
  // Some faults are recorded without a throw, so the count is compared too: 3 before and 4 after
  // means that the module is dropped.
  const std::size_t faults = diagnostics_.ContentFaults().size();
  try {
    SceneModule module = ReadSceneModule(path, files_, pictures_);
    if (diagnostics_.ContentFaults().size() == faults) return module;
  } catch (const ContentError&) {
  }
  return {};
}

std::vector<std::pair<std::string, std::shared_ptr<const XmlFile>>> ModuleReader::NewlyParsed() {
  std::vector<std::pair<std::string, std::shared_ptr<const XmlFile>>> parsed;
  // Goes through what has been parsed so far, not just for the last scene; `handed_` lets each
  // path through once.
  for (const auto& [path, file] : files_.parsed()) {
    if (file && handed_.insert(path).second) parsed.emplace_back(path, file);
  }
  return parsed;
}

}  // namespace qm
