#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a request target becomes one of the embedded files.
namespace server {

// The path of a request target without its query; "/" for an empty path. A
// target that is not a URI is taken whole.
std::string request_path(std::string_view target);

// The path as the embedded files are named: one trailing "/" removed,
// percent-decoded (invalid UTF-8 replaced), one leading "/" removed; empty
// becomes "index.html".
std::string file_path(std::string_view path);

// Looks a key up; the key is "/" followed by a file path.
using Lookup = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view key)>;

struct ResolvedFile {
  std::string key;  // the file that answered
  std::vector<std::uint8_t> bytes;
};

// The file for a path from file_path, else the first of its ".html" and
// "/index.html" forms, else "index.html"; nothing when none exists.
std::optional<ResolvedFile> resolve_file(const std::string& path, const Lookup& lookup);

}  // namespace server
