/*
 * Picks an answer's media type from its bytes first and its path second: sniff_content_type checks
 * fixed signatures at the start of the content (two of them at offsets 4 and 8), then leading HTML
 * tags matched without regard to case, and content_type falls back to the extension table, whose
 * default is text/html.
 */
#include "server/content_type.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace server {
namespace {

using Bytes = std::span<const std::uint8_t>;

// False when the content is too short to hold `magic` at `offset`, so the compare never reads past
// the end; e.g. 10 bytes with offset 8 and a 4-byte magic fail.
bool starts_with(Bytes content, std::string_view magic, std::size_t offset = 0) {
  if (content.size() < offset + magic.size()) return false;
  return std::equal(magic.begin(), magic.end(), content.begin() + offset,
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

char upper(std::uint8_t c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); }

bool is_whitespace(std::uint8_t c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

// The tags with which browsers recognise a document as HTML, after leading
// white space; each but the comment must end at a space or ">".
bool looks_like_html(Bytes content) {
  static constexpr std::array<std::string_view, 17> tags = {
      "<!DOCTYPE HTML", "<HTML", "<HEAD", "<SCRIPT", "<IFRAME", "<H1",    "<DIV",  "<FONT", "<TABLE",
      "<A",             "<STYLE", "<TITLE", "<B",     "<BODY",   "<BR",    "<P",    "<!--"};
  std::size_t start = 0;
  while (start < content.size() && is_whitespace(content[start])) ++start;
  const auto rest = content.subspan(start);
  for (auto tag : tags) {
    if (rest.size() < tag.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < tag.size() && same; ++i) same = upper(rest[i]) == tag[i];
    if (!same) continue;
    // Only the comment opener counts by itself; every other tag needs one more byte, a space or
    // ">", so "<P" at the very end of the content, or "<PRE>", does not count.
    if (tag == "<!--") return true;
    if (rest.size() > tag.size() && (rest[tag.size()] == ' ' || rest[tag.size()] == '>')) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> sniff_content_type(Bytes c) {
  using namespace std::string_view_literals;
  if (starts_with(c, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
  if (starts_with(c, "\xff\xd8\xff"sv)) return "image/jpeg";
  if (starts_with(c, "GIF87a") || starts_with(c, "GIF89a")) return "image/gif";
  // "RIFF" at offset 0 and "WEBP" at offset 8; the four bytes between are not compared.
  if (starts_with(c, "RIFF") && starts_with(c, "WEBP", 8)) return "image/webp";
  if (starts_with(c, "\x00\x00\x01\x00"sv)) return "image/vnd.microsoft.icon";
  if (starts_with(c, "%PDF-")) return "application/pdf";
  if (starts_with(c, "wOFF")) return "font/woff";
  if (starts_with(c, "wOF2")) return "font/woff2";
  if (starts_with(c, "\x00asm"sv)) return "application/wasm";
  if (starts_with(c, "ftyp", 4)) return "video/mp4";
  if (starts_with(c, "\x1a\x45\xdf\xa3"sv)) return "video/webm";
  if (starts_with(c, "<?xml")) return "text/xml";
  if (looks_like_html(c)) return "text/html";
  return std::nullopt;
}

std::string_view content_type_by_extension(std::string_view path) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> table = {{
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"csv", "text/csv"},
      {"html", "text/html"},
      {"ico", "image/vnd.microsoft.icon"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"mp4", "video/mp4"},
      {"bin", "application/octet-stream"},
      {"rtf", "application/rtf"},
      {"svg", "image/svg+xml"},
      {"txt", "text/plain"},
  }};
  const auto dot = path.rfind('.');
  // Only the part after the last dot counts: "app.min.js" gives "js"; a path with no dot at all,
  // such as "css", is compared whole and matches.
  const auto extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
  for (const auto& [ext, type] : table)
    if (ext == extension) return type;
  return "text/html";
}

std::string_view content_type(std::string_view requested_path, Bytes content) {
  // An .svg path skips sniffing, so an SVG that begins with "<?xml" or an HTML-like tag still gets
  // image/svg+xml from the table.
  if (!requested_path.ends_with(".svg")) {
    if (auto sniffed = sniff_content_type(content); sniffed && *sniffed != "text/plain") return *sniffed;
  }
  return content_type_by_extension(requested_path);
}

}  // namespace server
