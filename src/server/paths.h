#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// How a request target becomes one of the embedded files.
namespace server {

// The path of a request target without its query; "/" for an empty path. A
// target that is not a URI is taken whole.
std::string request_path(std::string_view target);

// The path as the embedded files are named: one trailing "/" removed,
// percent-decoded (invalid UTF-8 replaced), one leading "/" removed; empty
// becomes "index.html".
std::string file_path(std::string_view path);

// Reads the file of a key ("/" followed by a file path) for the answer; false
// when there is none, or it cannot be read.
using ReadFile = std::function<bool(std::string_view key)>;

// The key of the file read for a path from file_path: the path's own, else
// the first of its ".html" and "/index.html" forms, else "index.html";
// nothing when none can be read.
std::optional<std::string> resolve_file(const std::string& path, const ReadFile& read);

}  // namespace server
