#include "lib/setup_main_window.h"

#include "manifest/url.h"

namespace app {

base::Result<> setup_main_window(shell::App& app) {
  const std::string url = "http://localhost:" + std::to_string(asset_server_port) + "/";
  if (const auto parsed = manifest::parse_url(url); !parsed) {
    return base::fail("valid localhost URL for asset server: " + parsed.error());
  }
  return app.create_window({
      .label = "main",
      .url = url,
      .title = "Brambleworth",
      .width = 1280,
      .height = 800,
      .resizable = true,
  });
}

}  // namespace app
