#pragma once

#include <stdexcept>
#include <string_view>

#include "manifest/semver.h"
#include "manifest/url.h"

// Parsing of the constant texts the generated constructor carries. They come
// from the build, so a text that does not parse is a defect of the build and
// the constructor gives up with ConstantError.
namespace manifest {

class ConstantError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

SemanticVersion version_constant(std::string_view what, std::string_view text);
Url url_constant(std::string_view what, std::string_view text);

}  // namespace manifest
