#pragma once

#include <string>

namespace opener {

// Page script: link clicks that would open a new window (target "_blank",
// or Ctrl/Shift held) with an address of an openable scheme go to the
// system's handler through the opener instead.
std::string link_interception_script();

}  // namespace opener
