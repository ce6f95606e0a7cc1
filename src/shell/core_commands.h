#pragma once

#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/router.h"

namespace shell {

// The shell's own command groups: app, event, image, menu, path, resources,
// tray, webview and window. Queries answer from GTK; what has no meaning in
// this shell (tray icons, native menus, images) rejects with a clear text.
void add_core_groups(Router& router, App& app);

// Version of this window-shell layer, as "app:shell_version" reports it.
inline constexpr const char* shell_version = "1.0.0";

}  // namespace shell
