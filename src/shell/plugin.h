#pragma once

#include <functional>
#include <map>
#include <string>

#include "shell/authority.h"
#include "shell/invocation.h"

namespace shell {

class Window;

// Identity of the application as the shell's own commands report it.
struct AppInfo {
  std::string name;
  std::string version;
  std::string identifier;
};

// What a plug-in may read while it starts.
struct PluginSetup {
  const AppInfo& app;
  const Authority& authority;
};

// Where a command runs: on the main thread inside the event loop (it may
// touch the window), or as a task of the worker pool (it must not).
enum class Runs { on_main_thread, on_workers };

struct Call {
  const Json& args;
  Window* window;  // the calling window; null on workers
};

using Handler = std::function<Answer(const Call&)>;

struct Command {
  Runs runs;
  Handler handler;
};

// Commands of one group, by their name inside the group.
using CommandTable = std::map<std::string, Command, std::less<>>;

// A plug-in: a named group of commands, an optional script for every page of
// the window, and start-up work done while the application is built.
class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string name() const = 0;
  // A failure ends start-up (status 101).
  virtual base::Result<> initialize(const PluginSetup& /*setup*/) { return {}; }
  virtual std::string page_script() const { return {}; }
  virtual CommandTable commands() { return {}; }
  // Offered every outside address the window will not show itself (a new
  // window, a navigation away); true when this plug-in took it.
  virtual bool open_external(const std::string& /*url*/) { return false; }
};

// The program's own commands: true when the call was taken (and answered).
using InvokeHandler = std::function<bool(Invocation&)>;

}  // namespace shell
