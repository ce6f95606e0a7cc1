#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace manifest {

// An absolute URL split into its parts, as GLib's parser reads it. Scheme
// and host are lower-cased, an IPv6 host has no brackets, and path, query
// and fragment keep their percent-encoding; an http(s) URL without a path
// gets "/".
struct Url {
  std::string scheme;
  std::string host;
  std::optional<std::uint16_t> port;  // as written
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  // The port written in the URL, else the scheme's default (80, 443).
  std::optional<std::uint16_t> effective_port() const;
  std::string to_string() const;

  bool operator==(const Url&) const = default;
};

// Every address the shell compares goes through here: the granted origins of
// the permission tables, the window's home and the pages the web view
// shows. Text a browser would read otherwise than GLib does (white space,
// control characters, backslashes, bytes outside ASCII, a host with other
// than host characters) does not parse, nor does a "%" that begins no
// encoding; the web view's own addresses carry none of the former.
base::Result<Url> parse_url(std::string_view text);

// "http" and "https", the schemes of pages from the web.
bool is_web_scheme(std::string_view scheme);

// Scheme, host and effective port are the same.
bool same_origin(const Url& a, const Url& b);

// The origin as a page reads it from location.origin: scheme, "://", host
// and the port unless it is the scheme's default.
std::string serialized_origin(const Url& url);

// The URL that names the origin a page belongs to: the page itself, or for
// a "blob:" address the http(s) address it carries (nothing when it carries
// none).
std::optional<Url> origin_url(const Url& page);

}  // namespace manifest
