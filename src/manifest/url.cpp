#include "manifest/url.h"

#include <algorithm>
#include <charconv>

namespace manifest {
namespace {

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
  return out;
}

bool is_special(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

// Characters that never appear unescaped in a URL.
bool has_forbidden_char(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) {
    return c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == '"' || c == '`' || c == '\\' ||
           c == '{' || c == '}' || c == '|' || c == '^';
  });
}

bool valid_host(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    if (host.back() != ']' || host.size() < 3) return false;
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
    });
  }
  return std::all_of(host.begin(), host.end(), [](char c) {
    return is_alpha(c) || is_digit(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
  });
}

}  // namespace

std::optional<std::uint16_t> Url::effective_port() const {
  if (port) return port;
  if (scheme == "http") return 80;
  if (scheme == "https") return 443;
  return std::nullopt;
}

std::string Url::to_string() const {
  std::string out = scheme + ":";
  if (!host.empty()) {
    out += "//" + host;
    if (port) out += ":" + std::to_string(*port);
  }
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

Parsed<Url> parse_url(std::string_view text) {
  using Result = Parsed<Url>;
  if (text.empty()) return Result::fail("empty URL");
  if (has_forbidden_char(text)) return Result::fail("invalid character in URL");

  auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !is_alpha(text[0]))
    return Result::fail("relative URL without a base");
  auto scheme = text.substr(0, colon);
  if (!std::all_of(scheme.begin(), scheme.end(),
                   [](char c) { return is_alpha(c) || is_digit(c) || c == '+' || c == '-' || c == '.'; }))
    return Result::fail("invalid scheme");

  Url url;
  url.scheme = lower(scheme);
  std::string_view rest = text.substr(colon + 1);

  if (auto hash = rest.find('#'); hash != std::string_view::npos) {
    url.fragment = std::string(rest.substr(hash + 1));
    rest = rest.substr(0, hash);
  }
  if (auto question = rest.find('?'); question != std::string_view::npos) {
    url.query = std::string(rest.substr(question + 1));
    rest = rest.substr(0, question);
  }

  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);

    std::string_view host = authority;
    auto port_colon = authority.rfind(':');
    if (port_colon != std::string_view::npos && authority.find(']', port_colon) == std::string_view::npos) {
      host = authority.substr(0, port_colon);
      auto digits = authority.substr(port_colon + 1);
      if (!digits.empty()) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || end != digits.data() + digits.size() || value > 65535)
          return Result::fail("invalid port number");
        url.port = static_cast<std::uint16_t>(value);
      }
    }
    if (!valid_host(host)) return Result::fail("invalid host");
    url.host = lower(host);
  } else if (is_special(url.scheme)) {
    return Result::fail("empty host");
  }

  url.path = std::string(rest);
  if (url.path.empty() && is_special(url.scheme)) url.path = "/";
  return Result::ok(std::move(url));
}

}  // namespace manifest
