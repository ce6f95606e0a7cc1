#pragma once

#include <string_view>

#include "manifest/url.h"

namespace shell {

// "*" matches any run of characters, slashes included; everything else
// matches itself.
bool glob_match(std::string_view pattern, std::string_view text);

// A remote origin pattern admits a page when scheme, host and port are the
// same (compared parsed, never as text prefixes) and the path matches; an
// empty path or "/" in the pattern admits every path on that origin.
class OriginPattern {
 public:
  explicit OriginPattern(manifest::Url pattern) : pattern_(std::move(pattern)) {}
  bool admits(const manifest::Url& page) const;

 private:
  manifest::Url pattern_;
};

}  // namespace shell
