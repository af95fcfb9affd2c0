/*
 * Shares one mutex between two sorts of work: a batch, whose items are handed out by counting
 * next_ up, and a queue of single jobs. Helpers sleep on wake_ until either has something for
 * them; callers sleep on done_ until their batch or task has finished. Jobs run with the lock let
 * go, so that other threads can take or post work meanwhile.
 */
#include "platform/base/workers.h"

#include <algorithm>

namespace qm {

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
  if (count == 0) return;
  std::unique_lock lock(mutex_);
  // The lock is held until the caller has taken item 0, so a batch of one runs here and needs no
  // helpers.
  if (count > 1) StartHelpers();
  job_ = &job;
  count_ = count;
  next_ = 0;
  finished_ = 0;
  wake_.notify_all();
  RunItems(lock);
  // next_ may have reached count_ while helpers still run their last items, and `job` must outlive
  // those.
  done_.wait(lock, [this] { return finished_ == count_; });
  job_ = nullptr;
}

Workers::TaskHandle Workers::Post(std::function<void()> job) {
  auto task = std::make_shared<Task>();
  task->job_ = std::move(job);
  {
    const std::lock_guard lock(mutex_);
    StartHelpers();
    queue_.push_back(task);
  }
  wake_.notify_one();
  return task;
}

void Workers::Hurry(const TaskHandle& task) {
  const std::lock_guard lock(mutex_);
  const auto queued = std::ranges::find(queue_, task);
  if (queued == queue_.end() || queued == queue_.begin()) return;
  queue_.erase(queued);
  queue_.push_front(task);
}

bool Workers::IsDone(const TaskHandle& task) {
  const std::lock_guard lock(mutex_);
  return task->state_ == Task::State::kDone;
}

void Workers::Wait(const TaskHandle& task) {
  std::unique_lock lock(mutex_);
  if (task->state_ == Task::State::kQueued) {
    // Taken off the queue before RunTask lets the lock go, so no helper can begin it too.
    std::erase(queue_, task);
    RunTask(task, lock);
  }
  done_.wait(lock, [&] { return task->state_ == Task::State::kDone; });
}

void Workers::RunItems(std::unique_lock<std::mutex>& lock) {
  while (job_ && next_ < count_) {
    const std::size_t item = next_++;
    const auto& job = *job_;
    lock.unlock();
    job(item);
    lock.lock();
    if (++finished_ == count_) done_.notify_all();
  }
}

void Workers::RunTask(const TaskHandle& task, std::unique_lock<std::mutex>& lock) {
  task->state_ = Task::State::kRunning;
  lock.unlock();
  task->job_();
  lock.lock();
  task->state_ = Task::State::kDone;
  task->job_ = nullptr;  // What it holds goes as soon as it has run.
  done_.notify_all();
}

void Workers::StartHelpers() {
  while (std::ssize(threads_) < helpers_) threads_.emplace_back([this] { Serve(); });
}

void Workers::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (job_ && next_ < count_) || !queue_.empty(); });
    if (stopping_) return;
    if (job_ && next_ < count_) {
      RunItems(lock);
    } else {
      const TaskHandle task = std::move(queue_.front());
      queue_.pop_front();
      RunTask(task, lock);
    }
  }
}

}  // namespace qm
