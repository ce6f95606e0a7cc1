#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "shell/invocation.h"

namespace shell {

// A command argument read from the page's JSON, or the shell's
// invalid-arguments text that the call is rejected with.
base::Result<std::string> string_arg(const Json& args, std::string_view key, std::string_view command);
base::Result<std::optional<std::string>> optional_string_arg(const Json& args, std::string_view key,
                                                   std::string_view command);
base::Result<std::uint32_t> u32_arg(const Json& args, std::string_view key, std::string_view command);

}  // namespace shell
