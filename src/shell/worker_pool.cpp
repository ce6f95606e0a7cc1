/*
 * Runs posted tasks on a fixed set of threads that share one locked queue; post wakes one waiting
 * thread.
 */
#include "shell/worker_pool.h"

namespace shell {

WorkerPool::WorkerPool(unsigned threads) {
  workers_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_all();
}

void WorkerPool::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  ready_.notify_one();
}

void WorkerPool::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // A worker returns only when stopping and the queue is empty, so queued tasks finish before
      // the jthreads join.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // The task runs outside the lock, so post and the other workers are not blocked while it runs.
    task();
  }
}

}  // namespace shell
