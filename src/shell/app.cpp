/*
 * Builds and runs the GTK application. Builder collects plug-ins, the command handler and the
 * set-up hook, and run moves them into a Runtime on its own stack frame, which App and every
 * service callback refer to while the main loop runs. Plug-ins are initialized before GTK, then
 * contribute page scripts and command groups. The set-up hook runs on the loop's first idle pass,
 * and the loop ends when the last window closes, on SIGINT or SIGTERM, or when the hook fails.
 */
#include "shell/app.h"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "shell/core_commands.h"
#include "shell/exit_status.h"
#include "shell/runtime.h"

namespace shell {

base::Result<> App::create_window(const WindowOptions& options) {
  // Window labels must be unique; window() looks for an existing one by linear search.
  if (window(options.label)) {
    return base::fail("a window with the label `" + options.label + "` already exists");
  }
  auto opened = Window::open(options, runtime_.services);
  if (!opened) return base::fail(opened.error());
  runtime_.windows.push_back(std::move(opened).value());
  return {};
}

const AppInfo& App::info() const { return runtime_.info; }

Window* App::window(std::string_view label) const {
  for (const auto& window : runtime_.windows) {
    if (window->label() == label) return window.get();
  }
  return nullptr;
}

std::vector<Window*> App::windows() const {
  std::vector<Window*> all;
  for (const auto& window : runtime_.windows) all.push_back(window.get());
  return all;
}

Builder::Builder() = default;
Builder::~Builder() = default;
Builder::Builder(Builder&&) noexcept = default;
Builder& Builder::operator=(Builder&&) noexcept = default;

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
  plugins_.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
  invoke_handler_ = std::move(handler);
  return *this;
}

Builder& Builder::setup(SetupHook hook) {
  setup_ = std::move(hook);
  return *this;
}

namespace {

struct SetupRun {
  Runtime& runtime;
  App& app;
  SetupHook& hook;
};

gboolean run_setup(gpointer data) {
  auto* run = static_cast<SetupRun*>(data);
  if (run->hook) {
    if (const auto set_up = run->hook(run->app); !set_up) {
      std::fprintf(stderr, "Failed to setup app: error encountered during setup hook: %s\n",
                   set_up.error().c_str());
      // Storing the status before quitting makes run return fatal_status once gtk_main returns.
      run->runtime.exit_status = fatal_status;
      gtk_main_quit();
    }
  }
  return G_SOURCE_REMOVE;
}

}  // namespace

int Builder::run(AppInfo info, Authority authority) {
  // Every callback below captures this local Runtime by reference. That is valid only because
  // gtk_main does not return until the loop has ended.
  Runtime runtime(std::move(info), std::move(authority), std::move(invoke_handler_));
  App app(runtime);
  runtime.plugins = std::move(plugins_);

  for (const auto& plugin : runtime.plugins) {
    // The first plug-in that fails to initialize stops the run before any display is opened.
    if (const auto started = plugin->initialize(PluginSetup{runtime.info, runtime.authority}); !started) {
      std::fprintf(stderr, "%s\n", started.error().c_str());
      return fatal_status;
    }
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "error while running application: cannot open the display\n");
    return fatal_status;
  }

  for (const auto& plugin : runtime.plugins) {
    if (auto script = plugin->page_script(); !script.empty()) {
      runtime.services.page_scripts.push_back(std::move(script));
    }
    if (auto commands = plugin->commands(); !commands.empty()) {
      runtime.router.add_group(plugin->name(), std::move(commands));
    }
  }
  add_core_groups(runtime.router, app);

  // The URL is offered to the plug-ins in order until one accepts it. The result is false when
  // none does.
  runtime.services.open_external = [&runtime](const std::string& url) {
    return std::ranges::any_of(runtime.plugins,
                               [&](const auto& plugin) { return plugin->open_external(url); });
  };
  runtime.services.closed = [&runtime](Window& closed) {
    // The window is mid-destruction inside GTK; free our side once it is done.
    auto found = std::ranges::find_if(runtime.windows,
                                      [&](const auto& window) { return window.get() == &closed; });
    if (found == runtime.windows.end()) return;
    runtime.closing.push_back(std::move(*found));
    runtime.windows.erase(found);
    g_idle_add(
        [](gpointer data) {
          static_cast<Runtime*>(data)->closing.clear();
          return G_SOURCE_REMOVE;
        },
        &runtime);
    // Closing the last window ends the loop, so run returns.
    if (runtime.windows.empty()) gtk_main_quit();
  };

  // Asked to stop from outside, the loop ends as if the window had closed.
  auto quit = +[](gpointer) -> gboolean {
    gtk_main_quit();
    return G_SOURCE_REMOVE;
  };
  g_unix_signal_add(SIGINT, quit, nullptr);
  g_unix_signal_add(SIGTERM, quit, nullptr);

  SetupRun setup{runtime, app, setup_};
  // setup lives on this frame as well. The idle source removes itself after one call, so the
  // pointer is used only while gtk_main runs.
  g_idle_add(&run_setup, &setup);
  gtk_main();
  return runtime.exit_status;
}

}  // namespace shell
