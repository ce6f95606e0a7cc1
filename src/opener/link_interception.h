#pragma once

#include <string_view>

namespace opener {

// Page script: link clicks that would open a new window (target "_blank",
// or Ctrl/Shift held) with an http, https, mailto or tel address go to the
// system's handler through the opener instead.
extern const std::string_view link_interception_script;

}  // namespace opener
