/*
 * Decides whether a page address falls under an origin pattern: the origin is compared parsed,
 * then the path is glob-matched.
 */
#include "shell/origin.h"

namespace shell {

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

bool OriginPattern::admits(const manifest::Url& page) const {
  if (!manifest::same_origin(page, pattern_)) return false;
  // An empty or root pattern path skips glob matching altogether.
  if (pattern_.path.empty() || pattern_.path == "/") return true;
  return glob_match(pattern_.path, page.path);
}

}  // namespace shell
