/*
 * Turns a request target into the key of an embedded file in three steps: request_path strips the
 * query and reduces absolute-form and authority-form targets to their path, file_path decodes and
 * trims that path into a file name, and resolve_file tries candidate keys against a reader in a
 * fixed order. Only targets made wholly of URI characters are reduced. Any other target is passed
 * on unchanged as its own path.
 */
#include "server/paths.h"

#include <algorithm>

#include "server/utf8.h"

namespace server {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Characters a URI may carry unescaped in its path and query.
bool is_uri_char(char c) {
  if (is_alpha(c) || is_digit(c)) return true;
  switch (c) {
    case '-': case '.': case '_': case '~': case '%': case '!': case '$': case '&': case '\'':
    case '(': case ')': case '*': case '+': case ',': case ';': case '=': case ':': case '@':
    case '/': case '?':
      return true;
    default:
      return false;
  }
}

bool is_scheme(std::string_view s) {
  return !s.empty() && is_alpha(s[0]) &&
         std::all_of(s.begin(), s.end(), [](char c) { return is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.'; });
}

std::string_view without_query(std::string_view path_and_query) {
  return path_and_query.substr(0, path_and_query.find('?'));
}

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A '%' with fewer than two bytes after it, or followed by non-hex characters, is copied as it
    // is. So "%4" stays "%4", while "%41" becomes "A".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = hex_value(text[i + 1]);
      const int lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        // A decoded byte may take any value, including NUL or bytes that are not valid UTF-8. This
        // is why file_path passes the result through utf8_lossy.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace

std::string request_path(std::string_view target) {
  const auto whole = std::string(target);
  // A target holding any byte outside is_uri_char, such as non-ASCII text, is returned whole. So
  // is the asterisk form "*".
  if (target.empty() || !std::all_of(target.begin(), target.end(), is_uri_char)) return whole;
  if (target == "*") return whole;

  std::string_view path;
  if (target.front() == '/') {
    path = without_query(target);
  } else if (auto scheme_end = target.find("://");
             scheme_end != std::string_view::npos && is_scheme(target.substr(0, scheme_end))) {
    // Absolute form: the path starts after the authority.
    auto rest = target.substr(scheme_end + 3);
    auto path_start = rest.find_first_of("/?");
    if (path_start == 0) return whole;  // no authority
    path = path_start == std::string_view::npos ? std::string_view{} : without_query(rest.substr(path_start));
  } else if (auto colon = target.rfind(':'); colon != std::string_view::npos && colon > 0 &&
                                             colon + 1 < target.size() &&
                                             target.find_first_of("/?") == std::string_view::npos &&
                                             std::all_of(target.begin() + colon + 1, target.end(), is_digit)) {
    // Authority form, "host:port": no path at all.
    path = {};
  } else {
    // Anything else, such as a bare "host" without a port or a relative path, is kept whole.
    return whole;
  }
  return path.empty() ? std::string("/") : std::string(path);
}

std::string file_path(std::string_view path) {
  // Only one trailing slash is dropped. "/docs/" becomes "docs", while "/docs//" becomes "docs/".
  if (path.ends_with('/')) path.remove_suffix(1);
  auto decoded = utf8_lossy(percent_decode(path));
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

std::optional<std::string> resolve_file(const std::string& path, const ReadFile& read) {
  // The keys are tried in order and read is called until one succeeds. For "docs" that means
  // "/docs", then "/docs.html", then "/docs/index.html", and finally "/index.html", so an unknown
  // path falls back to the root page whenever the root page can be read.
  for (auto key : {"/" + path, "/" + path + ".html", "/" + path + "/index.html", std::string("/index.html")}) {
    if (read(key)) return key;
  }
  return std::nullopt;
}

}  // namespace server
