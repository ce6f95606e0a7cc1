#pragma once

#include <httplib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/connection_limits.h"

namespace server {

// The connection a request came on, as the one who answers it sees it.
struct Connection {
  int socket = -1;
  // The connection stays open for a further request after this answer; the
  // answer's head says which.
  bool keep_alive = false;
};

// What an answerer could not send at once because the client's socket was
// full: the connection's thread sends it, waiting on the client within the
// connection's limits. `keep` owns the bytes of `parts`.
struct Unsent {
  std::vector<std::span<const char>> parts;
  std::shared_ptr<const void> keep;
  // False when the answer broke off: the connection ends after `parts`, short
  // of the length the head announced.
  bool complete = true;

  // Nothing more to send, and the connection ends.
  static Unsent broken_off() {
    Unsent unsent;
    unsent.complete = false;
    return unsent;
  }
};

// Writes the whole answer (status line, headers and body) to
// `connection.socket` without waiting on the client, and gives back the rest.
using Answerer = std::function<Unsent(const httplib::Request&, const Connection&)>;

// The HTTP layer on one listening address, serving each connection within
// its limits: a thread of its own while threads are left, requests read
// against a deadline and a byte limit, up to a number of requests kept alive.
// Every method and path goes to one answerer, which writes its answer itself;
// the HTTP layer answers on its own only a request it cannot read.
class HttpListener : public httplib::Server {
 public:
  HttpListener(const ConnectionLimits& limits, Answerer answerer);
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
