#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "server/connection_limits.h"

namespace server {

// One request as the answerer sees it; its body, if any, is read and dropped.
struct Request {
  std::string method;
  std::string target;
};

// The connection a request came on, as the one who answers it sees it.
struct Connection {
  int socket = -1;  // non-blocking
  // The connection stays open for a further request after this answer; the
  // answer's head says which.
  bool keep_alive = false;
};

// What an answerer could not send at once because the client's socket was
// full: the listener sends it as the client takes it, within the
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
using Answerer = std::function<Unsent(const Request&, const Connection&)>;

// The HTTP/1.1 server on one or more listening addresses. One thread accepts
// every connection, reads the requests of all of them and sends what their
// clients were too slow to take, never waiting on one client; a second
// thread runs the answerer, one request at a time in arrival order. A
// connection costs a socket and a buffer, not a thread, and when connections
// reach their limit the one idle longest is closed to make room.
class HttpListener {
 public:
  HttpListener(const ConnectionLimits& limits, Answerer answerer);
  // Stops accepting, lets the answer in progress end and closes every connection.
  ~HttpListener();
  HttpListener(const HttpListener&) = delete;
  HttpListener& operator=(const HttpListener&) = delete;

  // Binds and listens on the address; the errno of the failure otherwise.
  // Only before start().
  std::optional<int> bind(const std::string& address, std::uint16_t port);
  // Starts serving every address bound.
  void start();

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
  std::vector<int> listening_;
  std::thread thread_;
};

}  // namespace server
