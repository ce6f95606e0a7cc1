#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "manifest/parsed.h"

namespace manifest {

// An absolute URL split into its parts. Scheme and host are lower-cased;
// an http(s) URL without a path gets "/".
struct Url {
  std::string scheme;
  std::string host;
  std::optional<std::uint16_t> port;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;

  // The port written in the URL, else the scheme's default (80, 443).
  std::optional<std::uint16_t> effective_port() const;
  std::string to_string() const;

  bool operator==(const Url&) const = default;
};

Parsed<Url> parse_url(std::string_view text);

}  // namespace manifest
