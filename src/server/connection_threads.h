#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

// The HTTP layer's queue of accepted connections: one thread per connection,
// started when every thread is busy, up to `most`; beyond that a connection
// waits for the next free thread. The layer's own pool has a fixed handful of
// threads, which a few idle clients hold while every other one waits.
class ConnectionThreads : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(std::size_t most) : most_(most) {}
  ~ConnectionThreads() override { shutdown(); }
  ConnectionThreads(const ConnectionThreads&) = delete;
  ConnectionThreads& operator=(const ConnectionThreads&) = delete;

  void enqueue(std::function<void()> connection) override;
  // Serves the connections still waiting, then ends every thread.
  void shutdown() override;

 private:
  void serve();

  const std::size_t most_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::deque<std::function<void()>> waiting_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace server
