#pragma once

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>

#include "server/connection_limits.h"

namespace server {

// The HTTP layer on one listening address, serving each connection within
// its limits: a thread of its own while threads are left, requests read
// against a deadline and a byte limit, up to a number of requests kept alive.
// Every method and path goes to one handler.
class HttpListener : public httplib::Server {
 public:
  HttpListener(const ConnectionLimits& limits, Handler handler);
  ~HttpListener() override;
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Binds and listens; the errno of the failure otherwise.
  std::optional<int> bind(const std::string& address, std::uint16_t port);
  // Stops accepting and ends idle connections; listen_after_bind returns
  // once the connections in progress have ended, or at once when it is
  // called later.
  void close();

 private:
  bool process_and_close_socket(socket_t sock) override;

  const ConnectionLimits limits_;
  int stopping_;  // an eventfd, readable once close() was called
};

}  // namespace server
