#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "capture/image.h"

namespace capture {

struct WindowInfo {
  std::uint32_t id = 0;
  std::string title;
  std::string app_name;
  bool minimized = false;
};

struct MonitorInfo {
  std::uint32_t id = 0;
  std::string name;
  int x = 0, y = 0;
  std::uint32_t width = 0, height = 0;
};

template <typename T>
using OrError = std::variant<T, std::string>;

// One connection to the X server, used by one thread at a time. Protocol
// errors on it are recorded and answered as failures; they never end the
// process.
class X11Screens {
 public:
  static OrError<X11Screens> connect();
  X11Screens(X11Screens&& other) noexcept;
  X11Screens& operator=(X11Screens&&) = delete;
  X11Screens(const X11Screens&) = delete;
  ~X11Screens();

  // The window manager's client list when one runs, else the top-level
  // windows with a title; only windows with a title and an owning application.
  std::vector<WindowInfo> windows();
  std::vector<MonitorInfo> monitors();

  // The window's client area; parts off the screen stay transparent.
  OrError<RgbaImage> grab_window(std::uint32_t id);
  OrError<RgbaImage> grab_monitor(const MonitorInfo& monitor);

 private:
  explicit X11Screens(void* display) : display_(display) {}
  void* display_;  // Display*, kept out of this header
};

// Installs, once, an X error handler that answers errors on capture
// connections itself and passes every other error to the handler before it.
void install_x_error_handler();

}  // namespace capture
