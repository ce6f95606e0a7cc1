/*
 * Turns build constant texts into versions and URLs, throwing ConstantError that names the label,
 * the text and the parser's reason. For example: invalid version "1.2": expected
 * MAJOR.MINOR.PATCH.
 */
#include "manifest/constants.h"

#include <string>

namespace manifest {

SemanticVersion version_constant(std::string_view what, std::string_view text) {
  auto parsed = parse_semantic_version(text);
  if (!parsed)
    throw ConstantError("invalid " + std::string(what) + " \"" + std::string(text) + "\": " + parsed.error());
  return std::move(parsed).value();
}

Url url_constant(std::string_view what, std::string_view text) {
  auto parsed = parse_url(text);
  if (!parsed)
    throw ConstantError("invalid " + std::string(what) + " \"" + std::string(text) + "\": " + parsed.error());
  return std::move(parsed).value();
}

}  // namespace manifest
