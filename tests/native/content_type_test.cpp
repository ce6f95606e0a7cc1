/*
 * Tests server::content_type, which picks a MIME type from a path and the file's bytes. A byte
 * signature (PNG, JPEG, HTML markup) outranks the extension, an .svg path keeps its type whatever
 * it holds, and an unknown, missing or upper-case extension falls back to text/html.
 */
#include "server/content_type.h"

#include <gtest/gtest.h>

#include <string>

using server::content_type;

namespace {

// Views the string's bytes as unsigned bytes without copying, so the string must outlive the span.
std::span<const std::uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The explicit length keeps the NUL bytes of the signature; built from a C string it would stop
// after 8 bytes.
const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const std::string html = "<!doctype html>\n<html></html>";
const std::string script = "console.log(1);";
const std::string svg = "<?xml version=\"1.0\"?><svg/>";

}  // namespace

TEST(ContentType, ByExtensionWhenTheContentHasNoSignature) {
  const std::pair<std::string, std::string> cases[] = {
      {"assets/app.css", "text/css"},        {"a.less", "text/css"},
      {"a.sass", "text/css"},                {"a.styl", "text/css"},
      {"a.csv", "text/csv"},                 {"about.html", "text/html"},
      {"favicon.ico", "image/vnd.microsoft.icon"}, {"assets/app.js", "text/javascript"},
      {"assets/worker.mjs", "text/javascript"}, {"data.json", "application/json"},
      {"data.jsonld", "application/ld+json"}, {"clip.mp4", "video/mp4"},
      {"blob.bin", "application/octet-stream"}, {"doc.rtf", "application/rtf"},
      {"pic.svg", "image/svg+xml"},          {"notes.txt", "text/plain"},
      {"font.woff3", "text/html"},           {"spaces/abc", "text/html"},
      {"js", "text/javascript"},             {"archive.tar.js", "text/javascript"},
      {"APP.JS", "text/html"},               {"trailing.", "text/html"},
  };
  // The script body carries no signature, so only the extension decides: matching is
  // case-sensitive (APP.JS), only the last suffix counts (archive.tar.js), a bare "js" still
  // matches, and anything unknown gives text/html.
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type(path, bytes(script)), type) << path;
}

TEST(ContentType, TheSignatureWinsOverTheExtension) {
  EXPECT_EQ(content_type("assets/logo.png", bytes(png)), "image/png");
  EXPECT_EQ(content_type("logo.txt", bytes(png)), "image/png");
  // A script path that fell back to the start page is served as what it is.
  EXPECT_EQ(content_type("assets/missing.js", bytes(html)), "text/html");
  // Leading whitespace is skipped and the tag name matches regardless of case.
  EXPECT_EQ(content_type("spaces/abc", bytes("  \n<HTML lang=en>")), "text/html");
  EXPECT_EQ(content_type("x.js", bytes("<!-- comment -->")), "text/html");
  EXPECT_EQ(content_type("x.js", bytes(std::string("\xff\xd8\xff\xe0", 4))), "image/jpeg");
}

TEST(ContentType, ARequestedSvgIsNeverSniffed) {
  EXPECT_EQ(content_type("picture.svg", bytes(svg)), "image/svg+xml");
  EXPECT_EQ(content_type("picture.svg", bytes(html)), "image/svg+xml");
  EXPECT_EQ(content_type("picture.xml", bytes(svg)), "text/xml");
}

// A tag name counts only when a byte that ends it follows: "<abbr>" is not "<a", and "<b" with
// nothing after it is not a tag.
TEST(ContentType, TagsMustEndWhereHtmlTagsEnd) {
  EXPECT_EQ(content_type("x.js", bytes("<a>")), "text/html");
  EXPECT_EQ(content_type("x.js", bytes("<abbr>")), "text/javascript");
  EXPECT_EQ(content_type("x.js", bytes("<b")), "text/javascript");
}
