#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manifest/context.h"
#include "manifest/embedded_files.h"
#include "server/answer_storage.h"
#include "server/connection_limits.h"
#include "server/streamed_body.h"

namespace server {

struct PageServerSettings {
  std::string host;  // "localhost": both loopback addresses
  std::uint16_t port = 0;
  ConnectionLimits limits;
};

// What the server sends for one request; status 500 with no body when no
// embedded file answers.
struct Answer {
  int status = 500;
  std::string content_type;
  std::shared_ptr<StreamedBody> body;
};

// The answer for a request target, whatever the method, handed over through
// `promise` once its type is known; its body, in storage taken from
// `storage`, goes on being decoded after that until it is complete.
void make_answer(std::string_view target, const manifest::EmbeddedFiles& files, AnswerStorage& storage,
                 std::promise<Answer>& promise);

// The loopback HTTP server of the embedded front end. The HTTP layer reads
// requests on a thread per connection, within the settings' limits; answers
// are made one at a time, in arrival order, on the server's thread.
class PageServer {
 public:
  explicit PageServer(PageServerSettings settings);
  ~PageServer();
  PageServer(const PageServer&) = delete;
  PageServer& operator=(const PageServer&) = delete;

  // Binds every address of the host (for "localhost" 127.0.0.1, and ::1
  // where the system has an IPv6 loopback) and starts answering; the error
  // text when one cannot be bound.
  std::optional<std::string> start(const manifest::Context& context);
  void stop();

  const PageServerSettings& settings() const { return settings_; }

 private:
  struct Running;
  PageServerSettings settings_;
  std::unique_ptr<Running> running_;
};

}  // namespace server
