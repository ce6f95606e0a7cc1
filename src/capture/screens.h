#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/result.h"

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

// What the screen-capture bridge needs of the display: the windows a user
// sees (only those with a title and an owning application), the monitors,
// and their pixels. One instance serves one command, on one thread.
class Screens {
 public:
  virtual ~Screens() = default;
  virtual std::vector<WindowInfo> windows() = 0;
  virtual std::vector<MonitorInfo> monitors() = 0;
  // The window's client area; parts off the screen stay transparent.
  virtual base::Result<RgbaImage> grab_window(std::uint32_t id) = 0;
  virtual base::Result<RgbaImage> grab_monitor(const MonitorInfo& monitor) = 0;
};

// Where the bridge gets its screens from.
class ScreenSource {
 public:
  virtual ~ScreenSource() = default;
  // Runs once, on the main thread, before any window or connection exists.
  virtual base::Result<> prepare() { return {}; }
  // A connection of its own for one command, on the calling thread.
  virtual base::Result<std::unique_ptr<Screens>> connect() = 0;
};

}  // namespace capture
