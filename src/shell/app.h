#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/authority.h"
#include "shell/plugin.h"

namespace shell {

class Window;
struct Runtime;

struct WindowOptions {
  std::string label;
  std::string url;  // loaded over HTTP; pages of other origins never replace it
  std::string title;
  int width = 800;
  int height = 600;
  bool resizable = true;
};

// The running application, as the set-up hook and the shell's commands see it.
class App {
 public:
  explicit App(Runtime& runtime) : runtime_(runtime) {}

  // Opens a window with one web view filling it.
  base::Result<> create_window(const WindowOptions& options);

  const AppInfo& info() const;
  Window* window(std::string_view label) const;
  std::vector<Window*> windows() const;

 private:
  Runtime& runtime_;
};

using SetupHook = std::function<base::Result<>(App&)>;

// Assembles the application: plug-ins in registration order, the program's
// own command handler and the set-up hook; run() owns the main thread until
// the last window closes.
class Builder {
 public:
  Builder();
  ~Builder();
  Builder(Builder&&) noexcept;
  Builder& operator=(Builder&&) noexcept;

  Builder& plugin(std::unique_ptr<Plugin> plugin);
  Builder& invoke_handler(InvokeHandler handler);
  Builder& setup(SetupHook hook);

  // Returns the process's exit status: 0 when the last window closed, 101
  // when building the application or the set-up hook failed.
  int run(AppInfo info, Authority authority);

 private:
  std::vector<std::unique_ptr<Plugin>> plugins_;
  InvokeHandler invoke_handler_;
  SetupHook setup_;
};

}  // namespace shell
