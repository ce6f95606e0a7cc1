#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <span>

#include "server/connection_limits.h"

namespace server {

// One client connection as the HTTP layer reads and writes it, within the
// connection's limits. The layer's own socket stream gives each read its own
// timeout, so a client that sends a byte now and then holds its thread for
// ever, and it reads as much as a client sends.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(int socket, const ConnectionLimits& limits) : socket_(socket), limits_(limits) {}

  // Waits for the next request's first byte, up to the idle time; false when
  // none came, the client left, or `stop` (a descriptor) became readable.
  bool await_request(int stop);
  // Starts the clock and the byte count of the request that has begun, and
  // writes reach the client again.
  void begin_request();
  // Until the next request, writes reach nobody: the request's answer went
  // to the client another way, and the HTTP layer's own must not follow it.
  void discard_writes() { discarding_ = true; }
  // Writes the whole of `bytes`, even while writes are discarded, waiting on
  // the client for each part up to the write time; false when the client is
  // gone or too slow.
  bool write_all(std::span<const char> bytes);
  // The request went past its byte limit or its time; the connection ends.
  bool overran() const { return overran_; }

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return socket_; }

 private:
  // Sends what the client takes of `ptr` once it can take any, within the
  // write time.
  ssize_t send_part(const char* ptr, size_t size);
  // Milliseconds left of the request's time, at least 0.
  int time_left() const;

  const int socket_;
  const ConnectionLimits& limits_;
  std::chrono::steady_clock::time_point deadline_;
  std::size_t taken_ = 0;  // bytes of this request handed to the HTTP layer
  bool overran_ = false;
  bool discarding_ = false;
  // Bytes received and not yet taken; they may begin the next request.
  std::array<char, 16 * 1024> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

}  // namespace server
