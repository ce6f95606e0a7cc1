#pragma once

#include <glib.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

#include "manifest/url.h"
#include "shell/origin.h"

// What must hold for any address the origin check reads: parsing is stable,
// its scheme, host and port are the ones a browser splits off the written
// authority, and a page a granted origin admits lies on that origin by the
// written text as well as by the parts.
namespace origin_invariants {

[[noreturn]] inline void broken() { std::abort(); }

struct Authority {
  std::string host;  // lower-cased; empty when the text holds a percent-encoding there
  std::string_view port;
};

// The authority as a browser splits it: after "//", up to the first "/",
// "?" or "#"; user information ends at the last "@"; a bracketed IPv6 host.
inline Authority written_authority(std::string_view text) {
  std::string_view rest = text.substr(text.find(':') + 1);
  if (!rest.starts_with("//")) broken();
  rest.remove_prefix(2);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority, port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) broken();
    host = authority.substr(1, close - 1);
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') broken();
      port = authority.substr(close + 2);
    }
  } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  Authority split;
  if (host.find('%') == std::string_view::npos) {
    for (char c : host) split.host += g_ascii_tolower(c);
  }
  split.port = port;
  return split;
}

inline void check(std::string_view text) {
  static const std::array<manifest::Url, 4> granted = {
      manifest::parse_url("http://localhost:9527").value(), manifest::parse_url("http://127.0.0.1:9527").value(),
      manifest::parse_url("http://localhost:5173").value(), manifest::parse_url("http://127.0.0.1:5173").value()};

  const auto parsed = manifest::parse_url(text);
  if (!parsed) return;
  const manifest::Url& url = parsed.value();

  if (!url.host.empty()) {
    const auto again = manifest::parse_url(url.to_string());
    if (!again || !(again.value() == url)) broken();
  }

  const bool web = url.scheme == "http" || url.scheme == "https";
  if (web) {
    const Authority split = written_authority(text);
    if (!split.host.empty() && split.host != url.host) broken();
    if (split.port.empty() != !url.port.has_value()) broken();
    if (url.port) {
      unsigned value = 0;
      const auto [end, ec] = std::from_chars(split.port.data(), split.port.data() + split.port.size(), value);
      if (ec != std::errc() || end != split.port.data() + split.port.size() || value != *url.port) broken();
    }
  }

  for (const auto& origin : granted) {
    if (!shell::OriginPattern(origin).admits(url)) continue;
    if (!web || url.scheme != origin.scheme || url.host != origin.host ||
        url.effective_port() != origin.effective_port()) {
      broken();
    }
  }
}

}  // namespace origin_invariants
