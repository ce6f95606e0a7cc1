#pragma once

#include <string>
#include <string_view>

namespace shell {

// Name of the script message handler the bridge posts to.
inline constexpr std::string_view bridge_handler_name = "brambleworth";

// The top-frame script that defines window.__BRAMBLEWORTH__, in documents
// of the given origin only ("http://localhost:9527"). The secret is kept in
// the script's closure and travels with every call; the native side refuses
// messages without it, which keeps sub-frames and other documents (they get
// no copy of this script) away from every command.
std::string bridge_script(std::string_view secret, std::string_view origin);

}  // namespace shell
