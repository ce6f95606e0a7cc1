#include "server/page_server.h"

#include <httplib.h>
#include <pthread.h>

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

}  // namespace

struct PageServer::Running {
  Running(const manifest::Context& context)
      : files(context.files), csp(context.config.content_security_policy), answers("page-server") {}

  ~Running() {
    http.stop();
    if (listener.joinable()) listener.join();
  }

  manifest::EmbeddedFiles files;
  std::optional<std::string> csp;
  SerialQueue<Answer> answers;
  httplib::Server http;
  std::thread listener;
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
  // The method never matters. The HTTP layer routes the common ones (and reads
  // their bodies, which are then ignored); the rest are answered before routing.
  const std::string any = R"([\s\S]*)";
  r.http.Get(any, handle).Post(any, handle).Put(any, handle).Patch(any, handle).Delete(any, handle).Options(any, handle);
  r.http.set_pre_routing_handler([handle](const httplib::Request& req, httplib::Response& res) {
    if (req.method != "TRACE" && req.method != "CONNECT") return httplib::Server::HandlerResponse::Unhandled;
    handle(req, res);
    return httplib::Server::HandlerResponse::Handled;
  });
  r.http.set_tcp_nodelay(true);
  // The HTTP layer's default also sets SO_REUSEPORT, which lets a second
  // process listen on the same port and take part of the requests.
  r.http.set_socket_options([](socket_t sock) {
    int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });

  errno = 0;
  if (!r.http.bind_to_port(settings_.host, settings_.port)) {
    const int cause = errno;
    return "cannot listen on " + settings_.host + ":" + std::to_string(settings_.port) + ": " +
           (cause ? std::strerror(cause) : "no address could be bound");
  }
  r.listener = std::thread([&r] {
    pthread_setname_np(pthread_self(), "page-accept");
    r.http.listen_after_bind();
  });
  running_ = std::move(running);
  return std::nullopt;
}

}  // namespace server
