#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// The parts of an absolute address that decide where a page comes from.
// Scheme and host are lower-cased; the port is the written one or the
// scheme's default.
struct PageAddress {
  std::string scheme;
  std::string host;
  std::optional<std::uint16_t> port;
  std::string path;
};

std::optional<PageAddress> parse_page_address(std::string_view text);

// "*" matches any run of characters, slashes included; everything else
// matches itself.
bool glob_match(std::string_view pattern, std::string_view text);

// A remote origin pattern admits a page when scheme, host and port are the
// same (compared parsed, never as text prefixes) and the path matches; an
// empty path or "/" in the pattern admits every path on that origin.
class OriginPattern {
 public:
  static std::optional<OriginPattern> parse(std::string_view text);
  bool admits(const PageAddress& page) const;
  bool admits(std::string_view page_url) const;

 private:
  PageAddress pattern_;
};

}  // namespace shell
