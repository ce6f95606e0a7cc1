/*
 * Runs a GLib main loop on this thread until SIGINT or SIGTERM. The signals arrive as loop
 * sources, so the quit runs as an ordinary callback.
 */
#include "lib/event_loop.h"

#include <glib-unix.h>
#include <glib.h>

#include <csignal>
#include <memory>

namespace app {

void run_event_loop() {
  std::unique_ptr<GMainLoop, decltype(&g_main_loop_unref)> loop(g_main_loop_new(nullptr, FALSE), &g_main_loop_unref);
  auto quit = +[](gpointer data) -> gboolean {
    g_main_loop_quit(static_cast<GMainLoop*>(data));
    return G_SOURCE_CONTINUE;
  };
  const guint on_interrupt = g_unix_signal_add(SIGINT, quit, loop.get());
  const guint on_terminate = g_unix_signal_add(SIGTERM, quit, loop.get());
  g_main_loop_run(loop.get());
  // The sources are removed before the loop is released, since they hold its pointer.
  g_source_remove(on_interrupt);
  g_source_remove(on_terminate);
}

}  // namespace app
