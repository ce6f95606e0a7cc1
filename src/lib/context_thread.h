#pragma once

#include <cstddef>
#include <functional>

#include "manifest/context.h"

namespace app {

inline constexpr std::size_t context_stack_size = 8 * 1024 * 1024;
inline constexpr const char* context_thread_name = "build-context";

// Runs the context constructor on a thread of its own with an 8 MiB stack and
// waits for its result. When the thread cannot be created, or the constructor
// throws (after the thread has reported what it threw), the process ends with
// status 101.
manifest::Context build_context_on_thread(const std::function<manifest::Context()>& construct);

}  // namespace app
