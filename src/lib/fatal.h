#pragma once

#include <string_view>

#include "shell/exit_status.h"

namespace app {

// Writes the message on a line of standard error and ends the process at once
// with status 101.
[[noreturn]] void exit_fatal(std::string_view message);

}  // namespace app
