// The page server over real loopback connections, embedding the fixture front end.
#include "server/page_server.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <thread>

#include "manifest/generated.h"
#include "support/fixture_files.h"
#include "support/raw_http.h"

using test_support::raw_exchange;
using test_support::raw_request;

namespace {

constexpr int port = 9527;
const server::PageServerSettings on_the_port{"localhost", port};

class PageServerTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    context_ = std::make_unique<manifest::Context>(manifest::generated::inner(manifest::generated::embedded_table()));
    server_ = std::make_unique<server::PageServer>(on_the_port);
    auto error = server_->start(*context_);
    ASSERT_FALSE(error) << *error;
  }
  static void TearDownTestSuite() {
    server_.reset();
    context_.reset();
  }

  static test_support::RawResponse get(const std::string& target, const std::string& method = "GET",
                                       const std::string& body = "") {
    auto response = raw_exchange(port, raw_request(method, target, body));
    EXPECT_TRUE(response) << method << " " << target;
    return response.value_or(test_support::RawResponse{});
  }

  static inline std::unique_ptr<manifest::Context> context_;
  static inline std::unique_ptr<server::PageServer> server_;
};

const std::string start_page = fixture_file("index.html");

}  // namespace

TEST_F(PageServerTest, TheRootIsTheStartPage) {
  const auto r = get("/");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-type"), "text/html");
  EXPECT_EQ(r.header("cache-control"), "no-cache");
  EXPECT_EQ(r.headers.count("content-security-policy"), 0u);
  EXPECT_EQ(r.headers.count("content-encoding"), 0u);
  EXPECT_EQ(r.body, start_page);
}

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
  for (const auto& c : cases) {
    const auto r = get(c.target);
    EXPECT_EQ(r.status, 200) << c.target;
    EXPECT_EQ(r.header("content-type"), c.type) << c.target;
    EXPECT_EQ(r.header("cache-control"), "no-cache") << c.target;
    EXPECT_EQ(r.body, fixture_file(c.file)) << c.target;
  }
}

TEST_F(PageServerTest, AnHtmlFileIsSentAsUtf8Text) {
  const auto r = get("/broken.html");
  EXPECT_EQ(r.header("content-type"), "text/html");
  EXPECT_EQ(r.body, "<!doctype html>\n<p>bad byte: \xEF\xBF\xBD end</p>\n");
}

TEST_F(PageServerTest, TheBugReportPostGetsTheStartPage) {
  const auto r = get("/api/bug-reports", "POST", R"({"description":"it broke","screenshot":null})");
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.header("content-type"), "text/html");
  EXPECT_EQ(r.body, start_page);
}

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

TEST_F(PageServerTest, AnswersAreNotCompressedForClientsThatWouldAccept) {
  auto r = raw_exchange(port,
                        "GET /assets/app.js HTTP/1.1\r\nHost: localhost\r\nAccept-Encoding: gzip, br\r\n"
                        "Connection: close\r\n\r\n");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->headers.count("content-encoding"), 0u);
  EXPECT_EQ(r->body, fixture_file("assets/app.js"));
}

TEST_F(PageServerTest, BadTargetsAreAnsweredByThePathRules) {
  const std::string targets[] = {
      "/..",          "/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/%00",          "/a%00b.js",
      "/%C3%28",      "/%FF%FE",           "/a{b}?v=1",                 "/caf\xC3\xA9", "/\xFF",
      "/%",           "*",                 "//",                        "/" + std::string(6000, 'a'),
      "/" + std::string(3000, '/')};
  for (const auto& target : targets) {
    const auto r = get(target);
    EXPECT_EQ(r.status, 200) << target.substr(0, 40);
    EXPECT_EQ(r.header("content-type"), "text/html") << target.substr(0, 40);
    EXPECT_EQ(r.body, start_page) << target.substr(0, 40);
  }
  // Targets the HTTP layer itself turns away get its answer, and the server goes on.
  for (const std::string& request : {std::string("GET /" + std::string(20000, 'a') + " HTTP/1.1\r\n\r\n"),
                                     std::string("GARBAGE\r\n\r\n"), std::string("\0\0\0\r\n\r\n", 7)})
    raw_exchange(port, request);
  EXPECT_EQ(get("/").status, 200);
}

TEST_F(PageServerTest, AClientThatLeavesEarlyEndsOnlyItsOwnExchange) {
  for (int i = 0; i < 20; ++i) {
    httplib::Client client("127.0.0.1", port);
    client.Get("/assets/logo.png", [](const char*, std::size_t) { return false; });
  }
  EXPECT_EQ(get("/").body, start_page);
}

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
  server::PageServer second(on_the_port);
  auto error = second.start(*context_);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("Address already in use"), std::string::npos) << *error;
}

namespace {

std::vector<std::uint8_t> brotli(const std::string& text) {
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
  std::size_t size = out.size();
  BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                        reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data());
  out.resize(size);
  return out;
}

}  // namespace

// Run where the loopback interface has no IPv6 address (its own CTest entry).
TEST(PageServerWithoutIpv6Loopback, StartsOnTheIpv4LoopbackAlone) {
  ASSERT_LT(test_support::connect_to(port, test_support::Loopback::v6), 0);
  const auto context = manifest::generated::inner(manifest::generated::embedded_table());
  server::PageServer server(on_the_port);
  const auto error = server.start(context);
  ASSERT_FALSE(error) << *error;
  const auto r = raw_exchange(port, raw_request("GET", "/"));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 200);
  EXPECT_FALSE(raw_exchange(port, raw_request("GET", "/"), test_support::Loopback::v6));
}

TEST(PageServerWithoutStartPage, AnswersStatus500WithAnEmptyBody) {
  // A table of one file needs no layout: its single slot takes every key.
  static const auto data = brotli("console.log(1);");
  static const manifest::EmbeddedEntry slots[] = {{"/app.js", data.data(), data.size()}};
  static const std::uint16_t pilots[] = {0};
  static const manifest::EmbeddedTable table{1, pilots, slots};
  auto context = manifest::generated::inner(table);
  server::PageServer server(on_the_port);
  ASSERT_FALSE(server.start(context));

  auto missing = raw_exchange(port, raw_request("GET", "/spaces/abc"));
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 500);
  EXPECT_TRUE(missing->body.empty());
  EXPECT_EQ(missing->headers.count("cache-control"), 0u);

  auto present = raw_exchange(port, raw_request("GET", "/app.js"));
  ASSERT_TRUE(present);
  EXPECT_EQ(present->status, 200);
  EXPECT_EQ(present->body, "console.log(1);");
}
