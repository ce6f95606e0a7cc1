#pragma once

#include <map>
#include <optional>
#include <string>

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

// Sends `request` to 127.0.0.1:port (or [::1]:port) and reads the answer
// until it is complete or the server closes the connection; nothing when no
// connection or no status line came.
std::optional<RawResponse> raw_exchange(int port, const std::string& request, Loopback via = Loopback::v4);

// A connected socket to the loopback address and port, or -1.
int connect_to(int port, Loopback via = Loopback::v4);

// A request with "Connection: close" for the target.
std::string raw_request(const std::string& method, const std::string& target, const std::string& body = "");

// Waits until something accepts connections on the port.
bool wait_for_port(int port, int timeout_ms);

}  // namespace test_support
