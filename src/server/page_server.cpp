#include "server/page_server.h"

#include <httplib.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "server/content_type.h"
#include "server/paths.h"
#include "server/serial_queue.h"
#include "server/utf8.h"

namespace server {

Answer answer_for(std::string_view target, const manifest::EmbeddedFiles& files) {
  const auto path = file_path(request_path(target));
  auto file = resolve_file(path, [&](std::string_view key) { return files.get(key); });
  if (!file) return {};

  Answer answer;
  answer.status = 200;
  answer.content_type = std::string(content_type(path, file->bytes));
  if (file->key.ends_with(".html")) {
    auto text = utf8_lossy({reinterpret_cast<const char*>(file->bytes.data()), file->bytes.size()});
    answer.body.assign(text.begin(), text.end());
  } else {
    answer.body = std::move(file->bytes);
  }
  return answer;
}

namespace {

void write_answer(Answer answer, const std::optional<std::string>& csp, httplib::Response& res) {
  res.status = answer.status;
  if (answer.status != 200) return;
  res.set_header("Cache-Control", "no-cache");
  if (csp) res.set_header("Content-Security-Policy", *csp);
  if (answer.body.empty()) {
    res.set_content("", answer.content_type);
    return;
  }
  // A content provider, unlike set_content, leaves the body as it is: the
  // HTTP layer would otherwise compress every text answer again.
  auto body = std::make_shared<std::vector<std::uint8_t>>(std::move(answer.body));
  res.set_content_provider(body->size(), answer.content_type,
                           [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                             return sink.write(reinterpret_cast<const char*>(body->data()) + offset, length);
                           });
}

// One listening socket of the HTTP layer. The layer closes a socket only
// when it stops listening; one that was bound but never listened on is
// closed here.
class Listener : public httplib::Server {
 public:
  ~Listener() override {
    if (const socket_t sock = svr_sock_.exchange(INVALID_SOCKET); sock != INVALID_SOCKET) ::close(sock);
  }
};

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
    for (auto& listener : listeners) listener->stop();
    for (auto& thread : threads) thread.join();
  }

  manifest::EmbeddedFiles files;
  std::optional<std::string> csp;
  SerialQueue<Answer> answers;
  std::vector<std::unique_ptr<Listener>> listeners;
  std::vector<std::thread> threads;
};

PageServer::PageServer(PageServerSettings settings) : settings_(std::move(settings)) {}

PageServer::~PageServer() { stop(); }

void PageServer::stop() { running_.reset(); }

std::optional<std::string> PageServer::start(const manifest::Context& context) {
  auto running = std::make_unique<Running>(context);
  auto& r = *running;

  auto handle = [&r](const httplib::Request& req, httplib::Response& res) {
    auto answer = r.answers.submit([&r, target = req.target] { return answer_for(target, r.files); }).get();
    write_answer(std::move(answer), r.csp, res);
  };
  for (const auto& [address, optional] : listen_addresses(settings_.host)) {
    auto listener = std::make_unique<Listener>();
    // The method never matters. The HTTP layer routes the common ones (and
    // reads their bodies, which are then ignored); the rest are answered
    // before routing.
    const std::string any = R"([\s\S]*)";
    listener->Get(any, handle).Post(any, handle).Put(any, handle).Patch(any, handle).Delete(any, handle).Options(any, handle);
    listener->set_pre_routing_handler([handle](const httplib::Request& req, httplib::Response& res) {
      if (req.method != "TRACE" && req.method != "CONNECT") return httplib::Server::HandlerResponse::Unhandled;
      handle(req, res);
      return httplib::Server::HandlerResponse::Handled;
    });
    listener->set_tcp_nodelay(true);
    // The HTTP layer's default also sets SO_REUSEPORT, which lets a second
    // process listen on the same port and take part of the requests.
    listener->set_socket_options([](socket_t sock) {
      int on = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    errno = 0;
    if (!listener->bind_to_port(address, settings_.port)) {
      const int cause = errno;
      if (optional && is_absent(cause)) continue;
      return "cannot listen on " + written(address, settings_.port) + ": " +
             (cause ? std::strerror(cause) : "the address could not be bound");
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
