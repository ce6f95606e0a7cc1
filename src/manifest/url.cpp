#include "manifest/url.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace manifest {
namespace {

std::optional<std::uint16_t> default_port(std::string_view scheme) {
  if (scheme == "http") return 80;
  if (scheme == "https") return 443;
  return std::nullopt;
}

std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return g_ascii_tolower(c); });
  return out;
}

bool reads_alike_everywhere(std::string_view text) {
  return std::ranges::none_of(text, [](unsigned char c) { return c <= 0x20 || c >= 0x7f || c == '\\'; });
}

// The authority's host and port as written: after "//", up to the first
// "/", "?" or "#", after the last "@".
std::string_view written_host(std::string_view text) {
  const auto start = text.find("//");
  if (start == std::string_view::npos) return {};
  std::string_view authority = text.substr(start + 2);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  const auto at = authority.rfind('@');
  return at == std::string_view::npos ? authority : authority.substr(at + 1);
}

// A name, an IPv4 address or a bracketed IPv6 literal (GLib takes the
// brackets off); nothing percent-encoded, so nothing decodes into a
// character that ends a host or begins another part.
bool valid_host(std::string_view host, std::string_view written) {
  if (written.find('%') != std::string_view::npos) return false;
  if (host.find(':') != std::string_view::npos) return g_hostname_is_ip_address(std::string(host).c_str());
  return std::ranges::all_of(
      host, [](unsigned char c) { return g_ascii_isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; });
}

}  // namespace

std::optional<std::uint16_t> Url::effective_port() const { return port ? port : default_port(scheme); }

std::string Url::to_string() const {
  std::string out = scheme + ":";
  if (!host.empty()) {
    out += host.find(':') == std::string::npos ? "//" + host : "//[" + host + "]";
    if (port) out += ":" + std::to_string(*port);
  }
  out += path;
  if (query) out += "?" + *query;
  if (fragment) out += "#" + *fragment;
  return out;
}

base::Result<Url> parse_url(std::string_view text) {
  if (text.empty()) return base::fail("empty URL");
  if (!reads_alike_everywhere(text)) return base::fail("invalid character in URL");

  GError* error = nullptr;
  // Strictly, since GLib's relaxed reading ends an authority where browsers
  // do not (at a ";"). Percent-encodings stay as they are: decoding is not
  // needed to compare origins, and a decoded NUL must not make a page
  // unreadable; a "%" that begins no encoding does.
  std::unique_ptr<GUri, decltype(&g_uri_unref)> uri(
      g_uri_parse(std::string(text).c_str(), G_URI_FLAGS_ENCODED, &error), g_uri_unref);
  if (!uri) {
    std::string message = error ? error->message : "invalid URL";
    g_clear_error(&error);
    return base::fail(message);
  }
  Url url;
  url.scheme = lower(g_uri_get_scheme(uri.get()));
  const char* host = g_uri_get_host(uri.get());
  url.host = host ? lower(host) : std::string();
  if (url.host.empty() ? is_web_scheme(url.scheme) : !valid_host(url.host, written_host(text))) {
    return base::fail("invalid host");
  }
  if (const int port = g_uri_get_port(uri.get()); port >= 0) url.port = static_cast<std::uint16_t>(port);
  url.path = g_uri_get_path(uri.get());
  if (url.path.empty() && is_web_scheme(url.scheme)) url.path = "/";
  if (const char* query = g_uri_get_query(uri.get())) url.query = query;
  if (const char* fragment = g_uri_get_fragment(uri.get())) url.fragment = fragment;
  return std::move(url);
}

bool is_web_scheme(std::string_view scheme) { return scheme == "http" || scheme == "https"; }

std::string serialized_origin(const Url& url) {
  Url origin;
  origin.scheme = url.scheme;
  origin.host = url.host;
  if (url.port != default_port(url.scheme)) origin.port = url.port;
  return origin.to_string();
}

bool same_origin(const Url& a, const Url& b) {
  return a.scheme == b.scheme && a.host == b.host && a.effective_port() == b.effective_port();
}

std::optional<Url> origin_url(const Url& page) {
  if (page.scheme != "blob") return page;
  auto inner = parse_url(page.path);
  if (!inner || !is_web_scheme(inner.value().scheme)) return std::nullopt;
  return std::move(inner).value();
}

}  // namespace manifest
