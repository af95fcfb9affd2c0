// A few threads that stay for the run and share out the items of a batch, such as the pictures that one
// frame needs, or run jobs in the background, such as the pictures of a place that is about to be shown.
// Threads that stay keep what a library holds for each of them (Pango's fonts, for one).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qm {

class Workers {
 public:
  // A job handed to the background. Its owner may wait for it, and drop it at any time.
  class Task;
  using TaskHandle = std::shared_ptr<Task>;

  // So many threads besides the caller's. They start when first needed.
  explicit Workers(int helpers) : helpers_(helpers) {}
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Calls `job` once for each index below `count`, on the caller's thread and the helpers', and returns when
  // all have returned. A job must not throw. One batch at a time; its items go before background jobs.
  void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

  // Queues a job for the helpers, which take them in order. It must not throw. Without helpers it runs
  // only when waited for. A job still queued when the workers go is never run.
  TaskHandle Post(std::function<void()> job);
  // Moves a job that is still queued to the front.
  void Hurry(const TaskHandle& task);
  bool IsDone(const TaskHandle& task);
  // Returns once the job has run: at once if it has, and on the caller's thread if no helper has begun it.
  void Wait(const TaskHandle& task);

 private:
  // Runs items of the batch until there are none left; called with the lock held.
  void RunItems(std::unique_lock<std::mutex>& lock);
  void RunTask(const TaskHandle& task, std::unique_lock<std::mutex>& lock);
  void StartHelpers();
  void Serve();

  int helpers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t finished_ = 0;
  std::deque<TaskHandle> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

class Workers::Task {
  friend class Workers;
  enum class State { kQueued, kRunning, kDone };

  std::function<void()> job_;
  State state_ = State::kQueued;
};

}  // namespace qm
