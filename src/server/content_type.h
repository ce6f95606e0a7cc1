#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace server {

// The type the first bytes announce by their file signature, if any.
std::optional<std::string_view> sniff_content_type(std::span<const std::uint8_t> content);

// The type for the part of the path after its last "." (the whole path when it
// has none); "text/html" for anything not in the table.
std::string_view content_type_by_extension(std::string_view path);

// The answer's type: the signature of the content unless the requested path
// names an SVG picture or the signature says only "text/plain"; else the extension.
std::string_view content_type(std::string_view requested_path, std::span<const std::uint8_t> content);

}  // namespace server
