/*
 * read_request_head parses bytes against a size limit into a variant. RequestHead is returned once
 * the blank line has arrived, IncompleteHead before that, and RefusedHead carrying the status to
 * answer with for malformed or oversized input. The tests check every refusal status, the
 * persistence rules for HTTP/1.0 and 1.1, tolerated oddities such as bare line feeds, and
 * oversized lengths.
 */
#include "server/request_head.h"

#include <gtest/gtest.h>

namespace {

using server::IncompleteHead;
using server::RefusedHead;
using server::RequestHead;

// The head size limit for every test here; the 431 cases pass it.
constexpr std::size_t limit = 256;

struct RefusedCase {
  const char* why;
  std::string bytes;
  int status;
};

class RefusedHeads : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedHeads, AreAnsweredWithTheirStatus) {
  // get_if yields null for the other alternatives, so the ASSERT fails instead of reading through
  // it.
  const auto reading = server::read_request_head(GetParam().bytes, limit);
  const auto* refused = std::get_if<RefusedHead>(&reading);
  ASSERT_TRUE(refused) << GetParam().why;
  EXPECT_EQ(refused->status, GetParam().status) << GetParam().why;
}

// 400 for syntax errors and conflicting lengths, 505 for versions outside 1.x, and 431 once the
// line or headers pass the limit. The request-line case has no line end at all, so a head that
// cannot fit is refused before it is complete.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RefusedHeads,
    testing::Values(
        RefusedCase{"no target", "GET HTTP/1.1\r\n\r\n", 400},
        RefusedCase{"one word", "GARBAGE\r\n\r\n", 400},
        RefusedCase{"NUL bytes", std::string("\0\0\0\r\n\r\n", 7), 400},
        RefusedCase{"two spaces", "GET  / HTTP/1.1\r\n\r\n", 400},
        RefusedCase{"space in target", "GET /a b HTTP/1.1\r\n\r\n", 400},
        RefusedCase{"method not a token", "G(T / HTTP/1.1\r\n\r\n", 400},
        RefusedCase{"lower-case version", "GET / http/1.1\r\n\r\n", 400},
        RefusedCase{"short version", "GET / HTTP/1\r\n\r\n", 400},
        RefusedCase{"HTTP/2", "GET / HTTP/2.0\r\n\r\n", 505},
        RefusedCase{"HTTP/0.9", "GET / HTTP/0.9\r\n\r\n", 505},
        RefusedCase{"header without colon", "GET / HTTP/1.1\r\nHost localhost\r\n\r\n", 400},
        RefusedCase{"space before colon", "GET / HTTP/1.1\r\nHost : localhost\r\n\r\n", 400},
        RefusedCase{"folded line", "GET / HTTP/1.1\r\nX-A: 1\r\n  2\r\n\r\n", 400},
        RefusedCase{"bare CR in a value", "GET / HTTP/1.1\r\nX-A: 1\r2\r\n\r\n", 400},
        RefusedCase{"NUL in a value", std::string("GET / HTTP/1.1\r\nX-A: 1\0002\r\n\r\n", 27), 400},
        RefusedCase{"length not a number", "POST / HTTP/1.1\r\nContent-Length: 12a\r\n\r\n", 400},
        RefusedCase{"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        RefusedCase{"a list of lengths", "POST / HTTP/1.1\r\nContent-Length: 3, 3\r\n\r\n", 400},
        RefusedCase{"lengths that differ", "POST / HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\n", 400},
        RefusedCase{"length and coding", "POST / HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n",
                    400},
        RefusedCase{"request line past the limit", "GET /" + std::string(300, 'a'), 431},
        RefusedCase{"headers past the limit", "GET / HTTP/1.1\r\nX-A: " + std::string(300, 'a') + "\r\n\r\n", 431},
        RefusedCase{"many short headers past the limit", [] {
                      // Starts at 16 bytes and adds 8-byte headers while the size is at most 256:
                      // 16 + 8 * 30 = 256 still gets one more, ending at 264 with no blank line.
                      std::string head = "GET / HTTP/1.1\r\n";
                      while (head.size() <= limit) head += "X-A: 1\r\n";
                      return head;
                    }(), 431}));

TEST(RequestHeads, ReadTheRequestLineAndTheHeadersThatDecideTheConnection) {
  // Header names match in any case, and "  12 " is read as 12. A Connection list without close
  // keeps the connection open, and size stops where the body starts.
  const std::string body_follows = "POST /api/bug-reports?x=1 HTTP/1.1\r\nHost: localhost:9527\r\n"
                                   "content-length:  12 \r\nCONNECTION: Keep-Alive, Upgrade\r\n\r\n{\"a\":\"b\"}...";
  const auto reading = server::read_request_head(body_follows, limit);
  const auto* head = std::get_if<RequestHead>(&reading);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->method, "POST");
  EXPECT_EQ(head->target, "/api/bug-reports?x=1");
  EXPECT_EQ(head->minor_version, 1);
  EXPECT_EQ(head->content_length, 12u);
  EXPECT_FALSE(head->closes);
  EXPECT_FALSE(head->transfer_coded);
  EXPECT_EQ(head->size, body_follows.find("{"));
}

// HTTP/1.0 closes unless keep-alive is sent. HTTP/1.1 stays open unless close appears in the list,
// in any case. HTTP/1.9 is taken as persistent.
TEST(RequestHeads, TellWhetherTheConnectionStaysOpen) {
  struct Case {
    std::string head;
    bool closes;
  } cases[] = {
      {"GET / HTTP/1.1\r\n\r\n", false},
      {"GET / HTTP/1.1\r\nConnection: close\r\n\r\n", true},
      {"GET / HTTP/1.1\r\nConnection: Upgrade, CLOSE\r\n\r\n", true},
      {"GET / HTTP/1.0\r\n\r\n", true},
      {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", false},
      {"GET / HTTP/1.9\r\n\r\n", false},
  };
  for (const auto& c : cases) {
    const auto reading = server::read_request_head(c.head, limit);
    const auto* head = std::get_if<RequestHead>(&reading);
    ASSERT_TRUE(head) << c.head;
    EXPECT_EQ(head->closes, c.closes) << c.head;
  }
}

TEST(RequestHeads, TakeBareLineFeedsLeadingEmptyLinesAndTargetsOfAnyVisibleBytes) {
  // Leading empty lines are skipped, a bare line feed ends a line, and target bytes are kept raw.
  // The Expect value matches in any case, and size covers the whole input.
  const std::string sent = "\r\n\nGET /caf\xC3\xA9/a{b}?v=%00 HTTP/1.1\nTransfer-Encoding: chunked\nExpect: 100-Continue\n\n";
  const auto reading = server::read_request_head(sent, limit);
  const auto* head = std::get_if<RequestHead>(&reading);
  ASSERT_TRUE(head);
  EXPECT_EQ(head->target, "/caf\xC3\xA9/a{b}?v=%00");
  EXPECT_TRUE(head->transfer_coded);
  EXPECT_TRUE(head->expects_continue);
  EXPECT_EQ(head->size, sent.size());
}

TEST(RequestHeads, AreIncompleteUntilTheirEmptyLine) {
  const std::string whole = "GET /assets/app.js HTTP/1.1\r\nHost: localhost\r\n\r\n";
  // Every proper prefix, the empty one included, is incomplete rather than refused, since the
  // whole head fits the limit.
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    EXPECT_TRUE(std::holds_alternative<IncompleteHead>(server::read_request_head(whole.substr(0, cut), limit)))
        << cut;
  }
  EXPECT_TRUE(std::holds_alternative<RequestHead>(server::read_request_head(whole, limit)));
}

TEST(RequestHeads, AnnounceEvenALengthPastWhatMemoryHolds) {
  const auto reading =
      server::read_request_head("POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999999\r\n\r\n", limit);
  const auto* head = std::get_if<RequestHead>(&reading);
  ASSERT_TRUE(head);
  // A length past size_t saturates at its maximum and still gives a head, not a refusal.
  EXPECT_EQ(head->content_length, std::numeric_limits<std::size_t>::max());
}

}  // namespace
