#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "server/connection_limits.h"
#include "server/http_listener.h"

namespace server {

// The status line and headers of one of the server's answers: 200 with the
// file's type and length, or 500 with nothing.
struct AnswerHead {
  int status = 500;
  std::string content_type;
  std::size_t content_length = 0;
  std::optional<std::string> content_security_policy;
};

// The head as it goes out on `connection`, ending with the blank line; it
// says whether the connection stays open, and for how long and how many
// requests more, as `limits` have it.
std::string written_head(const AnswerHead& head, const Connection& connection, const ConnectionLimits& limits);

}  // namespace server
