#pragma once

#include <chrono>
#include <cstddef>

namespace server {

// What client connections may take of the page server. A page sends its
// requests at once and never a body that matters, so a client that sends
// slowly, sends too much or sits idle is cut off early, and an idle
// connection costs a socket and nothing more.
struct ConnectionLimits {
  // From a request's first byte until its line, headers and body are in.
  std::chrono::milliseconds request_time{1000};
  std::size_t head_bytes = 32 * 1024;
  std::size_t body_bytes = 8 * 1024;
  // Waiting for the first or the next request on a connection.
  std::chrono::seconds idle_time{5};
  // For the client to take the next part of an answer.
  std::chrono::seconds write_time{5};
  std::size_t requests_per_connection = 100;
  // Connections open at the same time; a further one closes the one that
  // has been idle longest. The web view keeps a handful open; the rest of
  // the process's descriptors stay free.
  std::size_t connections = 512;
};

}  // namespace server
