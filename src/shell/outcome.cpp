/*
 * Responder answers once: respond clears the sink before calling it, and the destructor rejects
 * only while a sink remains.
 */
#include "shell/outcome.h"

namespace shell {

Responder::Responder(Sink sink) : sink_(std::move(sink)) {}

Responder::~Responder() {
  if (sink_) respond(Outcome::fail("the command ended without an answer"));
}

void Responder::respond(Outcome outcome) {
  if (!sink_) return;
  auto sink = std::move(sink_);
  sink_ = nullptr;
  sink(std::move(outcome));
}

}  // namespace shell
