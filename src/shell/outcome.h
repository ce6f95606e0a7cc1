#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace shell {

struct AppInfo;

using Json = nlohmann::json;

// What a command answers: a JSON value, or the plain text the page's call is
// rejected with. Errors are values at the bridge; nothing throws across it.
class Outcome {
 public:
  static Outcome ok(Json value = nullptr) { return Outcome(std::move(value)); }
  static Outcome fail(std::string message) { return Outcome(Error{std::move(message)}); }

  bool succeeded() const { return std::holds_alternative<Json>(state_); }
  const Json& value() const { return std::get<Json>(state_); }
  const std::string& error() const { return std::get<Error>(state_).message; }

 private:
  struct Error {
    std::string message;
  };
  explicit Outcome(Json value) : state_(std::move(value)) {}
  explicit Outcome(Error error) : state_(std::move(error)) {}
  std::variant<Json, Error> state_;
};

// Answers one pending call of the page exactly once, from any thread. A
// responder dropped without an answer rejects the call, so a page never waits
// forever.
class Responder {
 public:
  using Sink = std::function<void(Outcome)>;

  explicit Responder(Sink sink);
  Responder(Responder&&) noexcept = default;
  Responder& operator=(Responder&&) noexcept = default;
  Responder(const Responder&) = delete;
  Responder& operator=(const Responder&) = delete;
  ~Responder();

  void respond(Outcome outcome);
  void resolve(Json value) { respond(Outcome::ok(std::move(value))); }
  void reject(std::string message) { respond(Outcome::fail(std::move(message))); }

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
