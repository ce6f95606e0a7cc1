/*
 * A single-worker task queue. submit wraps each task in a packaged_task, appends it under the
 * mutex and wakes the worker, which runs jobs outside the lock, in order, and hands each result or
 * exception back through its future. The destructor sets stopping_ and joins the thread, and jobs
 * already queued still run first.
 */
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace server {

// Runs submitted tasks one at a time, in the order they arrive, on one thread
// of its own.
template <class Result>
class SerialQueue {
 public:
  explicit SerialQueue(std::string thread_name) : worker_([this, name = std::move(thread_name)] { work(name); }) {}

  ~SerialQueue() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
  }

  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  std::future<Result> submit(std::function<Result()> task) {
    std::packaged_task<Result()> job(std::move(task));
    auto result = job.get_future();
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
  }

 private:
  void work(const std::string& name) {
    // Linux allows thread names of at most 15 bytes plus the terminator, hence the cut.
    pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
    for (;;) {
      std::packaged_task<Result()> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // The queue can only be empty here once stopping_ is set, so the worker ends only after
        // the queue has drained.
        if (jobs_.empty()) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<Result()>> jobs_;
  bool stopping_ = false;
  // Declared last so that the mutex, the condition variable and the queue are constructed before
  // the thread starts running work.
  std::thread worker_;
};

}  // namespace server
