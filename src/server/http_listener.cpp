#include "server/http_listener.h"

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "server/connection_stream.h"
#include "server/connection_threads.h"

namespace server {

namespace {

// The request a connection's thread is serving, for the answerer's hook that
// the HTTP layer calls on that same thread.
struct Exchange {
  ConnectionStream& stream;
  bool keep_alive;
  std::optional<Unsent> unsent;
};

thread_local Exchange* current = nullptr;

// As the HTTP layer decides it for its own answers.
bool asks_to_close(const httplib::Request& req) {
  const auto connection = req.get_header_value("Connection");
  return connection == "close" || (req.version == "HTTP/1.0" && connection != "Keep-Alive");
}

httplib::Server::Handler answering_with(Answerer answerer) {
  return [answerer = std::move(answerer)](const httplib::Request& req, httplib::Response&) {
    auto& exchange = *current;
    exchange.keep_alive = exchange.keep_alive && !asks_to_close(req);
    try {
      exchange.unsent = answerer(req, {exchange.stream.socket(), exchange.keep_alive});
    } catch (...) {
      // Part of the answer may be out already: the connection ends.
      exchange.unsent = Unsent::broken_off();
    }
    exchange.stream.discard_writes();
  };
}

}  // namespace

HttpListener::HttpListener(const ConnectionLimits& limits, Answerer answerer)
    : limits_(limits), stopping_(eventfd(0, EFD_CLOEXEC)) {
  const auto handler = answering_with(std::move(answerer));
  // The method never matters. The HTTP layer routes the common ones (and
  // reads their bodies, which are then ignored); the rest are answered
  // before routing.
  const std::string any = R"([\s\S]*)";
  Get(any, handler).Post(any, handler).Put(any, handler).Patch(any, handler).Delete(any, handler).Options(any, handler);
  set_pre_routing_handler([handler](const httplib::Request& req, httplib::Response& res) {
    if (req.method != "TRACE" && req.method != "CONNECT") return HandlerResponse::Unhandled;
    handler(req, res);
    return HandlerResponse::Handled;
  });
  set_tcp_nodelay(true);
  // The HTTP layer's default also sets SO_REUSEPORT, which lets a second
  // process listen on the same port and take part of the requests.
  set_socket_options([](socket_t sock) {
    int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // A longer body is answered 413 without being kept.
  set_payload_max_length(limits.body_bytes);
  // These only fill the "Keep-Alive" header; the connection loop below keeps
  // to them.
  set_keep_alive_max_count(limits.requests_per_connection);
  set_keep_alive_timeout(limits.idle_time.count());
  new_task_queue = [most = limits.connection_threads] { return std::make_unique<ConnectionThreads>(most).release(); };
}

// The HTTP layer closes its socket only when it stops listening; one that was
// bound but never listened on is closed here.
HttpListener::~HttpListener() {
  if (const socket_t sock = svr_sock_.exchange(INVALID_SOCKET); sock != INVALID_SOCKET) ::close(sock);
  ::close(stopping_);
}

std::optional<int> HttpListener::bind(const std::string& address, std::uint16_t port) {
  errno = 0;
  if (!bind_to_port(address, port)) return errno;
  // The HTTP layer listens with a backlog of 5: a burst of connections
  // beyond it would wait for the client's SYN to be sent again, a second or
  // more later.
  ::listen(svr_sock_, SOMAXCONN);
  return std::nullopt;
}

// As the HTTP layer's stop(), which does nothing until its accept loop has
// begun: a listener closed before that would otherwise listen for ever.
void HttpListener::close() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(stopping_, &one, sizeof one);
  if (const socket_t sock = svr_sock_.exchange(INVALID_SOCKET); sock != INVALID_SOCKET) {
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
  }
}

bool HttpListener::process_and_close_socket(socket_t sock) {
  ConnectionStream stream(sock, limits_);
  for (std::size_t left = limits_.requests_per_connection; left > 0; --left) {
    if (!stream.await_request(stopping_)) break;
    stream.begin_request();
    Exchange exchange{stream, left > 1, std::nullopt};
    current = &exchange;
    bool closed = false;
    const bool served = process_request(stream, left == 1, closed, nullptr);
    current = nullptr;
    if (const auto& unsent = exchange.unsent) {
      const bool sent = std::ranges::all_of(unsent->parts, [&](auto part) { return stream.write_all(part); });
      if (!sent || !unsent->complete || !exchange.keep_alive) break;
    }
    if (!served || closed || stream.overran()) break;
  }
  ::shutdown(sock, SHUT_RDWR);
  ::close(sock);
  return true;
}

}  // namespace server
