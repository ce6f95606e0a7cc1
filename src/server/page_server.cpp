#include "server/page_server.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "manifest/compression.h"
#include "server/answer_head.h"
#include "server/answer_storage.h"
#include "server/answer_writer.h"
#include "server/content_type.h"
#include "server/http_listener.h"
#include "server/paths.h"
#include "server/utf8.h"

namespace server {

namespace {

// Decoded before the head goes out: enough to recognise the type by the
// first bytes, and a file whose data fails this early still counts as
// missing.
constexpr std::size_t kFirstStep = manifest::kCompressionWindow;
// The rest is decoded this much at a time, each step sent as soon as it is
// ready, so the client reads while the server decodes. On loopback the
// server's send also runs the client's side of the connection and wakes the
// client, which reads faster than the file decodes and so sleeps between
// steps: each step costs the server a wake-up. Four windows a step wake it a
// quarter as often and leave little more for the client to read at the end.
constexpr std::size_t kSendStep = 4 * manifest::kCompressionWindow;

struct ListenAddress {
  std::string address;
  bool optional;  // a system without it starts all the same
};

// "localhost" stands for both loopback addresses: the web view reaches the
// name by either, IPv6 first, whatever the system's host table says, and
// another process must not answer in the server's place on the one left free.
std::vector<ListenAddress> listen_addresses(const std::string& host) {
  if (host == "localhost") return {{"127.0.0.1", false}, {"::1", true}};
  return {{host, false}};
}

// The system has no such address (no IPv6 loopback, or no IPv6 at all).
bool is_absent(int error) { return error == EADDRNOTAVAIL || error == EAFNOSUPPORT; }

std::string written(const std::string& address, std::uint16_t port) {
  const bool ipv6 = address.find(':') != std::string::npos;
  return (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

}  // namespace

struct PageServer::Running {
  Running(const manifest::Context& context, const ConnectionLimits& limits)
      : files(context.files), csp(context.config.content_security_policy), limits(limits) {}

  // On the server's thread: the answer to a request for `target`, whatever
  // the method, written to the connection's socket as far as it takes it.
  Unsent answer(std::string_view target, bool head_only, const Connection& connection) {
    const auto path = file_path(request_path(target));
    const auto head = [&](const AnswerHead& fields) { return written_head(fields, connection, limits); };
    AnswerStorage::Body body;
    std::optional<manifest::FileDecoder> decoder;
    const auto key = resolve_file(path, [&](std::string_view key) {
      const auto size = files.size_of(key);
      if (!size) return false;
      body = storage.take(*size);
      decoder = files.decoder_for(key, body.bytes());
      // A page is read whole: it is sent as UTF-8 text.
      return decoder && decoder->decode_to(key.ends_with(".html") ? *size : kFirstStep);
    });
    if (!key) return AnswerWriter(connection.socket, head({})).rest(true);

    const bool page = key->ends_with(".html");
    if (page) {
      decoder.reset();
      const std::string_view raw(reinterpret_cast<const char*>(body.bytes().data()), body.size());
      if (const auto text = utf8_lossy(raw); text != raw) {
        body = storage.take(text.size());
        std::ranges::copy(text, body.bytes().begin());
      }
    }
    const auto ready = page ? body.size() : decoder->decoded();
    const AnswerHead fields{200, std::string(content_type(path, body.bytes().first(ready))), body.size(), csp};
    if (head_only) return AnswerWriter(connection.socket, head(fields)).rest(true);

    // The decoder goes on writing into the body where the writer holds it.
    AnswerWriter writer(connection.socket, head(fields), std::move(body));
    writer.send_ready(ready);
    while (decoder && !decoder->done()) {
      // The head has gone out: the connection ends short of the length it
      // announced, so the client cannot take the answer as complete.
      if (!decoder->decode_to(decoder->decoded() + kSendStep)) return std::move(writer).rest(false);
      writer.send_ready(decoder->decoded());
    }
    return std::move(writer).rest(true);
  }

  manifest::EmbeddedFiles files;
  std::optional<std::string> csp;
  const ConnectionLimits limits;
  AnswerStorage storage;
  // Last, so it goes first: no answer is made from what went before it.
  std::unique_ptr<HttpListener> listener;
};

PageServer::PageServer(PageServerSettings settings) : settings_(std::move(settings)) {}

PageServer::~PageServer() { stop(); }

void PageServer::stop() { running_.reset(); }

base::Result<> PageServer::start(const manifest::Context& context) {
  auto running = std::make_unique<Running>(context, settings_.limits);
  auto& r = *running;

  // The listener's answer thread: one request at a time, in arrival order.
  r.listener = std::make_unique<HttpListener>(settings_.limits, [&r](const Request& req, const Connection& connection) {
    return r.answer(req.target, req.method == "HEAD", connection);
  });
  for (const auto& [address, optional] : listen_addresses(settings_.host)) {
    if (const auto cause = r.listener->bind(address, settings_.port)) {
      if (optional && is_absent(*cause)) continue;
      return base::fail("cannot listen on " + written(address, settings_.port) + ": " + std::strerror(*cause));
    }
  }
  // Answering starts once every address is bound, so a failed start leaves
  // nothing listening.
  r.listener->start();
  running_ = std::move(running);
  return {};
}

}  // namespace server
