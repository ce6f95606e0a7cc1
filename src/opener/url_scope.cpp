/*
 * Allows an address when any allow glob matches it through shell::glob_match; an empty list allows
 * nothing.
 */
#include "opener/url_scope.h"

#include <algorithm>

#include "shell/origin.h"

namespace opener {

bool UrlScope::allows(std::string_view url) const {
  return std::ranges::any_of(allow_,
                             [&](const std::string& pattern) { return shell::glob_match(pattern, url); });
}

}  // namespace opener
