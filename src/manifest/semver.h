#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace manifest {

// A semantic version: MAJOR.MINOR.PATCH with optional pre-release and build parts.
struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;
  std::string build;

  bool operator==(const SemanticVersion&) const = default;
};

base::Result<SemanticVersion> parse_semantic_version(std::string_view text);

}  // namespace manifest
