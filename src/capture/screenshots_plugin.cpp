/*
 * Serves the "screenshots" commands as a table of handlers, each run on the shell's workers. A
 * list or capture call opens its own Screens through the ScreenSource, looks up the window or
 * monitor by id, grabs its pixels and saves them as "<kind>-<id>.png" in the capture folder;
 * delete calls rebuild the same file name from the id without touching the display. initialize
 * must run before commands(), because commands() copies folder_ into each handler, and the
 * handlers hold the source by reference, so the plugin must outlive the table.
 */
#include "capture/screenshots_plugin.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "capture/capture_folder.h"
#include "shell/args.h"
#include "shell/os_error.h"

namespace capture {
namespace {

namespace fs = std::filesystem;
using shell::Call;
using shell::Json;
using shell::Answer;

shell::Command on_workers(shell::Handler handler) {
  return shell::Command{shell::Runs::on_workers, std::move(handler)};
}

// Runs `body` with a connection of its own, or fails with the connection's error.
template <typename Body>
Answer with_screens(ScreenSource& source, Body body) {
  // The connection is owned by the Result here and closes when with_screens returns, after body
  // has finished with it.
  const auto screens = source.connect();
  if (!screens) return base::fail(screens.error());
  return body(*screens.value());
}

// A command whose one argument is the source's `id`.
template <typename Body>
shell::Command by_id(const char* command, Body body) {
  return on_workers([command, body](const Call& call) {
    // A missing or invalid "id" fails with u32_arg's error, and body never runs.
    const auto id = shell::u32_arg(call.args, "id", command);
    return id ? body(id.value()) : Answer(base::fail(id.error()));
  });
}

Json window_record(const WindowInfo& window) {
  // App "firefox" with title "Page" gives "firefox - Page"; when both are "xterm" the name is just
  // "xterm".
  const std::string name =
      window.app_name == window.title ? window.app_name : window.app_name + " - " + window.title;
  return {{"id", window.id}, {"name", name}, {"title", window.title}, {"appName", window.app_name}};
}

Answer save(const base::Result<RgbaImage>& grabbed, const fs::path& folder, const std::string& file) {
  if (!grabbed) return base::fail(grabbed.error());
  std::error_code ec;
  // create_directories also succeeds when the folder already exists, and recreates it after
  // delete_all removed it.
  fs::create_directories(folder, ec);
  if (ec) return base::fail("failed to create the capture folder: " + shell::os_error_text(ec.value()));
  const fs::path target = folder / file;
  if (const auto written = write_png(grabbed.value(), target); !written) return base::fail(written.error());
  // On success the answer is the written file's full path as a string.
  return Json(target.string());
}

Answer remove_file(const fs::path& file) {
  // Fails with the errno text, for example when no capture of that id exists.
  if (::unlink(file.c_str()) != 0) return base::fail(shell::os_error_text(errno));
  return Json();
}

}  // namespace

ScreenshotsPlugin::ScreenshotsPlugin(std::unique_ptr<ScreenSource> source) : source_(std::move(source)) {}

base::Result<> ScreenshotsPlugin::initialize(const shell::PluginSetup& setup) {
  folder_ = capture_folder(setup.app.identifier);
  return source_->prepare();
}

shell::CommandTable ScreenshotsPlugin::commands() {
  // Copied into locals so each handler captures the path by value and the source by reference;
  // later changes to folder_ do not reach handlers already built.
  const fs::path folder = folder_;
  ScreenSource& source = *source_;
  shell::CommandTable t;

  t["list_windows"] = on_workers([&source](const Call&) {
    return with_screens(source, [](Screens& screens) {
      Json list = Json::array();
      for (const WindowInfo& window : screens.windows()) {
        // Minimized windows are left out of the list, and capture_window refuses them too.
        if (!window.minimized) list.push_back(window_record(window));
      }
      return Answer(list);
    });
  });

  t["list_monitors"] = on_workers([&source](const Call&) {
    return with_screens(source, [](Screens& screens) {
      Json list = Json::array();
      for (const MonitorInfo& monitor : screens.monitors()) {
        list.push_back({{"id", monitor.id}, {"name", monitor.name}});
      }
      return Answer(list);
    });
  });

  t["capture_window"] = by_id("screenshots:capture_window", [&source, folder](std::uint32_t id) {
    return with_screens(source, [&](Screens& screens) {
      // A fresh window list is read for each capture, so an id from an older listing that has
      // since closed or been minimized fails here, before any grab.
      const auto windows = screens.windows();
      const auto found = std::ranges::find(windows, id, &WindowInfo::id);
      if (found == windows.end()) return Answer(base::fail("Window not found"));
      if (found->minimized) return Answer(base::fail("Minimized windows can't take screenshots"));
      return save(screens.grab_window(id), folder, capture_file_name("window", id));
    });
  });

  t["capture_monitor"] = by_id("screenshots:capture_monitor", [&source, folder](std::uint32_t id) {
    return with_screens(source, [&](Screens& screens) {
      const auto monitors = screens.monitors();
      const auto found = std::ranges::find(monitors, id, &MonitorInfo::id);
      if (found == monitors.end()) return Answer(base::fail("Monitor not found"));
      // The found MonitorInfo carries the rectangle that grab_monitor reads from the root window.
      return save(screens.grab_monitor(*found), folder, capture_file_name("monitor", id));
    });
  });

  // The name is built from the id alone, so deleting needs no display connection.
  t["delete_window_capture"] = by_id("screenshots:delete_window_capture", [folder](std::uint32_t id) {
    return remove_file(folder / capture_file_name("window", id));
  });

  t["delete_monitor_capture"] = by_id("screenshots:delete_monitor_capture", [folder](std::uint32_t id) {
    return remove_file(folder / capture_file_name("monitor", id));
  });

  t["delete_all"] = on_workers([folder](const Call&) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link at the folder's path counts as present; a
    // missing folder answers with the ENOENT text.
    if (!fs::exists(fs::symlink_status(folder, ec))) return Answer(base::fail(shell::os_error_text(ENOENT)));
    // remove_all deletes the folder itself along with every capture; the next save creates it
    // again.
    fs::remove_all(folder, ec);
    if (ec) return Answer(base::fail(shell::os_error_text(ec.value())));
    return Answer(nullptr);
  });
  return t;
}

}  // namespace capture
