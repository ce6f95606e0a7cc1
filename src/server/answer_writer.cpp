/*
 * Sends one answer's head and body without blocking. send_ready pushes whatever the socket takes
 * of the head and of the body bytes declared final so far; rest, called once on an rvalue, pushes
 * again and packages what is left as Unsent for the connection's thread. Head and body live in a
 * shared Answer, so Unsent's parts, which point into them, stay valid through `keep`.
 */
#include "server/answer_writer.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <span>

namespace server {

AnswerWriter::AnswerWriter(int socket, std::string head, AnswerStorage::Body body)
    : socket_(socket), answer_(std::make_shared<Answer>(std::move(head), std::move(body))) {
  // Before any body byte is final, only the head counts as ready.
  ready_ = answer_->head.size();
}

void AnswerWriter::send_ready(std::size_t ready) {
  const auto& head = answer_->head;
  const auto body = std::as_bytes(answer_->body.bytes());
  // ready is clamped to the body's size: a 100-byte head with 50 of 1000 body bytes final gives
  // ready_ 150.
  ready_ = head.size() + std::min(ready, body.size());
  while (!gone_ && sent_ < ready_) {
    const char* from;
    std::size_t length;
    // Each send covers only head bytes or only body bytes, so the head goes out fully before the
    // body starts.
    if (sent_ < head.size()) {
      from = head.data() + sent_;
      length = head.size() - sent_;
    } else {
      from = reinterpret_cast<const char*>(body.data()) + (sent_ - head.size());
      length = ready_ - sent_;
    }
    const auto sent = ::send(socket_, from, length, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent > 0) {
      sent_ += static_cast<std::size_t>(sent);
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    } else {
      // A send of zero bytes or any other error marks the client as gone, and nothing more is
      // sent.
      gone_ = true;
    }
  }
}

Unsent AnswerWriter::rest(bool complete) && {
  // Repeats the last ready count, so this only retries bytes already declared final.
  send_ready(ready_ - answer_->head.size());
  if (gone_) return Unsent::broken_off();
  Unsent unsent;
  unsent.keep = answer_;
  unsent.complete = complete;
  const std::string_view head = answer_->head;
  if (sent_ < head.size()) unsent.parts.emplace_back(head.substr(sent_));
  // With a 100-byte head, sent_ 130 and ready_ 150, no head part is left, body_sent is 30, and the
  // body part is 20 bytes from offset 30.
  const auto body_sent = sent_ > head.size() ? sent_ - head.size() : 0;
  const auto body_ready = ready_ - head.size();
  if (body_sent < body_ready) {
    const auto* bytes = reinterpret_cast<const char*>(answer_->body.bytes().data());
    unsent.parts.emplace_back(bytes + body_sent, body_ready - body_sent);
  }
  return unsent;
}

}  // namespace server
