#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "capture/screens.h"
#include "shell/plugin.h"

namespace capture {

// The screen-capture bridge, "screenshots": list windows and monitors,
// capture one to a PNG file in the capture folder, delete capture files.
// Every command runs on the shell's workers with a connection of its own.
class ScreenshotsPlugin : public shell::Plugin {
 public:
  explicit ScreenshotsPlugin(std::unique_ptr<ScreenSource> source);
  std::string name() const override { return "screenshots"; }
  base::Result<> initialize(const shell::PluginSetup& setup) override;
  shell::CommandTable commands() override;

 private:
  std::unique_ptr<ScreenSource> source_;
  std::filesystem::path folder_;
};

}  // namespace capture
