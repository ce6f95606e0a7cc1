#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "shell/app.h"

namespace app {

inline constexpr std::uint16_t asset_server_port = 9527;

// The set-up hook: opens the only window, "main", on the page server's
// address. An error text makes start-up fail.
std::optional<std::string> setup_main_window(shell::App& app);

}  // namespace app
