/*
 * Parses the address and compares its origin with home; only web-scheme addresses of another
 * origin are outside_web, every other non-home address is elsewhere.
 */
#include "shell/navigation.h"

namespace shell {

Destination destination_of(std::string_view address, const manifest::Url& home) {
  const auto page = manifest::parse_url(address);
  if (!page) return Destination::elsewhere;
  const auto origin = manifest::origin_url(page.value());
  if (origin && manifest::same_origin(*origin, home)) return Destination::home;
  return manifest::is_web_scheme(page.value().scheme) ? Destination::outside_web : Destination::elsewhere;
}

}  // namespace shell
