#pragma once

#include <array>
#include <string_view>

namespace opener {

// The schemes whose addresses the opener hands to the system: what the link
// interception takes and what the window passes on instead of showing it.
inline constexpr std::array<std::string_view, 4> openable_schemes = {"http", "https", "mailto", "tel"};

// The address parses and its scheme is one of them.
bool is_openable(std::string_view url);

}  // namespace opener
