/*
 * Parses an HTTP/1.x request head from the front of a byte buffer. next_line slices lines off a
 * view, read_request_line checks the method, target and version, and read_request_head walks the
 * header lines, keeping only the length, transfer-coding, connection and expect headers. The
 * result is one of three outcomes: incomplete while no full head is present, refused with a
 * status, or the parsed head with its byte size so the caller can find where the body begins.
 */
#include "server/request_head.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

bool is_token_char(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool is_token(std::string_view text) { return !text.empty() && std::ranges::all_of(text, is_token_char); }

// A request target: visible bytes, those of UTF-8 and other non-ASCII text
// included; the path rules decide what it names.
bool is_target(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f;
  });
}

bool is_space(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_word(std::string_view a, std::string_view b) {
  // Case folding covers ASCII letters only; all other bytes must match exactly.
  return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) { return lower(x) == lower(y); });
}

// Whether the comma-separated list holds the word, in any case.
bool lists(std::string_view list, std::string_view word) {
  // Each item is trimmed of spaces and tabs before the comparison, so "keep-alive, Close" lists
  // "close". Empty items between commas are compared too and simply do not match.
  while (!list.empty()) {
    const auto comma = list.find(',');
    if (same_word(trimmed(list.substr(0, comma)), word)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

// Decimal digits only; a length past what memory could hold reads as the largest.
std::optional<std::size_t> length_of(std::string_view text) {
  if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  std::size_t value = 0;
  for (char c : text) {
    const std::size_t digit = static_cast<std::size_t>(c - '0');
    // The bound is checked before multiplying, so an oversized length cannot wrap around. For
    // example, "99999999999999999999999" reads as the largest size_t.
    if (value > (std::numeric_limits<std::size_t>::max() - digit) / 10) return std::numeric_limits<std::size_t>::max();
    value = value * 10 + digit;
  }
  return value;
}

// The line at the start of `rest`, without its ending; `rest` moves past it.
// Nothing when no line ends before the bytes do.
std::optional<std::string_view> next_line(std::string_view& rest) {
  const auto end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  auto line = rest.substr(0, end);
  // Dropping only a CR directly before the LF makes CRLF and bare LF endings equal. Any other CR
  // stays in the line and is refused later.
  if (line.ends_with('\r')) line.remove_suffix(1);
  rest.remove_prefix(end + 1);
  return line;
}

std::optional<RefusedHead> read_request_line(std::string_view line, RequestHead& head) {
  const auto first = line.find(' ');
  const auto last = line.rfind(' ');
  // Splitting at the first and last space leaves any extra spaces inside the target. is_target
  // then refuses them, so "GET /a b HTTP/1.1" and "GET  / HTTP/1.1" both get 400.
  if (first == std::string_view::npos || first == last) return RefusedHead{400};
  const auto method = line.substr(0, first);
  const auto target = line.substr(first + 1, last - first - 1);
  const auto version = line.substr(last + 1);
  if (!is_token(method) || !is_target(target)) return RefusedHead{400};
  // Only the shape "HTTP/d.d" passes. "HTTP/2.0" reaches the 505 below, while "HTTP/1.10" fails
  // the size test and gets 400.
  if (version.size() != 8 || !version.starts_with("HTTP/") || version[6] != '.' || version[5] < '0' ||
      version[5] > '9' || version[7] < '0' || version[7] > '9')
    return RefusedHead{400};
  if (version[5] != '1') return RefusedHead{505};
  head.method = method;
  head.target = target;
  head.minor_version = version[7] == '0' ? 0 : 1;
  return std::nullopt;
}

}  // namespace

HeadReading read_request_head(std::string_view bytes, std::size_t limit) {
  std::string_view rest = bytes;
  // Empty lines before the request line, as a client may send after a body.
  while (rest.starts_with("\r\n") || rest.starts_with('\n')) rest.remove_prefix(rest.front() == '\r' ? 2 : 1);

  // Counts every byte consumed so far, skipped empty lines included. It is checked after each
  // complete line, so an overlong line is refused even when it has ended.
  const auto over_limit = [&] { return bytes.size() - rest.size() > limit; };
  const auto request_line = next_line(rest);
  // Without a complete line, more bytes may still finish the head, unless the buffer is already
  // past the limit. For example, 9000 bytes with no newline and a limit of 8192 gives 431.
  if (!request_line) return bytes.size() > limit ? HeadReading(RefusedHead{431}) : IncompleteHead{};
  if (over_limit()) return RefusedHead{431};
  RequestHead head;
  if (auto refused = read_request_line(*request_line, head)) return *refused;

  bool keep_alive = false;
  bool has_length = false;
  for (;;) {
    const auto line = next_line(rest);
    if (!line) return bytes.size() > limit ? HeadReading(RefusedHead{431}) : IncompleteHead{};
    if (over_limit()) return RefusedHead{431};
    if (line->empty()) break;
    // After next_line, any CR or NUL that is left lies inside the line itself.
    if (line->find_first_of(std::string_view("\r\0", 2)) != std::string_view::npos) return RefusedHead{400};
    const auto colon = line->find(':');
    // A folded continuation line starts with a space or tab, so its name is not a token and it is
    // refused here. So is "Host : x", with a space before the colon.
    if (colon == std::string_view::npos || !is_token(line->substr(0, colon))) return RefusedHead{400};
    const auto name = line->substr(0, colon);
    const auto value = trimmed(line->substr(colon + 1));
    if (same_word(name, "Content-Length")) {
      const auto length = length_of(value);
      // A repeated Content-Length is accepted only with the same value. For example, "5" followed
      // by "6" gives 400.
      if (!length || (has_length && *length != head.content_length)) return RefusedHead{400};
      head.content_length = *length;
      has_length = true;
    } else if (same_word(name, "Transfer-Encoding")) {
      // Any Transfer-Encoding header marks the body as coded; its value is not examined.
      head.transfer_coded = true;
    } else if (same_word(name, "Connection")) {
      // The flags accumulate across repeated Connection headers, and a "close" in any of them
      // wins.
      head.closes = head.closes || lists(value, "close");
      keep_alive = keep_alive || lists(value, "keep-alive");
    } else if (same_word(name, "Expect")) {
      head.expects_continue = head.expects_continue || same_word(value, "100-continue");
    }
  }
  // Both would let a proxy and this server disagree on where the body ends.
  if (has_length && head.transfer_coded) return RefusedHead{400};
  // HTTP/1.0 closes unless "keep-alive" was listed, while HTTP/1.1 closes only when asked to.
  if (head.minor_version == 0 && !keep_alive) head.closes = true;
  // The size covers the skipped empty lines, the request line, the headers and the blank line, so
  // the body starts at bytes[size].
  head.size = bytes.size() - rest.size();
  return head;
}

}  // namespace server
