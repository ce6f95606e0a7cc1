/*
 * Writes an answer's status line and headers. A 200 carries Cache-Control, an optional
 * Content-Security-Policy, Content-Type and the length, while every other status is written as 500
 * with only a zero length and the connection header.
 */
#include "server/answer_head.h"

namespace server {

std::string written_head(const AnswerHead& head, const Connection& connection, const ConnectionLimits& limits) {
  std::string out = head.status == 200 ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 500 Internal Server Error\r\n";
  const auto add = [&out](std::string_view name, std::string_view value) {
    out.append(name).append(": ").append(value).append("\r\n");
  };
  if (head.status == 200) {
    add("Cache-Control", "no-cache");
    if (head.content_security_policy) add("Content-Security-Policy", *head.content_security_policy);
    add("Content-Type", head.content_type);
  }
  // A 500 always declares length 0, whatever content_length holds, so the client expects no body.
  add("Content-Length", std::to_string(head.status == 200 ? head.content_length : 0));
  // With the default limits this writes "Keep-Alive: timeout=5, max=100"; a connection that will
  // not be kept says "Connection: close".
  if (connection.keep_alive)
    add("Keep-Alive", "timeout=" + std::to_string(limits.idle_time.count()) +
                          ", max=" + std::to_string(limits.requests_per_connection));
  else
    add("Connection", "close");
  out.append("\r\n");
  return out;
}

}  // namespace server
