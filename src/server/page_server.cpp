#include "server/page_server.h"

#include <httplib.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <future>
#include <thread>

#include "server/content_type.h"
#include "server/http_listener.h"
#include "server/paths.h"
#include "server/serial_queue.h"
#include "server/utf8.h"

namespace server {

namespace {

// Decoded before the answer goes out: enough to recognise the type by the
// first bytes, and a file whose data fails this early still counts as
// missing. The rest is decoded in steps of the same size while the connection
// sends what is ready, so sending costs next to nothing on top of decoding.
constexpr std::size_t kDecodeStep = 64 * 1024;

}  // namespace

void make_answer(std::string_view target, const manifest::EmbeddedFiles& files, AnswerStorage& storage,
                 std::promise<Answer>& promise) {
  const auto path = file_path(request_path(target));
  std::shared_ptr<StreamedBody> body;
  std::optional<manifest::FileDecoder> decoder;
  const auto key = resolve_file(path, [&](std::string_view key) {
    const auto size = files.size_of(key);
    if (!size) return false;
    body = std::make_shared<StreamedBody>(storage.take(*size));
    decoder = files.decoder_for(key, body->bytes());
    // A page is read whole: it is sent as UTF-8 text.
    return decoder && decoder->decode_to(key.ends_with(".html") ? *size : kDecodeStep);
  });
  if (!key) {
    promise.set_value({});
    return;
  }

  if (key->ends_with(".html")) {
    const std::string_view raw(reinterpret_cast<const char*>(body->bytes().data()), body->size());
    if (const auto text = utf8_lossy(raw); text != raw) {
      body = std::make_shared<StreamedBody>(storage.take(text.size()));
      std::ranges::copy(text, body->bytes().begin());
    }
    body->publish(body->size());
    promise.set_value({200, std::string(content_type(path, body->bytes())), body});
    return;
  }

  body->publish(decoder->decoded());
  promise.set_value({200, std::string(content_type(path, body->bytes().first(decoder->decoded()))), body});
  try {
    while (!decoder->done()) {
      if (!decoder->decode_to(decoder->decoded() + kDecodeStep)) {
        // The status has gone out: the connection ends short of the length
        // it announced, so the client cannot take the answer as complete.
        body->fail();
        return;
      }
      body->publish(decoder->decoded());
    }
  } catch (...) {
    body->fail();
    throw;
  }
}

namespace {

void write_answer(Answer answer, const std::optional<std::string>& csp, httplib::Response& res) {
  res.status = answer.status;
  if (answer.status != 200) return;
  res.set_header("Cache-Control", "no-cache");
  if (csp) res.set_header("Content-Security-Policy", *csp);
  if (!answer.body || answer.body->size() == 0) {
    res.set_content("", answer.content_type);
    return;
  }
  // A content provider, unlike set_content, leaves the body as it is: the
  // HTTP layer would otherwise compress every text answer again. It sends
  // each part as soon as it is decoded; the body's storage goes back once
  // both the decoding and the HTTP layer have let go of it.
  const auto size = answer.body->size();
  res.set_content_provider(size, answer.content_type,
                           [body = std::move(answer.body)](std::size_t offset, std::size_t length,
                                                           httplib::DataSink& sink) {
                             const auto ready = body->wait_past(offset);
                             if (!ready) return false;
                             const auto* bytes = reinterpret_cast<const char*>(body->bytes().data());
                             return sink.write(bytes + offset, std::min(*ready, offset + length) - offset);
                           });
}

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
  Running(const manifest::Context& context)
      : files(context.files), csp(context.config.content_security_policy), answers("page-server") {}

  ~Running() {
    for (auto& listener : listeners) listener->close();
    for (auto& thread : threads) thread.join();
  }

  manifest::EmbeddedFiles files;
  std::optional<std::string> csp;
  AnswerStorage storage;
  SerialQueue<void> answers;
  std::vector<std::unique_ptr<HttpListener>> listeners;
  std::vector<std::thread> threads;
};

PageServer::PageServer(PageServerSettings settings) : settings_(std::move(settings)) {}

PageServer::~PageServer() { stop(); }

void PageServer::stop() { running_.reset(); }

std::optional<std::string> PageServer::start(const manifest::Context& context) {
  auto running = std::make_unique<Running>(context);
  auto& r = *running;

  auto handle = [&r](const httplib::Request& req, httplib::Response& res) {
    // Shared with the server's thread, which goes on decoding after it has
    // handed the answer over.
    auto promise = std::make_shared<std::promise<Answer>>();
    auto answer = promise->get_future();
    r.answers.submit([&r, promise, target = req.target] { make_answer(target, r.files, r.storage, *promise); });
    write_answer(answer.get(), r.csp, res);
  };
  for (const auto& [address, optional] : listen_addresses(settings_.host)) {
    auto listener = std::make_unique<HttpListener>(settings_.limits, handle);
    if (const auto cause = listener->bind(address, settings_.port)) {
      if (optional && is_absent(*cause)) continue;
      return "cannot listen on " + written(address, settings_.port) + ": " +
             (*cause ? std::strerror(*cause) : "the address could not be bound");
    }
    r.listeners.push_back(std::move(listener));
  }
  // Answering starts once every address is bound, so a failed start leaves
  // nothing listening.
  for (auto& listener : r.listeners) {
    r.threads.emplace_back([&server = *listener] {
      pthread_setname_np(pthread_self(), "page-accept");
      server.listen_after_bind();
    });
  }
  running_ = std::move(running);
  return std::nullopt;
}

}  // namespace server
