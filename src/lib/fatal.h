#pragma once

#include <string_view>

namespace app {

inline constexpr int fatal_status = 101;

// Writes the message on a line of standard error and ends the process at once
// with status 101.
[[noreturn]] void exit_fatal(std::string_view message);

}  // namespace app
