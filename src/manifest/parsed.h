#pragma once

#include <optional>
#include <string>
#include <utility>

namespace manifest {

// The outcome of parsing a constant text: the value, or why it is not one.
template <class T>
class Parsed {
 public:
  static Parsed ok(T value) { return Parsed(std::move(value), {}); }
  static Parsed fail(std::string error) { return Parsed(std::nullopt, std::move(error)); }

  explicit operator bool() const { return value_.has_value(); }
  const T& value() const& { return *value_; }
  T&& value() && { return std::move(*value_); }
  const std::string& error() const { return error_; }

 private:
  Parsed(std::optional<T> value, std::string error)
      : value_(std::move(value)), error_(std::move(error)) {}
  std::optional<T> value_;
  std::string error_;
};

}  // namespace manifest
