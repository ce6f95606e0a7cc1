/*
 * respond empties the sink before calling it, so later responds and the destructor do nothing.
 */
#include "shell/invocation.h"

namespace shell {

Responder::Responder(Sink sink) : sink_(std::move(sink)) {}

Responder::~Responder() {
  if (sink_) respond(Answer(base::fail("the command ended without an answer")));
}

void Responder::respond(Answer outcome) {
  if (!sink_) return;
  auto sink = std::move(sink_);
  sink_ = nullptr;
  sink(std::move(outcome));
}

}  // namespace shell
