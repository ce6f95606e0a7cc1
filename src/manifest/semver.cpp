/*
 * Parses semantic version text. Build metadata after the first '+' is cut off first, then a
 * pre-release after the first '-' of what remains, and the rest must be three numbers split on
 * dots. So "1.0.0-rc-1+build-5" has pre-release "rc-1" and build "build-5". Numbers reject leading
 * zeros; pre-release numeric identifiers do too, while build identifiers may keep them, as in
 * "001".
 */
#include "manifest/semver.h"

#include <charconv>
#include <vector>

namespace manifest {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_identifier_char(char c) {
  return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

// A numeric part: digits only, no leading zero unless it is "0".
bool parse_number(std::string_view part, std::uint64_t& out) {
  // "0" is allowed but "01" is not; an empty part, such as one from "1..2", fails here.
  if (part.empty() || (part.size() > 1 && part[0] == '0')) return false;
  for (char c : part)
    if (!is_digit(c)) return false;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
  // A value too large for 64 bits makes from_chars report out of range, which fails the number.
  return ec == std::errc() && end == part.data() + part.size();
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    auto at = text.find(separator, start);
    // Empty text or adjacent separators yield empty parts, so "1.0.0+" gives one empty build
    // identifier, which is then rejected.
    parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// Dot-separated identifiers; numeric pre-release identifiers take no leading zero.
bool valid_identifiers(std::string_view text, bool numeric_rule) {
  for (auto id : split(text, '.')) {
    if (id.empty()) return false;
    bool all_digits = true;
    for (char c : id) {
      if (!is_identifier_char(c)) return false;
      all_digits = all_digits && is_digit(c);
    }
    // "0a" and "0" pass; "01" fails only under the pre-release rule.
    if (numeric_rule && all_digits && id.size() > 1 && id[0] == '0') return false;
  }
  return true;
}

}  // namespace

base::Result<SemanticVersion> parse_semantic_version(std::string_view text) {
  SemanticVersion version;
  std::string_view core = text;
  if (auto plus = core.find('+'); plus != std::string_view::npos) {
    version.build = std::string(core.substr(plus + 1));
    if (!valid_identifiers(version.build, false)) return base::fail("invalid build metadata");
    core = core.substr(0, plus);
  }
  if (auto dash = core.find('-'); dash != std::string_view::npos) {
    version.pre_release = std::string(core.substr(dash + 1));
    if (!valid_identifiers(version.pre_release, true)) return base::fail("invalid pre-release");
    core = core.substr(0, dash);
  }
  auto numbers = split(core, '.');
  if (numbers.size() != 3) return base::fail("expected MAJOR.MINOR.PATCH in \"" + std::string(text) + "\"");
  if (!parse_number(numbers[0], version.major) || !parse_number(numbers[1], version.minor) ||
      !parse_number(numbers[2], version.patch))
    return base::fail("invalid version number in \"" + std::string(text) + "\"");
  return std::move(version);
}

}  // namespace manifest
