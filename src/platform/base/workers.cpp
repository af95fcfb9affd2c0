#include "platform/base/workers.h"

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
  if (count > 1) {
    while (std::ssize(threads_) < helpers_) threads_.emplace_back([this] { Serve(); });
  }
  job_ = &job;
  count_ = count;
  next_ = 0;
  finished_ = 0;
  wake_.notify_all();
  RunItems(lock);
  done_.wait(lock, [this] { return finished_ == count_; });
  job_ = nullptr;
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

void Workers::Serve() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (job_ && next_ < count_); });
    if (stopping_) return;
    RunItems(lock);
  }
}

}  // namespace qm
