/*
 * Serves HTTP/1.1 from one epoll thread: it accepts connections, buffers each Peer's bytes until a
 * whole request is there, then takes the socket out of epoll and submits the request to a queue
 * that calls the answerer on another thread. That thread posts its Unsent result to `answered_`
 * under `answered_mutex_` and writes the eventfd, and the loop sends the rest as the client takes
 * it. Each peer's state and `since` set both the epoll timeout and when expire() closes it.
 */
#include "server/http_listener.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

#include "server/request_head.h"
#include "server/serial_queue.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

std::string_view reason_of(int status) {
  switch (status) {
    case 400: return "Bad Request";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "HTTP Version Not Supported";
  }
}

// The listener's own answer to a request it will not hand on.
std::string refusal(int status) {
  // The close header matches what the loop does: refuse() marks the answer incomplete, so the
  // socket is closed once this text has gone out.
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason_of(status)) +
         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

void end_socket(int fd) {
  ::shutdown(fd, SHUT_RDWR);
  ::close(fd);
}

// One client connection.
struct Peer {
  enum class State {
    idle,       // waiting for a request's first byte
    reading,    // a request has begun
    answering,  // with the answerer; the loop does not touch the socket
    writing,    // sending what the answerer left
  };

  explicit Peer(int socket) : fd(socket) {}

  int fd;
  State state = State::idle;
  Clock::time_point since = Clock::now();  // of the state; for writing, of the last progress
  std::string received;                    // bytes not yet taken as a request
  bool client_done = false;                // the client will send no more
  std::size_t answered = 0;
  bool keep_alive = false;  // of the request being answered
  Unsent rest;
  std::size_t part = 0, offset = 0;  // what of `rest` has gone out
  bool ends = false;                 // once `rest` has gone out
};

}  // namespace

// Event numbers: 0 the wake-up, then the listening sockets, then peers.
class HttpListener::Loop {
 public:
  Loop(const ConnectionLimits& limits, Answerer answerer)
      : limits_(limits), answerer_(std::move(answerer)), epoll_(epoll_create1(EPOLL_CLOEXEC)),
        wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    answers_.emplace("page-server");
    watch(wake_, EPOLLIN, 0, EPOLL_CTL_ADD);
  }

  ~Loop() {
    // The answer in progress may still write to its socket.
    answers_.reset();
    for (auto& [id, peer] : peers_) end_socket(peer.fd);
    ::close(wake_);
    ::close(epoll_);
  }

  void run(const std::vector<int>& listening) {
    listening_ = listening;
    // Listener i gets id i + 1, so ids 1 to listening_.size() mean an accept, and peer ids, which
    // start at 2^32, stay clear of them and of 0.
    for (std::size_t i = 0; i < listening_.size(); ++i) watch(listening_[i], EPOLLIN, i + 1, EPOLL_CTL_ADD);
    std::array<epoll_event, 64> events;
    // stopping_ is atomic because stop() sets it from another thread, then signal() wakes
    // epoll_wait so the flag is seen.
    while (!stopping_) {
      const int count = epoll_wait(epoll_, events.data(), events.size(), next_timeout());
      if (count < 0 && errno != EINTR) break;
      for (int i = 0; i < count; ++i) {
        const std::uint64_t id = events[i].data.u64;
        if (id == 0) {
          take_answers();
        } else if (id <= listening_.size()) {
          accept_all(listening_[id - 1]);
        } else if (const auto found = peers_.find(id); found != peers_.end()) {
          ready(id, found->second, events[i].events);
        }
      }
      expire();
    }
  }

  void stop() {
    stopping_ = true;
    signal();
  }

 private:
  void signal() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
  }

  void watch(int fd, std::uint32_t events, std::uint64_t id, int operation) {
    epoll_event event{};
    event.events = events;
    event.data.u64 = id;
    epoll_ctl(epoll_, operation, fd, &event);
  }

  // A peer's buffer holds at most one full head plus one full body; e.g. 8192 bytes of head and
  // 1048576 of body allow 1056768 bytes.
  std::size_t buffer_limit() const { return limits_.head_bytes + limits_.body_bytes; }

  void accept_all(int listener) {
    for (;;) {
      // Accepts until accept4 fails, since the listening socket is non-blocking and its events are
      // level-triggered; EAGAIN ends the loop through the final return.
      const int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        // Out of descriptors: the one idle longest makes room, or accepting
        // waits until a connection ends.
        if ((errno == EMFILE || errno == ENFILE) && make_room()) continue;
        if (errno == EMFILE || errno == ENFILE) pause_accepting();
        return;
      }
      // At the connection limit a new socket is dropped unless an idle or reading peer can be
      // closed for it.
      if (peers_.size() >= limits_.connections && !make_room()) {
        end_socket(fd);
        continue;
      }
      const int on = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      const std::uint64_t id = next_id_++;
      peers_.emplace(id, Peer(fd));
      watch(fd, EPOLLIN, id, EPOLL_CTL_ADD);
    }
  }

  void pause_accepting() {
    accepting_paused_ = true;
    for (std::size_t i = 0; i < listening_.size(); ++i) watch(listening_[i], 0, i + 1, EPOLL_CTL_MOD);
  }

  void resume_accepting() {
    accepting_paused_ = false;
    for (std::size_t i = 0; i < listening_.size(); ++i) watch(listening_[i], EPOLLIN, i + 1, EPOLL_CTL_MOD);
  }

  // Closes the connection that has waited longest for a request, else the
  // one whose request began first; false when every one is being answered.
  bool make_room() {
    auto oldest = peers_.end();
    for (auto it = peers_.begin(); it != peers_.end(); ++it) {
      const auto state = it->second.state;
      // Peers being answered or written to are never chosen: the answerer owns the socket or data
      // is still going out.
      if (state != Peer::State::idle && state != Peer::State::reading) continue;
      if (oldest == peers_.end()) {
        oldest = it;
        continue;
      }
      const bool idle = state == Peer::State::idle, oldest_idle = oldest->second.state == Peer::State::idle;
      // Idle peers beat reading ones; within the same state the earlier `since` wins. E.g. a peer
      // idle for 5 s is chosen over one reading for 60 s.
      if (idle != oldest_idle ? idle : it->second.since < oldest->second.since) oldest = it;
    }
    if (oldest == peers_.end()) return false;
    close_peer(oldest->first);
    return true;
  }

  void close_peer(std::uint64_t id) {
    const auto found = peers_.find(id);
    if (found == peers_.end()) return;
    // A socket being answered was already removed from epoll in take_request, so deleting it again
    // is skipped.
    if (found->second.state != Peer::State::answering) epoll_ctl(epoll_, EPOLL_CTL_DEL, found->second.fd, nullptr);
    end_socket(found->second.fd);
    peers_.erase(found);
    if (accepting_paused_) resume_accepting();
  }

  void ready(std::uint64_t id, Peer& peer, std::uint32_t events) {
    if (peer.state == Peer::State::writing) {
      // EPOLLERR and EPOLLHUP lead to write_rest too, so a send error there closes the peer; input
      // events are ignored while writing.
      if (events & (EPOLLOUT | EPOLLERR | EPOLLHUP)) write_rest(id, peer);
    } else if (peer.state != Peer::State::answering) {
      receive(id, peer);
    }
  }

  void receive(std::uint64_t id, Peer& peer) {
    std::array<char, 16 * 1024> chunk;
    // Reads until the socket is drained, the client has closed, or the buffer reaches
    // buffer_limit(); capping each recv keeps `received` from growing past it.
    while (!peer.client_done && peer.received.size() < buffer_limit()) {
      const auto room = std::min(chunk.size(), buffer_limit() - peer.received.size());
      const ssize_t got = ::recv(peer.fd, chunk.data(), room, 0);
      if (got > 0) {
        peer.received.append(chunk.data(), static_cast<std::size_t>(got));
      } else if (got == 0) {
        peer.client_done = true;
      } else if (errno == EINTR) {
        continue;
      } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
        break;
      } else {
        return close_peer(id);
      }
    }
    take_request(id, peer);
  }

  // Hands the request at the start of what was received to the answerer,
  // once it is all there.
  void take_request(std::uint64_t id, Peer& peer) {
    if (peer.received.empty()) {
      if (peer.client_done) return close_peer(id);
      return;
    }
    if (peer.state == Peer::State::idle) {
      peer.state = Peer::State::reading;
      // The request time starts at its first byte; later calls for the same request keep that
      // time.
      peer.since = Clock::now();
    }
    const auto reading = read_request_head(peer.received, limits_.head_bytes);
    if (const auto* refused = std::get_if<RefusedHead>(&reading)) return refuse(id, peer, refused->status);
    const auto* head = std::get_if<RequestHead>(&reading);
    if (!head) {
      // An incomplete head closes the peer only when no more bytes can help, because the client
      // closed or the buffer is full; otherwise it waits for more input.
      if (peer.client_done || peer.received.size() >= buffer_limit()) close_peer(id);
      return;
    }
    if (head->content_length > limits_.body_bytes) return refuse(id, peer, 413);
    // A body with a transfer coding, or one the client holds back until it
    // is told to go on, is never read: the answer comes first, and the
    // connection ends after it.
    const bool unread_body = head->transfer_coded || (head->expects_continue && head->content_length > 0);
    // E.g. a 200-byte head with Content-Length 50 needs 250 bytes buffered; with an unread body it
    // needs only the 200 head bytes.
    const std::size_t whole = head->size + (unread_body ? 0 : head->content_length);
    if (peer.received.size() < whole) {
      if (peer.client_done) close_peer(id);
      return;
    }
    Request request{head->method, head->target};
    // Keep-alive also needs this answer to stay under the per-connection count: with a limit of
    // 100, the 100th request (answered == 99) is answered with close.
    const bool keep_alive = !head->closes && !unread_body && !peer.client_done &&
                            peer.answered + 1 < limits_.requests_per_connection;
    peer.received.erase(0, whole);
    // Whatever followed an unread body is its data, not a next request, so it is dropped.
    if (unread_body) peer.received.clear();
    peer.state = Peer::State::answering;
    peer.keep_alive = keep_alive;
    // The socket leaves epoll so the loop neither reads nor reports it while the answer thread
    // writes to it; take_answers adds it back.
    epoll_ctl(epoll_, EPOLL_CTL_DEL, peer.fd, nullptr);
    answers_->submit([this, id, request = std::move(request), connection = Connection{peer.fd, keep_alive}] {
      Unsent unsent;
      try {
        unsent = answerer_(request, connection);
      } catch (...) {
        // Part of the answer may be out already: the connection ends.
        unsent = Unsent::broken_off();
      }
      {
        std::lock_guard lock(answered_mutex_);
        // Results reach the loop thread only through answered_; the peer may be gone by the time
        // they are taken.
        answered_.emplace_back(id, std::move(unsent));
      }
      signal();
    });
  }

  void refuse(std::uint64_t id, Peer& peer, int status) {
    auto text = std::make_shared<const std::string>(refusal(status));
    Unsent unsent;
    unsent.parts.emplace_back(*text);
    unsent.keep = std::move(text);
    // complete false makes send_rest close the connection once the refusal has gone out.
    unsent.complete = false;
    peer.received.clear();
    send_rest(id, peer, std::move(unsent));
  }

  void take_answers() {
    std::uint64_t count;
    // Reading resets the eventfd counter so the next signal() wakes the loop again; answers from
    // several signals are taken together.
    [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
    std::vector<std::pair<std::uint64_t, Unsent>> answered;
    {
      std::lock_guard lock(answered_mutex_);
      answered.swap(answered_);
    }
    for (auto& [id, unsent] : answered) {
      const auto found = peers_.find(id);
      if (found == peers_.end()) continue;
      Peer& peer = found->second;
      ++peer.answered;
      // An answer marked complete still ends the connection when the request did not allow
      // keep-alive.
      unsent.complete = unsent.complete && peer.keep_alive;
      watch(peer.fd, EPOLLIN, id, EPOLL_CTL_ADD);
      send_rest(id, peer, std::move(unsent));
    }
  }

  // `rest.complete` false: the connection ends once it has gone out.
  void send_rest(std::uint64_t id, Peer& peer, Unsent rest) {
    peer.ends = !rest.complete;
    peer.rest = std::move(rest);
    peer.part = peer.offset = 0;
    peer.state = Peer::State::writing;
    peer.since = Clock::now();
    write_rest(id, peer);
  }

  void write_rest(std::uint64_t id, Peer& peer) {
    auto& parts = peer.rest.parts;
    while (peer.part < parts.size()) {
      const auto part = parts[peer.part].subspan(peer.offset);
      const ssize_t sent = ::send(peer.fd, part.data(), part.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        // The peer waits for writability only; input is not watched until the rest has gone out.
        watch(peer.fd, EPOLLOUT, id, EPOLL_CTL_MOD);
        return;
      }
      if (sent <= 0) return close_peer(id);
      // `since` counts from the last progress, so write_time limits each stall rather than the
      // whole answer.
      peer.since = Clock::now();
      peer.offset += static_cast<std::size_t>(sent);
      if (peer.offset == parts[peer.part].size()) ++peer.part, peer.offset = 0;
    }
    // An answer that broke off, was refused or ended keep-alive closes the connection here.
    if (peer.ends) return close_peer(id);
    peer.rest = {};
    peer.state = Peer::State::idle;
    peer.since = Clock::now();
    watch(peer.fd, EPOLLIN, id, EPOLL_CTL_MOD);
    // A request that came with the one before it is taken at once.
    take_request(id, peer);
  }

  Clock::duration allowed(const Peer& peer) const {
    switch (peer.state) {
      case Peer::State::idle: return limits_.idle_time;
      case Peer::State::reading: return limits_.request_time;
      case Peer::State::writing: return limits_.write_time;
      case Peer::State::answering: break;
    }
    return Clock::duration::max();
  }

  int next_timeout() const {
    auto next = Clock::time_point::max();
    for (const auto& [id, peer] : peers_) {
      if (peer.state != Peer::State::answering) next = std::min(next, peer.since + allowed(peer));
    }
    if (next == Clock::time_point::max()) return -1;
    // Rounded up so epoll_wait does not wake a moment before the deadline and spin; e.g. 0.3 ms
    // left gives 1 ms, and an overdue deadline gives 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, 60'000));
  }

  // Ends the connections that have been quiet, slow or idle past their time.
  void expire() {
    const auto now = Clock::now();
    std::vector<std::uint64_t> late;
    for (const auto& [id, peer] : peers_) {
      // Ids are gathered first because close_peer erases from peers_, which cannot happen while
      // iterating it.
      if (peer.state != Peer::State::answering && now - peer.since >= allowed(peer)) late.push_back(id);
    }
    for (const auto id : late) close_peer(id);
  }

  const ConnectionLimits limits_;
  const Answerer answerer_;
  const int epoll_;
  const int wake_;
  std::atomic<bool> stopping_{false};
  std::vector<int> listening_;
  bool accepting_paused_ = false;
  std::map<std::uint64_t, Peer> peers_;
  std::uint64_t next_id_ = std::uint64_t{1} << 32;
  std::mutex answered_mutex_;
  std::vector<std::pair<std::uint64_t, Unsent>> answered_;
  // Held in an optional so the destructor can end it before closing the peer sockets.
  std::optional<SerialQueue<void>> answers_;
};

HttpListener::HttpListener(const ConnectionLimits& limits, Answerer answerer)
    : loop_(std::make_unique<Loop>(limits, std::move(answerer))) {}

HttpListener::~HttpListener() {
  // stop() makes run() return so the join can finish; the Loop is destroyed only after its thread
  // has ended.
  loop_->stop();
  if (thread_.joinable()) thread_.join();
  loop_.reset();
  for (const int fd : listening_) ::close(fd);
}

std::optional<int> HttpListener::bind(const std::string& address, std::uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0) return EADDRNOTAVAIL;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
  int error = EADDRNOTAVAIL;
  // Stops at the first resolved address that binds and listens; when none does, the errno of the
  // last failure is returned.
  for (const addrinfo* at = found; at; at = at->ai_next) {
    const int fd = ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
    if (fd < 0) {
      error = errno;
      continue;
    }
    // Not SO_REUSEPORT, which would let a second process listen on the
    // same port and take part of the requests.
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // An IPv6 socket takes only IPv6, so binding "::1" does not also claim IPv4 and clash with a
    // separate IPv4 bind on the same port.
    if (at->ai_family == AF_INET6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    if (::bind(fd, at->ai_addr, at->ai_addrlen) == 0 && ::listen(fd, SOMAXCONN) == 0) {
      listening_.push_back(fd);
      return std::nullopt;
    }
    error = errno;
    ::close(fd);
  }
  return error;
}

void HttpListener::start() {
  thread_ = std::thread([this] {
    pthread_setname_np(pthread_self(), "page-connection");
    loop_->run(listening_);
  });
}

}  // namespace server
