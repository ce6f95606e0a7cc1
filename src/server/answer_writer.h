#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/answer_storage.h"
#include "server/http_listener.h"

namespace server {

// Sends one answer from the server's thread without ever waiting on the
// client: whatever the client's socket does not take at once is left for
// the connection's thread, which may wait. So a large file goes out while it
// is still being decoded, and a client that reads slowly or not at all holds
// up no other answer.
class AnswerWriter {
 public:
  // The body's storage stays where it is: a decoder may go on writing into it.
  AnswerWriter(int socket, std::string head, AnswerStorage::Body body = {});

  // The body's first `ready` bytes are final: sends what the socket takes of
  // the head and of them.
  void send_ready(std::size_t ready);
  // Sends what the socket takes once more, and gives what is left of the
  // head and the final bytes (the head alone for an answer without a body,
  // or with one not to be sent); `complete` is
  // false when the body broke off after them. A client that went away is
  // given nothing more.
  Unsent rest(bool complete) &&;

 private:
  struct Answer {
    std::string head;
    AnswerStorage::Body body;
  };

  int socket_;
  std::shared_ptr<Answer> answer_;
  std::size_t sent_ = 0;  // of the head and the body, in that order
  std::size_t ready_ = 0;
  bool gone_ = false;
};

}  // namespace server
