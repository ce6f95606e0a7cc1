/*
 * One mutex guards the ready count and the failure flag, and every change wakes all waiting
 * senders.
 */
#include "server/streamed_body.h"

namespace server {

void StreamedBody::publish(std::size_t ready) {
  {
    std::lock_guard lock(mutex_);
    ready_ = ready;
  }
  progress_.notify_all();
}

void StreamedBody::fail() {
  {
    std::lock_guard lock(mutex_);
    failed_ = true;
  }
  progress_.notify_all();
}

std::optional<std::size_t> StreamedBody::wait_past(std::size_t from) const {
  std::unique_lock lock(mutex_);
  // A failure ends the wait even when bytes are ready.
  progress_.wait(lock, [&] { return failed_ || ready_ > from; });
  if (failed_) return std::nullopt;
  return ready_;
}

}  // namespace server
