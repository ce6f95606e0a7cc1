// The server thread's writer over a socket pair whose peer reads only when
// the test says so.
#include "server/answer_writer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <numeric>
#include <string>

namespace {

struct SocketPair {
  SocketPair() {
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    const int small = 4096;
    setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    setsockopt(fds[1], SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  }
  ~SocketPair() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void close_peer() {
    ::close(fds[1]);
    fds[1] = -1;
  }
  // Everything the writer's side has sent so far.
  std::string drain() const {
    std::string got;
    char buffer[65536];
    for (ssize_t n; (n = recv(fds[1], buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) got.append(buffer, n);
    return got;
  }
  int fds[2] = {-1, -1};
};

server::AnswerStorage storage;

server::AnswerStorage::Body body_of(const std::string& text) {
  auto body = storage.take(text.size());
  std::ranges::copy(text, body.bytes().begin());
  return body;
}

std::string joined(const server::Unsent& unsent) {
  return std::accumulate(unsent.parts.begin(), unsent.parts.end(), std::string(),
                         [](std::string all, auto part) { return all.append(part.data(), part.size()); });
}

const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
const std::string text = [] {
  std::string t;
  for (int i = 0; t.size() < 1'000'000; ++i) t += std::to_string(i) + ",";
  return t.substr(0, 1'000'000);
}();

}  // namespace

// A peer that reads nothing fills its socket: the writer never waits on it,
// and what it could not send is left, in order, for the connection's thread.
TEST(AnswerWriter, LeavesWhatAFullSocketDoesNotTake) {
  SocketPair pair;
  server::AnswerWriter writer(pair.fds[0], head, body_of(text));
  for (std::size_t ready = 65536; ready < text.size(); ready += 65536) writer.send_ready(ready);
  writer.send_ready(text.size());
  const auto unsent = std::move(writer).rest(true);

  const auto arrived = pair.drain();
  EXPECT_GT(arrived.size(), 0u);
  EXPECT_LT(arrived.size(), head.size() + text.size());
  EXPECT_TRUE(unsent.complete);
  EXPECT_TRUE(arrived + joined(unsent) == head + text);
}

// Bytes past the last ready ones are never sent, and a body that broke off
// says so.
TEST(AnswerWriter, SendsOnlyReadyBytesAndMarksABrokenBody) {
  SocketPair pair;
  server::AnswerWriter writer(pair.fds[0], head, body_of(text));
  writer.send_ready(300);
  const auto unsent = std::move(writer).rest(false);
  EXPECT_FALSE(unsent.complete);
  EXPECT_EQ(pair.drain() + joined(unsent), head + text.substr(0, 300));
}

TEST(AnswerWriter, AnAnswerWithoutBodyIsItsHead) {
  SocketPair pair;
  const auto unsent = server::AnswerWriter(pair.fds[0], head).rest(true);
  EXPECT_EQ(pair.drain() + joined(unsent), head);
}

TEST(AnswerWriter, AClientThatLeftIsGivenNothingMore) {
  SocketPair pair;
  pair.close_peer();
  server::AnswerWriter writer(pair.fds[0], head, body_of(text));
  writer.send_ready(text.size());
  const auto unsent = std::move(writer).rest(true);
  EXPECT_FALSE(unsent.complete);
  EXPECT_TRUE(unsent.parts.empty());
}
