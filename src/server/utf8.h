#pragma once

#include <string>
#include <string_view>

namespace server {

// The bytes as UTF-8 text: every maximal invalid sequence becomes U+FFFD.
std::string utf8_lossy(std::string_view bytes);

}  // namespace server
