#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// Errors as values, one way on the whole native side: what may fail returns
// a Result, which holds either its value or the text that says why there is
// none. Read it with ok(), then value() or error(); nothing throws.
namespace base {

// The failure of any Result, whatever its value's type: `return base::fail(...)`.
struct Failure {
  std::string message;
};

inline Failure fail(std::string message) { return Failure{std::move(message)}; }

template <class T = void>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: a value is a success
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.message)) {}  // NOLINT

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  // Only when ok().
  const T& value() const& { return std::get<0>(state_); }
  T& value() & { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  // Only when not ok().
  const std::string& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, std::string> state_;
};

// Success with nothing to give, or the failure's text.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : error_(std::move(failure.message)) {}  // NOLINT

  bool ok() const { return !error_; }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return *error_; }

 private:
  std::optional<std::string> error_;
};

}  // namespace base
