#include "shell/origin.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace shell {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return g_ascii_tolower(c); });
  return out;
}

std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  return std::nullopt;
}

}  // namespace

std::optional<PageAddress> parse_page_address(std::string_view text) {
  GError* error = nullptr;
  std::unique_ptr<GUri, decltype(&g_uri_unref)> uri(
      g_uri_parse(std::string(text).c_str(), G_URI_FLAGS_NONE, &error), g_uri_unref);
  if (!uri) {
    g_clear_error(&error);
    return std::nullopt;
  }
  PageAddress address;
  address.scheme = lower(g_uri_get_scheme(uri.get()));
  const char* host = g_uri_get_host(uri.get());
  address.host = host ? lower(host) : std::string();
  const int port = g_uri_get_port(uri.get());
  if (port > 0) {
    address.port = static_cast<std::uint16_t>(port);
  } else {
    address.port = default_port(address.scheme);
  }
  address.path = g_uri_get_path(uri.get());
  return address;
}

bool glob_match(std::string_view pattern, std::string_view text) {
  // Iterative matcher with one back-tracking point: the last "*" seen.
  std::size_t p = 0, t = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::optional<OriginPattern> OriginPattern::parse(std::string_view text) {
  auto address = parse_page_address(text);
  if (!address || address->host.empty()) return std::nullopt;
  OriginPattern pattern;
  pattern.pattern_ = std::move(*address);
  return pattern;
}

bool OriginPattern::admits(const PageAddress& page) const {
  if (page.scheme != pattern_.scheme || page.host != pattern_.host || page.port != pattern_.port) {
    return false;
  }
  if (pattern_.path.empty() || pattern_.path == "/") return true;
  return glob_match(pattern_.path, page.path);
}

bool OriginPattern::admits(std::string_view page_url) const {
  auto page = parse_page_address(page_url);
  return page && admits(*page);
}

}  // namespace shell
