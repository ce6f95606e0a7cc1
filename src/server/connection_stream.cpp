/*
 * Reads and writes one client connection within ConnectionLimits. begin_request sets a deadline
 * for reading a request's line, headers and body and resets the byte count; read then refuses more
 * than head_bytes plus body_bytes, or anything after the deadline, by returning -1 with overran_
 * set. Reads go through an internal buffer, so await_request and is_readable count bytes already
 * buffered before polling. Each write waits up to write_time for room, and writes are swallowed
 * while discarding_ is set.
 */
#include "server/connection_stream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace server {
namespace {

// Retries on EINTR with the full timeout each time, so repeated signals can stretch the wait.
int poll_for(pollfd* fds, nfds_t count, int milliseconds) {
  int got;
  do {
    got = ::poll(fds, count, milliseconds);
  } while (got < 0 && errno == EINTR);
  return got;
}

bool wait_for(int socket, short events, int milliseconds) {
  pollfd ready{socket, events, 0};
  return poll_for(&ready, 1, milliseconds) > 0;
}

// 5 s gives 5000.
int milliseconds_of(std::chrono::seconds time) {
  return static_cast<int>(std::chrono::milliseconds(time).count());
}

// Leaves ip and port unchanged when the lookup fails.
void numeric_address(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                  NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return;
  ip = host;
  port = std::atoi(service);
}

}  // namespace

bool ConnectionStream::await_request(int stop) {
  if (begin_ < end_) return true;
  // Any activity on the stop descriptor, even with data waiting, counts as no request; a timeout
  // after idle_time or a hangup without POLLIN also gives false.
  pollfd ready[] = {{socket_, POLLIN, 0}, {stop, POLLIN, 0}};
  return poll_for(ready, 2, milliseconds_of(limits_.idle_time)) > 0 && ready[1].revents == 0 &&
         (ready[0].revents & POLLIN);
}

void ConnectionStream::begin_request() {
  deadline_ = std::chrono::steady_clock::now() + limits_.request_time;
  taken_ = 0;
  discarding_ = false;
}

int ConnectionStream::time_left() const {
  // Rounded up, so 0.2 ms left still waits 1 ms; past the deadline it gives 0 and poll returns at
  // once.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

bool ConnectionStream::is_readable() const { return begin_ < end_ || wait_for(socket_, POLLIN, time_left()); }

bool ConnectionStream::is_writable() const {
  return wait_for(socket_, POLLOUT, milliseconds_of(limits_.write_time));
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
  const std::size_t limit = limits_.head_bytes + limits_.body_bytes;
  // With the defaults a request may take 32 KiB + 8 KiB = 40960 bytes; a read after that many
  // returns -1.
  if (taken_ >= limit) {
    overran_ = true;
    return -1;
  }
  if (begin_ == end_) {
    // Running out of time is marked as an overrun too, so a slow sender is cut off like an
    // oversized one.
    if (!wait_for(socket_, POLLIN, time_left())) {
      overran_ = true;
      return -1;
    }
    ssize_t got;
    do {
      got = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
    } while (got < 0 && errno == EINTR);
    // 0 on an orderly close, or -1 with errno set, goes back to the caller unchanged.
    if (got <= 0) return got;
    begin_ = 0;
    end_ = static_cast<std::size_t>(got);
  }
  const std::size_t n = std::min({size, limit - taken_, end_ - begin_});
  std::memcpy(ptr, buffer_.data() + begin_, n);
  begin_ += n;
  taken_ += n;
  return static_cast<ssize_t>(n);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  // Reports every byte as written while sending nothing.
  if (discarding_) return static_cast<ssize_t>(size);
  return send_part(ptr, size);
}

ssize_t ConnectionStream::send_part(const char* ptr, size_t size) {
  // -1 when the socket takes nothing within write_time; a send may take only part of the bytes.
  if (!is_writable()) return -1;
  ssize_t sent;
  do {
    sent = ::send(socket_, ptr, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return sent;
}

bool ConnectionStream::write_all(std::span<const char> bytes) {
  while (!bytes.empty()) {
    const auto sent = send_part(bytes.data(), bytes.size());
    // A send of zero bytes or an error ends the loop; false may follow a partial write.
    if (sent <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(sent));
  }
  return true;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    numeric_address(address, length, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    numeric_address(address, length, ip, port);
}

}  // namespace server
