#pragma once

#include <cstdint>
#include <string>

#include "shell/app.h"

namespace app {

inline constexpr std::uint16_t asset_server_port = 9527;

// The set-up hook: opens the only window, "main", on the page server's
// address. A failure makes start-up fail.
base::Result<> setup_main_window(shell::App& app);

}  // namespace app
