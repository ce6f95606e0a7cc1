// The page server over real loopback connections, embedding the fixture front end.
#include "server/page_server.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <thread>

#include "manifest/compression.h"
#include "manifest/generated.h"
#include "manifest/key_hash.h"
#include "support/fixture_files.h"
#include "support/raw_http.h"

using test_support::RawConnection;
using test_support::raw_exchange;
using test_support::raw_request;
using namespace std::chrono_literals;

namespace {

// Every server in this file listens on this one port, so only one can run at a time.
// ASecondServerCannotTakeThePort depends on that collision, and the absolute-form target below
// names the same port.
constexpr int port = 9527;
// Host localhost, this port, and default connection limits from the empty braces. The suite's
// server uses it, and so do the tests that start a server of their own.
const server::PageServerSettings on_the_port{"localhost", port, {}};

// One server for the whole suite, started once in SetUpTestSuite on the embedded fixture table;
// each test only talks to it over loopback.
class PageServerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The context is created first because start takes it by reference.
    context_ = std::make_unique<manifest::Context>(manifest::generated::inner(manifest::generated::embedded_table()));
    server_ = std::make_unique<server::PageServer>(on_the_port);
    // start returns a success-or-error value, and its error is a readable message
    // (ASecondServerCannotTakeThePort searches it).
    const auto started = server_->start(*context_);
    ASSERT_TRUE(started) << started.error();
  }
  static void TearDownTestSuite() {
    // The reverse of construction: the server goes before the context it was started on.
    server_.reset();
    context_.reset();
  }

  // Despite its name it sends any method and body. If the exchange fails, it records a non-fatal
  // failure and returns an empty RawResponse, so the caller's checks fail on its fields instead of
  // dereferencing nothing.
  static test_support::RawResponse get(const std::string& target, const std::string& method = "GET",
                                       const std::string& body = "") {
    auto response = raw_exchange(port, raw_request(method, target, body));
    EXPECT_TRUE(response) << method << " " << target;
    return response.value_or(test_support::RawResponse{});
  }

  static inline std::unique_ptr<manifest::Context> context_;
  static inline std::unique_ptr<server::PageServer> server_;
};

// The body expected whenever the server falls back to the start page, read from the fixture
// directory.
const std::string start_page = fixture_file("index.html");

}  // namespace

// The root gets the start page as HTML with no-cache, and with neither a content-security-policy
// nor a content-encoding header.
TEST_F(PageServerTest, TheRootIsTheStartPage) {
  const auto r = get("/");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-type"), "text/html");
  EXPECT_EQ(r.header("cache-control"), "no-cache");
  EXPECT_EQ(r.headers.count("content-security-policy"), 0u);
  EXPECT_EQ(r.headers.count("content-encoding"), 0u);
  EXPECT_EQ(r.body, start_page);
}

// Expected answers: the query is dropped, percent escapes are decoded, a bare name also tries
// .html ("/about" gives about.html), and a trailing slash tries index.html ("/docs/" gives
// docs/index.html). Anything not found gets index.html, including "/assets/" with no
// assets/index.html, a missing file and a name that differs only in case. An absolute-form target
// is reduced to its path.
TEST_F(PageServerTest, EachPathIsAnsweredByItsFileOrTheStartPage) {
  struct Case {
    std::string target, type, file;
  } cases[] = {
      {"/assets/app.js?v=1", "text/javascript", "assets/app.js"},
      {"/assets/app.js", "text/javascript", "assets/app.js"},
      {"/assets/style.css", "text/css", "assets/style.css"},
      {"/assets/data.json", "application/json", "assets/data.json"},
      {"/assets/logo.png", "image/png", "assets/logo.png"},
      {"/picture.svg", "image/svg+xml", "picture.svg"},
      {"/assets/a%20b.js", "text/javascript", "assets/a b.js"},
      {"/assets/%C3%BC.js", "text/javascript", "assets/\xC3\xBC.js"},
      {"/about", "text/html", "about.html"},
      {"/docs/", "text/html", "docs/index.html"},
      {"/index.html", "text/html", "index.html"},
      {"/spaces/abc", "text/html", "index.html"},
      {"/assets/", "text/html", "index.html"},
      {"/assets", "text/html", "index.html"},
      {"/assets/missing.js", "text/html", "index.html"},
      {"/assets/missing.js?v=1", "text/html", "index.html"},
      {"/Index.html", "text/html", "index.html"},
      {"http://localhost:9527/assets/app.js", "text/javascript", "assets/app.js"},
  };
  // Each case is its own exchange, and every failure message names its target.
  for (const auto& c : cases) {
    const auto r = get(c.target);
    EXPECT_EQ(r.status, 200) << c.target;
    EXPECT_EQ(r.header("content-type"), c.type) << c.target;
    EXPECT_EQ(r.header("cache-control"), "no-cache") << c.target;
    EXPECT_EQ(r.body, fixture_file(c.file)) << c.target;
  }
}

TEST_F(PageServerTest, AnHtmlFileIsSentAsUtf8Text) {
  // The expected body is a literal, not fixture_file, so the bytes after "bad byte:" must be
  // exactly these three, whatever the stored file holds at that spot.
  const auto r = get("/broken.html");
  EXPECT_EQ(r.header("content-type"), "text/html");
  EXPECT_EQ(r.body, "<!doctype html>\n<p>bad byte: \xEF\xBF\xBD end</p>\n");
}

TEST_F(PageServerTest, TheBugReportPostGetsTheStartPage) {
  // The bug-report API path is not treated specially: a POST with a JSON body falls back to the
  // start page like any unknown path.
  const auto r = get("/api/bug-reports", "POST", R"({"description":"it broke","screenshot":null})");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-type"), "text/html");
  EXPECT_EQ(r.body, start_page);
}

// The method is ignored: each listed method, even with a body, gets the same status, headers and
// bytes as GET. HEAD gets GET's headers, content-length included, and no body.
TEST_F(PageServerTest, EveryMethodGetsTheAnswerOfGet) {
  const auto expected = get("/assets/app.js");
  for (const char* method : {"POST", "PUT", "PATCH", "DELETE", "OPTIONS", "TRACE"}) {
    const auto r = get("/assets/app.js", method, R"({"ignored":true})");
    EXPECT_EQ(r.status, 200) << method;
    EXPECT_EQ(r.header("content-type"), "text/javascript") << method;
    EXPECT_EQ(r.header("cache-control"), "no-cache") << method;
    EXPECT_EQ(r.body, expected.body) << method;
  }
  const auto head = get("/assets/app.js", "HEAD");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.header("content-type"), "text/javascript");
  EXPECT_EQ(head.header("content-length"), std::to_string(expected.body.size()));
  EXPECT_TRUE(head.body.empty());
}

// Written by hand so the request carries Accept-Encoding. Even with gzip and br offered, the plain
// fixture bytes must come back with no content-encoding header.
TEST_F(PageServerTest, AnswersAreNotCompressedForClientsThatWouldAccept) {
  auto r = raw_exchange(port,
                        "GET /assets/app.js HTTP/1.1\r\nHost: localhost\r\nAccept-Encoding: gzip, br\r\n"
                        "Connection: close\r\n\r\n");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->headers.count("content-encoding"), 0u);
  EXPECT_EQ(r->body, fixture_file("assets/app.js"));
}

// Each of these targets gets past the HTTP layer but names no file: dot segments plain or encoded,
// NUL escapes, broken UTF-8 escaped or raw, a lone %, the asterisk form, empty segments, and paths
// of 6000 letters or 3001 slashes. Each must get a 200 with the start page.
TEST_F(PageServerTest, BadTargetsAreAnsweredByThePathRules) {
  const std::string targets[] = {
      "/..",          "/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/%00",          "/a%00b.js",
      "/%C3%28",      "/%FF%FE",           "/a{b}?v=1",                 "/caf\xC3\xA9", "/\xFF",
      "/%",           "*",                 "//",                        "/" + std::string(6000, 'a'),
      "/" + std::string(3000, '/')};
  for (const auto& target : targets) {
    const auto r = get(target);
    // Messages are cut to 40 bytes so the long targets do not flood the log.
    EXPECT_EQ(r.status, 200) << target.substr(0, 40);
    EXPECT_EQ(r.header("content-type"), "text/html") << target.substr(0, 40);
    EXPECT_EQ(r.body, start_page) << target.substr(0, 40);
  }
  // Targets the HTTP layer itself turns away get its answer, and the server goes on.
  for (const std::string& request : {std::string("GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n"),
                                     std::string("GARBAGE\r\n\r\n"), std::string("\0\0\0\r\n\r\n", 7)})
    raw_exchange(port, request);
  // The answers to the three requests above are discarded; this request is the check.
  EXPECT_EQ(get("/").status, 200);
}

// The content receiver returns false on the first chunk, which makes httplib abandon the PNG
// download midway. Twenty abandoned downloads in a row must leave the server answering the next
// client normally.
TEST_F(PageServerTest, AClientThatLeavesEarlyEndsOnlyItsOwnExchange) {
  for (int i = 0; i < 20; ++i) {
    httplib::Client client("127.0.0.1", port);
    client.Get("/assets/logo.png", [](const char*, std::size_t) { return false; });
  }
  EXPECT_EQ(get("/").body, start_page);
}

// Twelve threads each keep one httplib client, so requests reuse a kept-alive connection. Each
// client alternates ten GETs, with a different query each time, and ten POSTs; a failed request or
// wrong body adds to wrong.
TEST_F(PageServerTest, KeptAliveConnectionsAndParallelClientsAllGetTheirFiles) {
  std::vector<std::jthread> clients;
  std::atomic<int> wrong{0};
  for (int c = 0; c < 12; ++c)
    clients.emplace_back([&wrong] {
      httplib::Client client("127.0.0.1", port);
      for (int i = 0; i < 10; ++i) {
        auto js = client.Get("/assets/app.js?v=" + std::to_string(i));
        auto post = client.Post("/api/bug-reports", R"({"n":1})", "application/json");
        if (!js || js->body != fixture_file("assets/app.js") || !post || post->body != start_page) ++wrong;
      }
    });
  // Clearing the vector joins every jthread, so all clients have finished before wrong is read.
  clients.clear();
  EXPECT_EQ(wrong.load(), 0);
}

TEST_F(PageServerTest, AnswersOnBothLoopbackAddresses) {
  for (const auto via : {test_support::Loopback::v4, test_support::Loopback::v6}) {
    const auto r = raw_exchange(port, raw_request("GET", "/"), via);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, start_page);
  }
}

TEST_F(PageServerTest, ASecondServerCannotTakeThePort) {
  // The suite's server still holds the port, so this start must report failure as a value whose
  // message carries the OS text for the port being taken.
  server::PageServer second(on_the_port);
  const auto started = second.start(*context_);
  ASSERT_FALSE(started);
  EXPECT_NE(started.error().find("Address already in use"), std::string::npos) << started.error();
}

namespace {

// A server of the fixture front end with limits of its own, for one test.
class LimitedServer {
 public:
  // The context and server belong to one test and stop when it ends. A failed start is reported
  // non-fatally, because ASSERT cannot be used in a constructor.
  explicit LimitedServer(server::ConnectionLimits limits)
      : context_(manifest::generated::inner(manifest::generated::embedded_table())),
        server_({"localhost", port, limits}) {
    const auto started = server_.start(context_);
    EXPECT_TRUE(started) << started.error();
  }

 private:
  // Declared before server_, so it is built before the server that is started on it and destroyed
  // after it.
  manifest::Context context_;
  server::PageServer server_;
};

// Resident set size of the whole test process, which holds both server and clients. The VmRSS
// value is in kB: for "VmRSS:    12345 kB", stoul skips the spaces and stops at " kB", giving
// 12345 * 1024 bytes. The result is 0 if the line is absent.
std::size_t resident_bytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
  return 0;
}

}  // namespace

namespace {

// Limits long enough that no time limit ends an idle connection.
server::ConnectionLimits patient() {
  // Only the two timeouts are raised; the connection count stays at its default, which the
  // thousand-connection test reads back.
  server::ConnectionLimits limits;
  limits.idle_time = 60s;
  limits.request_time = 60s;
  return limits;
}

// Connections that say nothing but every `partial`-th, which sends half a
// request line.
std::vector<std::unique_ptr<RawConnection>> idle_connections(int count, int partial) {
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < count; ++i) {
    idle.push_back(std::make_unique<RawConnection>(port));
    EXPECT_TRUE(idle.back()->connected()) << "connection " << i;
    if (i % partial == 0) idle.back()->send_bytes("GET /ind");
  }
  return idle;
}

}  // namespace

// An idle client holds a socket and nothing the others wait for.
TEST(PageServerLimits, TheStartPageIsAnsweredWhileFiftyIdleClientsHoldConnections) {
  // The check on every held client expects the default connection limit to admit all fifty idle
  // clients plus the one that asks for the page, closing none of them.
  LimitedServer server(patient());
  const auto idle = idle_connections(50, 2);
  const auto r = raw_exchange(port, raw_request("GET", "/"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, start_page);
  for (const auto& client : idle) EXPECT_TRUE(client->open_now());
}

// Connections past the limit close the ones idle longest: a local process
// that holds a thousand open and silent holds up no request, and the server
// keeps no more than its limit of them.
TEST(PageServerLimits, TheStartPageIsAnsweredWhileAThousandIdleConnectionsAreHeld) {
  // Raises the soft descriptor limit to 4096 when the hard limit allows. The server runs in this
  // process, so a thousand connections take about two thousand descriptors. Failures of getrlimit
  // or setrlimit are not checked.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 4096 && files.rlim_max >= 4096) {
    files.rlim_cur = 4096;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  LimitedServer server(patient());
  // With partial 4, 250 of the thousand send half a request line and 750 stay silent.
  const auto idle = idle_connections(1000, 4);
  const auto r = raw_exchange(port, raw_request("GET", "/"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, start_page);

  const auto open = std::ranges::count_if(idle, [](const auto& client) { return client->open_now(); });
  // Counted after the server has answered, so it has had to make room by then.
  EXPECT_LE(open, static_cast<long>(patient().connections));
  // Index 1, not 0: connection 0 sent half a request line, so connection 1 is the oldest silent
  // one. The last, index 999, is silent too and the newest.
  EXPECT_FALSE(idle[1]->open_now()) << "the oldest silent connection is still open";
  EXPECT_TRUE(idle.back()->open_now()) << "the newest connection was closed";
}

// The time for a request runs from its first byte, not from each read.
TEST(PageServerLimits, AClientThatSendsItsRequestTooSlowlyIsCutOff) {
  // Only the request time is shortened; the idle time keeps its default.
  server::ConnectionLimits limits;
  limits.request_time = 200ms;
  LimitedServer server(limits);
  RawConnection holding(port);
  holding.send_bytes("GET / HT");
  // Half a request line and then silence must end with the server closing the connection.
  EXPECT_TRUE(holding.closed_by_server());

  // One byte every 50 ms: with 200 ms counted from the first byte, only a few bytes fit before the
  // cut-off. The loop ends when a send writes less than one byte, meaning the server has closed
  // the connection.
  RawConnection trickling(port);
  const std::string request = raw_request("GET", "/");
  std::size_t sent = 0;
  while (sent < request.size() && trickling.send_bytes(request.substr(sent, 1)) == 1) {
    ++sent;
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_LT(sent, request.size()) << "the whole request went out";
  // A new connection is still served after the cut-off.
  EXPECT_EQ(raw_exchange(port, raw_request("GET", "/"))->status, 200);
}

TEST(PageServerLimits, ABodyPastTheLimitIsRefusedWithoutBeingKept) {
  // Default limits; the 413 for a 20480-byte announced body shows the default body limit is below
  // that.
  LimitedServer server({});
  RawConnection announced(port);
  announced.send_bytes("POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 20480\r\n\r\n" +
                       std::string(20480, 'x'));
  const auto refused = announced.read_answer();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 413);

  // Bodies that stream on: one announced as 400 MiB, one chunked, one without
  // a length. The server stops reading them, and the client cannot send
  // more than what the connection's buffers hold.
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'x') + "\r\n";
  struct Case {
    std::string head, part;
  } cases[] = {
      {"POST / HTTP/1.1\r\nHost: localhost\r\nContent-Length: 419430400\r\n\r\n", std::string(0x10000, 'x')},
      {"POST / HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n", chunk},
      {"POST / HTTP/1.1\r\nHost: localhost\r\n\r\n", std::string(0x10000, 'x')},
  };
  // The client stops trying after 256 MiB.
  constexpr std::size_t streamed = 256u << 20;
  for (const auto& c : cases) {
    const auto before = resident_bytes();
    RawConnection streaming(port);
    std::size_t sent = streaming.send_bytes(c.head);
    // Sends the head and then 64 KiB parts until 256 MiB have gone or a part goes out short,
    // meaning buffers filled or the server closed.
    while (sent < streamed) {
      const auto n = streaming.send_bytes(c.part);
      sent += n;
      if (n < c.part.size()) break;
    }
    // Under 64 MiB got out, far short of the 256 MiB tried, and resident memory grew by less than
    // 32 MiB. So the server neither kept reading the body nor kept what it read.
    EXPECT_LT(sent, std::size_t{64} << 20) << c.head;
    EXPECT_TRUE(streaming.closed_by_server()) << c.head;
    EXPECT_LT(resident_bytes(), before + (std::size_t{32} << 20)) << c.head;
  }
  // After all three streams the server still answers.
  EXPECT_EQ(raw_exchange(port, raw_request("GET", "/"))->body, start_page);
}

// With default limits, answers 1 to 99 carry no connection header (header() gives "" when it is
// absent). The 100th says close, and then the server closes.
TEST(PageServerLimits, AConnectionIsKeptForAHundredRequests) {
  LimitedServer server({});
  RawConnection connection(port);
  const std::string request = "GET /assets/app.js HTTP/1.1\r\nHost: localhost:9527\r\n\r\n";
  for (int i = 1; i <= 100; ++i) {
    ASSERT_EQ(connection.send_bytes(request), request.size()) << "request " << i;
    const auto r = connection.read_answer();
    ASSERT_TRUE(r) << "request " << i;
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->body, fixture_file("assets/app.js"));
    EXPECT_EQ(r->header("connection"), i == 100 ? "close" : "") << "request " << i;
  }
  EXPECT_TRUE(connection.closed_by_server());
}

namespace {

// A table of one bucket: the first pilot that puts every key in a slot of
// its own.
bool lay_out(const std::vector<manifest::EmbeddedEntry>& entries, std::vector<manifest::EmbeddedEntry>& slots,
             std::uint16_t& pilot) {
  for (std::uint32_t p = 0; p <= 0xffff; ++p) {
    slots.assign(entries.size() * 2, {});
    bool free = true;
    for (const auto& entry : entries) {
      auto& slot = slots[manifest::key_hash::slot(manifest::key_hash::hash(entry.key, 1), p, slots.size())];
      free = free && slot.key.empty();
      slot = entry;
    }
    if (free) {
      pilot = static_cast<std::uint16_t>(p);
      return true;
    }
  }
  return false;
}

// The buffer is the encoder's worst case plus 16 bytes. size goes in as that capacity and comes
// back as the number of bytes written. Quality 5, with the window bits taken from
// manifest::kCompressionWindowBits; the encoder's return value is not checked.
std::vector<std::uint8_t> brotli(const std::string& text) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  std::size_t size = out.size();
  BrotliEncoderCompress(5, manifest::kCompressionWindowBits, BROTLI_MODE_GENERIC, text.size(),
                        reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data());
  out.resize(size);
  return out;
}

}  // namespace

// Run where the loopback interface has no IPv6 address (its own CTest entry).
TEST(PageServerWithoutIpv6Loopback, StartsOnTheIpv4LoopbackAlone) {
  // Precondition: a connect to the IPv6 loopback fails, returning a negative descriptor. Start
  // must then succeed on IPv4 alone, and an IPv6 exchange must fail.
  ASSERT_LT(test_support::connect_to(port, test_support::Loopback::v6), 0);
  const auto context = manifest::generated::inner(manifest::generated::embedded_table());
  server::PageServer server(on_the_port);
  const auto started = server.start(context);
  ASSERT_TRUE(started) << started.error();
  const auto r = raw_exchange(port, raw_request("GET", "/"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_FALSE(raw_exchange(port, raw_request("GET", "/"), test_support::Loopback::v6));
}

TEST(PageServerWithoutStartPage, AnswersStatus500WithAnEmptyBody) {
  // A table of one file needs no layout: its single slot takes every key.
  static const auto data = brotli("console.log(1);");
  // The last field is the decoded length: "console.log(1);" is 15 bytes. The entry points into
  // data, which is static like the table.
  static const manifest::EmbeddedEntry slots[] = {{"/app.js", data.data(), data.size(), 15}};
  static const std::uint16_t pilots[] = {0};
  static const manifest::EmbeddedTable table{1, pilots, slots};
  auto context = manifest::generated::inner(table);
  server::PageServer server(on_the_port);
  ASSERT_TRUE(server.start(context));

  // Without /index.html a fallback path resolves to nothing. The answer is 500 with an empty body
  // and no cache-control header.
  auto missing = raw_exchange(port, raw_request("GET", "/spaces/abc"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 500);
  EXPECT_TRUE(missing->body.empty());
  EXPECT_EQ(missing->headers.count("cache-control"), 0u);

  // A key that exists is still served, decoded to the original text.
  auto present = raw_exchange(port, raw_request("GET", "/app.js"));
  ASSERT_TRUE(present);
  EXPECT_EQ(present->status, 200);
  EXPECT_EQ(present->body, "console.log(1);");
}

namespace {

// A front end of a start page, a script many decoding steps long, and the
// same script with its data cut at three quarters.
class LargeFileFront {
 public:
  // Appends lines until the script reaches script_size. Each line is "const valueN = i;" with N =
  // i * 7919 % 100003, so i = 0 gives value0 and i = 1 gives value7919.
  explicit LargeFileFront(std::size_t script_size) {
    for (std::uint64_t i = 0; script.size() < script_size; ++i)
      script += "const value" + std::to_string(i * 7919 % 100003) + " = " + std::to_string(i) + ";\n";
    whole_ = brotli(script);
    // Keeps the first three quarters of the compressed bytes, while the /broken.js entry still
    // announces the full script length.
    cut_.assign(whole_.begin(), whole_.begin() + whole_.size() * 3 / 4);
    const std::vector<manifest::EmbeddedEntry> entries = {
        {"/index.html", page_.data(), page_.size(), 27},
        {"/big.js", whole_.data(), whole_.size(), script.size()},
        {"/broken.js", cut_.data(), cut_.size(), script.size()},
    };
    // The entries point into page_, whole_ and cut_, members already built before this body runs.
    // page_ is initialized where it is declared, and its decoded length is 27 bytes.
    EXPECT_TRUE(lay_out(entries, slots_, pilot_));
    // table_ refers to pilot_ and slots_ inside this object, so the object must stay where it was
    // built while a server uses its context.
    table_ = {1, std::span(&pilot_, 1), slots_};
  }

  // A fresh context over table_ on each call.
  manifest::Context context() const { return manifest::generated::inner(table_); }

  std::string script;

 private:
  std::vector<std::uint8_t> page_ = brotli("<!DOCTYPE html><p>start</p>");
  std::vector<std::uint8_t> whole_, cut_;
  std::vector<manifest::EmbeddedEntry> slots_;
  std::uint16_t pilot_ = 0;
  manifest::EmbeddedTable table_;
};

}  // namespace

// A file many decoding steps long goes out while it is being decoded; one
// whose data breaks off after its first bytes cannot arrive as complete.
TEST(PageServerWithALargeFile, SendsItWholeAndEndsABrokenOneShortOfItsLength) {
  // About 1.5 MB of script.
  const LargeFileFront front(1'500'000);
  const auto& script = front.script;
  auto context = front.context();
  server::PageServer server(on_the_port);
  ASSERT_TRUE(server.start(context));

  const auto big = raw_exchange(port, raw_request("GET", "/big.js"));
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 200);
  EXPECT_EQ(big->header("content-type"), "text/javascript");
  EXPECT_EQ(big->header("content-length"), std::to_string(script.size()));
  // Compared with == rather than EXPECT_EQ, so a mismatch prints the two sizes instead of
  // megabytes of text.
  EXPECT_TRUE(big->body == script) << big->body.size() << " bytes of " << script.size();

  const auto broken = raw_exchange(port, raw_request("GET", "/broken.js"));
  ASSERT_TRUE(broken);
  // The header still announces the full length. The body must be a proper prefix of the script, so
  // the server sent what decoded before the data broke off and then stopped.
  EXPECT_EQ(broken->header("content-length"), std::to_string(script.size()));
  EXPECT_LT(broken->body.size(), script.size());
  EXPECT_TRUE(script.starts_with(broken->body));

  // The server goes on answering.
  const auto after = raw_exchange(port, raw_request("GET", "/big.js"));
  ASSERT_TRUE(after);
  // The same file is served whole again after the broken one.
  EXPECT_EQ(after->body.size(), script.size());
}

// The server's thread sends what a client's socket takes and leaves the rest
// to the connection's thread: a client that does not read holds up nobody
// (the write time here is longer than the test client waits), and still gets
// the whole file once it reads.
TEST(PageServerWithALargeFile, AClientThatDoesNotReadHoldsUpNobody) {
  const LargeFileFront front(8'000'000);
  auto context = front.context();
  server::ConnectionLimits limits;
  // A write time longer than the test waits, so the stalled client is not cut off while it fails
  // to read.
  limits.write_time = 60s;
  server::PageServer server({"localhost", port, limits});
  ASSERT_TRUE(server.start(context));

  RawConnection stalled(port);
  const auto request = raw_request("GET", "/big.js");
  // The request goes out, but nothing is read until after the three exchanges below.
  ASSERT_EQ(stalled.send_bytes(request), request.size());
  for (int i = 0; i < 3; ++i) {
    const auto start = raw_exchange(port, raw_request("GET", "/"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->body, "<!DOCTYPE html><p>start</p>");
  }

  // Once the stalled client reads, it must get all 8 MB intact.
  const auto big = stalled.read_answer();
  ASSERT_TRUE(big);
  EXPECT_TRUE(big->body == front.script) << big->body.size() << " bytes of " << front.script.size();
}
