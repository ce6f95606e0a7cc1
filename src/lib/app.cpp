#include "lib/app.h"

#include "lib/context_thread.h"
#include "lib/event_loop.h"
#include "lib/fatal.h"
#include "manifest/generated.h"
#include "server/page_server.h"

namespace app {

void run() {
  server::PageServer page_server({.host = "localhost", .port = 9527});

  const auto context = build_context_on_thread(
      [] { return manifest::generated::inner(manifest::generated::embedded_table()); });

  // The server listens before the loop starts, so the page finds it there.
  if (auto error = page_server.start(context)) exit_fatal("Unable to spawn server: " + *error);

  run_event_loop();
}

}  // namespace app
