/*
 * Speaks HTTP/1.1 over a plain loopback socket for tests. connect_to opens the socket and
 * RawConnection gives it 10 s send and receive timeouts. send_bytes writes the caller's bytes
 * unchanged. read_answer buffers received bytes until answer_length sees one whole answer, and
 * parse_answer splits that answer into status, lower-cased headers and body. Bytes past that
 * answer stay in received_, so answers sent back to back come out one per call. raw_exchange,
 * raw_request and wait_for_port wrap this for one-shot requests and for waiting on a server to
 * listen.
 */
#include "support/raw_http.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace test_support {
// Only the loopback address of the chosen family is tried. A socket that fails to connect is
// closed here, so the caller gets a connected descriptor or -1.
int connect_to(int port, Loopback via) {
  const int fd = socket(via == Loopback::v4 ? AF_INET : AF_INET6, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  int connected = -1;
  if (via == Loopback::v4) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is cut to 16 bits before the byte swap, so 65536 becomes port 0 rather than an
    // error.
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  } else {
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    address.sin6_addr = in6addr_loopback;
    connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  if (connected != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

namespace {

std::string lower(std::string s) {
  // Each byte goes through unsigned char, so bytes above 127 reach std::tolower as non-negative
  // values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The length of the first whole answer at the start of `reply`: its head and
// as many body bytes as "Content-Length" announces; nothing while it is
// incomplete or announces no length.
std::optional<std::size_t> answer_length(const std::string& reply) {
  const auto head_end = reply.find("\r\n\r\n");
  if (head_end == std::string::npos) return std::nullopt;
  const auto head = lower(reply.substr(0, head_end));
  // The leading CRLF in the needle keeps the status line from matching and only matches a name at
  // the start of a line. The needle is 17 bytes long, so stoul starts right after the colon, skips
  // spaces and stops at the next CR.
  const auto at = head.find("\r\ncontent-length:");
  if (at == std::string::npos) return std::nullopt;
  // Example: a head ending at offset 40 with "Content-Length: 5" gives 40 + 4 + 5 = 49 bytes,
  // counting the four bytes of the blank line.
  const auto length = head_end + 4 + std::stoul(head.substr(at + 17));
  if (reply.size() < length) return std::nullopt;
  return length;
}

std::optional<RawResponse> parse_answer(const std::string& reply) {
  const auto head_end = reply.find("\r\n\r\n");
  // The three characters after the nine-byte "HTTP/1.1 " prefix are read as the status code.
  if (!reply.starts_with("HTTP/1.1 ") || head_end == std::string::npos) return std::nullopt;
  RawResponse response;
  response.status = std::stoi(reply.substr(9, 3));
  // Header lines run from after the status line up to the blank line. A later duplicate name
  // replaces an earlier one, and a value of only spaces becomes empty.
  std::size_t line = reply.find("\r\n") + 2;
  while (line < head_end) {
    const auto next = reply.find("\r\n", line);
    const auto header = reply.substr(line, next - line);
    const auto colon = header.find(':');
    // A line without a colon is skipped.
    if (colon != std::string::npos) {
      auto value = header.substr(colon + 1);
      value.erase(0, value.find_first_not_of(' '));
      response.headers[lower(header.substr(0, colon))] = value;
    }
    line = next + 2;
  }
  // read_answer has already cut the text to the announced length, so the body is everything after
  // the blank line.
  response.body = reply.substr(head_end + 4);
  return response;
}

}  // namespace

RawConnection::RawConnection(int port, Loopback via) : fd_(connect_to(port, via)) {
  if (fd_ < 0) return;
  // With these timeouts a silent peer makes send and recv fail after 10 s. That ends the loops in
  // send_bytes, read_answer and closed_by_server instead of blocking the test.
  timeval timeout{10, 0};
  setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) close(fd_);
}

std::size_t RawConnection::send_bytes(std::string_view bytes) {
  std::size_t sent = 0;
  while (fd_ >= 0 && sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of SIGPIPE, so the
    // loop stops with a short count.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  return sent;
}

std::optional<RawResponse> RawConnection::read_answer() {
  if (fd_ < 0) return std::nullopt;
  char buffer[65536];
  // Reads only while no whole answer is buffered; end of file, an error or the timeout ends the
  // loop.
  for (ssize_t n; !answer_length(received_) && (n = recv(fd_, buffer, sizeof buffer, 0)) > 0;)
    received_.append(buffer, static_cast<std::size_t>(n));
  // Without a Content-Length, the answer is everything received up to the close.
  const auto length = answer_length(received_).value_or(received_.size());
  auto answer = parse_answer(received_.substr(0, length));
  // Bytes beyond this answer stay buffered for the next call.
  received_.erase(0, length);
  return answer;
}

bool RawConnection::closed_by_server() {
  char byte;
  for (;;) {
    // Bytes that still arrive are read and dropped one at a time. Only end of file or a reset
    // counts as closed.
    const ssize_t n = recv(fd_, &byte, 1, 0);
    if (n == 0 || (n < 0 && errno == ECONNRESET)) return true;
    if (n < 0) return false;  // nothing within the receive timeout
  }
}

bool RawConnection::open_now() const {
  char byte;
  // MSG_PEEK leaves a waiting byte for later reads, and MSG_DONTWAIT returns at once. Data or
  // EAGAIN means open; 0 or any other error means closed.
  const ssize_t n = recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

std::optional<RawResponse> raw_exchange(int port, const std::string& request, Loopback via) {
  RawConnection connection(port, via);
  if (!connection.connected()) return std::nullopt;
  connection.send_bytes(request);
  return connection.read_answer();
}

std::string raw_request(const std::string& method, const std::string& target, const std::string& body) {
  // The Host line is the same whatever port the request goes to.
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: localhost:9527\r\nConnection: close\r\n";
  // Only a non-empty body adds the two headers; for example, body "{}" gives Content-Length: 2.
  if (!body.empty())
    request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
  return request + "\r\n" + body;
}

bool wait_for_port(int port, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // Tries every 20 ms. The first accepted connection is closed at once and counts as ready.
  while (std::chrono::steady_clock::now() < deadline) {
    const int fd = connect_to(port);
    if (fd >= 0) {
      close(fd);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace test_support
