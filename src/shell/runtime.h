#pragma once

#include <memory>
#include <vector>

#include "shell/app.h"
#include "shell/router.h"
#include "shell/window.h"
#include "shell/worker_pool.h"

namespace shell {

// Everything the running application owns; lives for the whole of run().
struct Runtime {
  Runtime(AppInfo app_info, Authority tables, InvokeHandler own_commands)
      : info(std::move(app_info)),
        authority(std::move(tables)),
        router(info, authority, workers, std::move(own_commands)),
        services{router, {}, {}, {}} {}

  AppInfo info;
  Authority authority;
  Router router;
  WindowServices services;
  std::vector<std::unique_ptr<Plugin>> plugins;
  std::vector<std::unique_ptr<Window>> windows;
  std::vector<std::unique_ptr<Window>> closing;  // closed, freed once GTK is done with them
  int exit_status = 0;
  // Last, so it is joined first: queued commands still reach live plug-ins.
  WorkerPool workers{4};
};

}  // namespace shell
