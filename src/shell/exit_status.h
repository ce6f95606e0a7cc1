#pragma once

namespace shell {

// The status of a process that could not start: the shell or its context
// could not be built, a plug-in could not start, or the set-up hook failed.
inline constexpr int fatal_status = 101;

}  // namespace shell
