#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>

#include "server/answer_storage.h"

namespace server {

// An answer's body that the server's thread decodes while the connection's
// thread sends what is ready: the bytes before ready() are final, and are
// never written again while the body lives.
class StreamedBody {
 public:
  explicit StreamedBody(AnswerStorage::Body storage) : storage_(std::move(storage)) {}

  std::size_t size() const { return storage_.size(); }
  std::span<std::uint8_t> bytes() const { return storage_.bytes(); }

  // The writer's side: the first `ready` bytes are final; or the rest cannot
  // be made.
  void publish(std::size_t ready);
  void fail();

  // The sender's side: waits until more than `from` bytes are ready, and
  // gives how many are; nothing once the body has failed.
  std::optional<std::size_t> wait_past(std::size_t from) const;

 private:
  AnswerStorage::Body storage_;
  mutable std::mutex mutex_;
  mutable std::condition_variable progress_;
  std::size_t ready_ = 0;
  bool failed_ = false;
};

}  // namespace server
