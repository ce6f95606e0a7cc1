/*
 * Checks the three steps that turn a request target into a stored file. request_path drops the
 * query and any scheme and authority, file_path strips the slashes and percent-decodes into a
 * relative name, and resolve_file probes keys through a read callback until one exists. Each step
 * keeps what it does not handle. Dot segments survive file_path, and resolve_file falls back to
 * /index.html for them as for any name it cannot find.
 */
#include "server/paths.h"

#include <gtest/gtest.h>

#include <map>

using server::file_path;
using server::request_path;
using server::resolve_file;

TEST(RequestPath, TakesThePathWithoutQuery) {
  const std::pair<std::string, std::string> cases[] = {
      {"/", "/"},
      {"/assets/app.js?v=1", "/assets/app.js"},
      {"/spaces/abc?x=1&y=2", "/spaces/abc"},
      {"/?v=1", "/"},
      {"http://localhost:9527/assets/app.js?v=1", "/assets/app.js"},
      {"http://localhost:9527", "/"},
      {"http://localhost:9527?v=1", "/"},
      {"localhost:9527", "/"},
      {"/a%20b.js", "/a%20b.js"},
  };
  // A target with authority but no path becomes "/". Escapes stay encoded here because decoding
  // belongs to file_path.
  for (const auto& [target, path] : cases) EXPECT_EQ(request_path(target), path) << target;
}

// A target that is not a whole URI comes back unchanged: empty, the asterisk, raw spaces, braces,
// raw UTF-8, or an embedded NUL (the 4-byte string keeps it).
TEST(RequestPath, TakesATargetThatIsNoUriWhole) {
  const std::string targets[] = {"", "*", "/a b", "/a{b}?v=1", "/caf\xC3\xA9", "no-slash", "http:///x",
                                 std::string("/a\0b", 4)};
  for (const auto& target : targets)
    EXPECT_EQ(request_path(target), target);
}

// One leading and one trailing slash are removed: "/assets//" gives "assets/" and "//" gives "".
// Broken UTF-8 becomes the same three bytes, and malformed escapes such as "%zz" or "%4" stay
// literal.
TEST(FilePath, StripsDecodesAndFallsBackToTheStartPage) {
  const std::pair<std::string, std::string> cases[] = {
      {"/", "index.html"},
      {"", "index.html"},
      {"/index.html", "index.html"},
      {"/assets/", "assets"},
      {"/assets//", "assets/"},
      {"//", ""},
      {"/a%20b.js", "a b.js"},
      {"/assets/%C3%BC.js", "assets/\xC3\xBC.js"},
      {"/%C3%28", "\xEF\xBF\xBD("},
      {"/%FF", "\xEF\xBF\xBD"},
      {"/%2F", "/"},
      {"/%00", std::string("\0", 1)},
      {"/50%", "50%"},
      {"/%zz", "%zz"},
      {"/%4", "%4"},
      {"/../etc/passwd", "../etc/passwd"},
      {"/%2e%2e/secret", "../secret"},
      {"no-slash", "no-slash"},
  };
  for (const auto& [path, file] : cases) EXPECT_EQ(file_path(path), file) << path;
}

// The callback records the bytes of each key it finds, so matching the returned key's bytes shows
// the last successful read was the chosen one. "about" gets "/about" because the exact key is
// tried before "/about.html".
TEST(ResolveFile, TriesTheFileThenHtmlThenIndexThenTheStartPage) {
  const std::map<std::string, std::string, std::less<>> files = {
      {"/index.html", "start"}, {"/about.html", "about"}, {"/docs/index.html", "docs"}, {"/about", "plain"}};
  std::string read_bytes;
  auto read = [&](std::string_view key) {
    auto it = files.find(key);
    if (it == files.end()) return false;
    read_bytes = it->second;
    return true;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"index.html", "/index.html"}, {"about", "/about"},          {"about.html", "/about.html"},
      {"docs", "/docs/index.html"},  {"spaces/abc", "/index.html"}, {"assets/missing.js", "/index.html"},
      {"", "/index.html"},           {"../index.html", "/index.html"},
  };
  for (const auto& [path, key] : cases) {
    auto found = resolve_file(path, read);
    ASSERT_TRUE(found) << path;
    EXPECT_EQ(*found, key) << path;
    EXPECT_EQ(read_bytes, files.at(key)) << path;
  }
}

TEST(ResolveFile, FindsNothingWithoutAStartPage) {
  auto none = [](std::string_view) { return false; };
  // With no /index.html, even a direct request for it finds nothing.
  EXPECT_FALSE(resolve_file("index.html", none));
  EXPECT_FALSE(resolve_file("spaces/abc", none));
}
