/*
 * Checks an address for the opener: it must pass manifest::parse_url, and its lower-cased scheme
 * must be one of openable_schemes.
 */
#include "opener/openable.h"

#include <algorithm>

#include "manifest/url.h"

namespace opener {

bool is_openable(std::string_view url) {
  const auto parsed = manifest::parse_url(url);
  return parsed && std::ranges::find(openable_schemes, parsed.value().scheme) != openable_schemes.end();
}

}  // namespace opener
