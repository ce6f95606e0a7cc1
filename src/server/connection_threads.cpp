/*
 * Keeps a pool of connection threads that grows on demand: enqueue starts a thread only when
 * waiting connections outnumber idle threads and fewer than `most_` run, and each thread takes
 * connections from the queue shared under `mutex_` until stopping.
 */
#include "server/connection_threads.h"

#include <pthread.h>

namespace server {

void ConnectionThreads::enqueue(std::function<void()> connection) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(connection));
    if (waiting_.size() > idle_ && threads_.size() < most_) threads_.emplace_back([this] { serve(); });
  }
  queued_.notify_one();
}

void ConnectionThreads::shutdown() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
  }
  queued_.notify_all();
  for (auto& thread : threads) thread.join();
}

void ConnectionThreads::serve() {
  pthread_setname_np(pthread_self(), "page-connection");
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    queued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    --idle_;
    // Reached only when stopping with nothing queued, so shutdown lets every queued connection run
    // before the threads end.
    if (waiting_.empty()) return;
    auto connection = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    connection();
    lock.lock();
  }
}

}  // namespace server
