#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "opener/launcher.h"
#include "opener/url_scope.h"
#include "shell/plugin.h"

namespace opener {

// The URL opener, "opener": hands an address within its scope to the
// system's default handler (or to an application the permission tables
// list), reveals a capture file in the file manager, and intercepts link
// clicks in the page.
class OpenerPlugin : public shell::Plugin {
 public:
  explicit OpenerPlugin(std::unique_ptr<Launcher> launcher);
  std::string name() const override { return "opener"; }
  // Takes the address scope from the permission tables.
  base::Result<> initialize(const shell::PluginSetup& setup) override;
  std::string page_script() const override;
  shell::CommandTable commands() override;
  bool open_external(const std::string& url) override;

 private:
  std::unique_ptr<Launcher> launcher_;
  UrlScope scope_{{}};
  std::vector<std::string> applications_;  // that `with` may name
  std::filesystem::path capture_folder_;   // the only folder whose files are revealed
};

}  // namespace opener
