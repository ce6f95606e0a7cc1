#pragma once

#include <string>

namespace shell {

// The operating system's text for an error number, as the page is shown it:
// "No such file or directory (os error 2)".
std::string os_error_text(int error_number);

}  // namespace shell
