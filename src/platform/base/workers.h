// A few threads that stay for the run and share out the items of a batch, such as the pictures that one
// frame needs. Threads that stay keep what a library holds for each of them (Pango's fonts, for one).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

class Workers {
 public:
  // So many threads besides the caller's. They start when first needed.
  explicit Workers(int helpers) : helpers_(helpers) {}
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Calls `job` once for each index below `count`, on the caller's thread and the helpers', and returns when
  // all have returned. A job must not throw. One batch at a time.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

 private:
  // Runs items of the batch until there are none left; called with the lock held.
  void RunItems(std::unique_lock<std::mutex>& lock);
  void Serve();

  int helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t finished_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace qm
