#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "shell/outcome.h"

namespace shell {

// A command argument read from the page's JSON, or the shell's
// invalid-arguments text that the call is rejected with.
template <typename T>
class Arg {
 public:
  Arg(T value) : state_(std::move(value)) {}  // NOLINT: implicit by design
  static Arg invalid(std::string message) { return Arg(Invalid{std::move(message)}); }

  explicit operator bool() const { return std::holds_alternative<T>(state_); }
  const T& operator*() const { return std::get<T>(state_); }
  const std::string& error() const { return std::get<Invalid>(state_).message; }

 private:
  struct Invalid {
    std::string message;
  };
  explicit Arg(Invalid invalid) : state_(std::move(invalid)) {}
  std::variant<T, Invalid> state_;
};

Arg<std::string> string_arg(const Json& args, std::string_view key, std::string_view command);
Arg<std::optional<std::string>> optional_string_arg(const Json& args, std::string_view key,
                                                   std::string_view command);
Arg<std::uint32_t> u32_arg(const Json& args, std::string_view key, std::string_view command);

}  // namespace shell
