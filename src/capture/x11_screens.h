#pragma once

#include <cstdint>
#include <memory>

#include "capture/screens.h"

namespace capture {

// Screens of the X display, through one connection used by one thread at a
// time. Protocol errors on it are recorded and answered as failures; they
// never end the process.
class X11Screens : public Screens {
 public:
  static base::Result<std::unique_ptr<X11Screens>> connect();
  X11Screens(const X11Screens&) = delete;
  X11Screens& operator=(const X11Screens&) = delete;
  ~X11Screens() override;

  // The window manager's client list when one runs, else the top-level
  // windows with a title.
  std::vector<WindowInfo> windows() override;
  std::vector<MonitorInfo> monitors() override;
  base::Result<RgbaImage> grab_window(std::uint32_t id) override;
  base::Result<RgbaImage> grab_monitor(const MonitorInfo& monitor) override;

 private:
  explicit X11Screens(void* display) : display_(display) {}
  void* display_;  // Display*, kept out of this header
};

// The display the process was started on, with Xlib set up for threads.
std::unique_ptr<ScreenSource> x11_screen_source();

// Installs, once, an X error handler that answers errors on capture
// connections itself and passes every other error to the handler before it.
void install_x_error_handler();

}  // namespace capture
