#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/result.h"
#include "manifest/context.h"
#include "server/connection_limits.h"

namespace server {

struct PageServerSettings {
  std::string host;  // "localhost": both loopback addresses
  std::uint16_t port = 0;
  ConnectionLimits limits;
};

// The loopback HTTP server of the embedded front end. The listener reads the
// requests of every connection on one thread, within the settings' limits;
// answers are made and sent one at a time, in arrival order, on the server's
// thread, and the listener sends only what a client was too slow to take.
class PageServer {
 public:
  explicit PageServer(PageServerSettings settings);
  ~PageServer();
  PageServer(const PageServer&) = delete;
  PageServer& operator=(const PageServer&) = delete;

  // Binds every address of the host (for "localhost" 127.0.0.1, and ::1
  // where the system has an IPv6 loopback) and starts answering; fails when
  // one cannot be bound.
  base::Result<> start(const manifest::Context& context);
  void stop();

  const PageServerSettings& settings() const { return settings_; }

 private:
  struct Running;
  PageServerSettings settings_;
  std::unique_ptr<Running> running_;
};

}  // namespace server
