#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "base/result.h"

namespace shell {

struct AppInfo;

using Json = nlohmann::json;

// What a command answers: a JSON value, or the plain text the page's call
// is rejected with. Errors are values at the bridge; nothing throws across it.
using Answer = base::Result<Json>;

// Answers one pending call of the page exactly once, from any thread. A
// responder dropped without an answer rejects the call, so a page never waits
// forever.
class Responder {
 public:
  using Sink = std::function<void(Answer)>;

  explicit Responder(Sink sink);
  Responder(Responder&&) noexcept = default;
  Responder& operator=(Responder&&) noexcept = default;
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;
  ~Responder();

  void respond(Answer outcome);
  void resolve(Json value) { respond(std::move(value)); }
  void reject(std::string message) { respond(base::fail(std::move(message))); }

 private:
  Sink sink_;
};

// One bridge message as the shell hands it on.
struct Invocation {
  std::string command;
  Json args;
  Responder responder;
  const AppInfo* app = nullptr;  // filled in by the shell
};

}  // namespace shell
