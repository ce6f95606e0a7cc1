/*
 * Assembles and starts the application. A page server plug-in, the opener and screenshot plug-ins,
 * the command handler and the window set-up are registered on a shell builder. The generated
 * context is then built on its own thread, and the builder runs with the app's name, version and
 * identifier and with the permissions turned into an authority. The page server plug-in holds a
 * reference to the context and reads it only when the shell initialises plug-ins during run.
 */
#include "lib/app.h"

#include <cstdlib>
#include <memory>
#include <optional>

#include "capture/screenshots_plugin.h"
#include "capture/x11_screens.h"
#include "lib/commands.h"
#include "lib/context_thread.h"
#include "lib/fatal.h"
#include "lib/setup_main_window.h"
#include "manifest/generated.h"
#include "opener/launcher.h"
#include "opener/opener_plugin.h"
#include "server/page_server.h"
#include "shell/app.h"

namespace app {
namespace {

// The page server as the shell's first plug-in: it binds its port while the
// shell builds the application, before any window exists.
class PageServerPlugin : public shell::Plugin {
 public:
  // Both references must outlive the plug-in; in run() they are locals that outlive builder.run().
  PageServerPlugin(server::PageServer& server, const std::optional<manifest::Context>& context)
      : server_(server), context_(context) {}

  std::string name() const override { return "localhost"; }

  base::Result<> initialize(const shell::PluginSetup&) override {
    // Dereferences the optional without a check, so run() must assign the context before
    // builder.run() initialises plug-ins.
    if (const auto started = server_.start(*context_); !started) {
      return base::fail("Unable to spawn server: " + started.error());
    }
    return {};
  }

 private:
  server::PageServer& server_;
  const std::optional<manifest::Context>& context_;
};

// For major 1, minor 2, patch 3, pre-release "rc.1" and build "abc", this gives "1.2.3-rc.1+abc";
// each empty part is left out along with its sign.
std::string version_text(const manifest::SemanticVersion& v) {
  std::string text = std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.patch);
  if (!v.pre_release.empty()) text += "-" + v.pre_release;
  if (!v.build.empty()) text += "+" + v.build;
  return text;
}

shell::AppInfo app_info(const manifest::Context& context) {
  const auto& config = context.config;
  return {config.product_name, version_text(config.version), config.identifier};
}

shell::Authority authority_from(const manifest::Permissions& permissions) {
  shell::Authority authority;
  for (const auto& command : permissions.commands) {
    for (const auto& grant : command.grants) {
      std::optional<shell::OriginPattern> remote;
      // Only a RemoteOrigin grant sets a pattern; an OwnContent grant leaves it empty, which
      // stands for the application's own content.
      if (const auto* origin = std::get_if<manifest::RemoteOrigin>(&grant.context)) remote.emplace(origin->pattern);
      authority.grant(command.command, {std::move(remote), grant.windows});
    }
  }
  // Each allowed URL and each application becomes a separate scope entry of the one opener
  // command, keyed "url" or "with".
  for (const auto& entry : permissions.opener_allow) {
    authority.allow_in_scope("opener:open_url", {{"url", entry.url}});
  }
  for (const auto& app : permissions.opener_applications) {
    authority.allow_in_scope("opener:open_url", {{"with", app}});
  }
  return authority;
}

}  // namespace

void run() {
  server::PageServer page_server({.host = "localhost", .port = asset_server_port, .limits = {}});
  std::optional<manifest::Context> context;

  shell::Builder builder;
  builder.plugin(std::make_unique<PageServerPlugin>(page_server, context))
      .plugin(std::make_unique<opener::OpenerPlugin>(opener::gio_launcher()))
      .plugin(std::make_unique<capture::ScreenshotsPlugin>(capture::x11_screen_source()))
      .invoke_handler(invoke_handler_shim)
      .setup(setup_main_window);

  context = build_context_on_thread(
      [] { return manifest::generated::inner(manifest::generated::embedded_table()); });

  std::exit(builder.run(app_info(*context), authority_from(context->permissions)));
}

}  // namespace app
