#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// A bare HTTP/1.1 client for tests: sends bytes exactly as given, so requests
// the usual clients refuse to build can be tried.
namespace test_support {

struct RawResponse {
  int status = 0;
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;

  // The header's value; empty when it is absent.
  std::string header(const std::string& lower_case_name) const {
    auto it = headers.find(lower_case_name);
    return it == headers.end() ? std::string() : it->second;
  }
};

enum class Loopback { v4, v6 };

// One client connection to 127.0.0.1:port (or [::1]:port), closed when it
// goes; each send and read waits for 10 s at the most.
class RawConnection {
 public:
  explicit RawConnection(int port, Loopback via = Loopback::v4);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return fd_ >= 0; }
  // How many of the bytes went out before the connection took no more.
  std::size_t send_bytes(std::string_view bytes);
  // The next answer: read until it is complete by its "Content-Length", or
  // until the server closes the connection; nothing when no status line came.
  std::optional<RawResponse> read_answer();
  // Whether the server closes the connection (end of file or reset) within
  // the read timeout; what arrives before that is dropped.
  bool closed_by_server();
  // Whether the connection is still open at this moment.
  bool open_now() const;

 private:
  int fd_;
  std::string received_;  // bytes after the answers read so far
};

// Sends `request` on a connection of its own and reads one answer.
std::optional<RawResponse> raw_exchange(int port, const std::string& request, Loopback via = Loopback::v4);

// A connected socket to the loopback address and port, or -1.
int connect_to(int port, Loopback via = Loopback::v4);

// A request with "Connection: close" for the target.
std::string raw_request(const std::string& method, const std::string& target, const std::string& body = "");

// Waits until something accepts connections on the port.
bool wait_for_port(int port, int timeout_ms);

}  // namespace test_support
