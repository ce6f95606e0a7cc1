/*
 * Builds the router's command tables for the shell's core groups, every handler made through
 * on_main so it is marked to run on the main thread, where GTK is called. Window and webview
 * queries go through window_query, which rejects a call with no target window and otherwise turns
 * one GTK reading into JSON; sizes and positions are multiplied by the widget's scale factor, so
 * the page sees physical pixels. Path commands check their arguments with the string_arg helpers
 * and compute results with std::filesystem, mostly on the text alone. Groups with no native
 * counterpart are filled by unavailable_group, whose entries all reject with the group-qualified
 * name and a reason; add_core_groups registers everything in one pass.
 */
#include "shell/core_commands.h"

#include <glib.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <map>

#include "shell/args.h"
#include "shell/window.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Every command in this file is built through this wrapper, directly or through unavailable,
// window_query and path_command.
Command on_main(Handler handler) { return Command{Runs::on_main_thread, std::move(handler)}; }

// The command ignores its arguments and window and always fails, e.g. "menu:popup is not available
// in this desktop shell: the window has no native menus". Both strings are captured by value, so
// the command does not depend on the caller's strings.
Command unavailable(std::string full_name, std::string why) {
  return on_main([full_name, why](const Call&) {
    return Answer(base::fail(full_name + " is not available in this desktop shell: " + why));
  });
}

// Entries are keyed by the bare name while the message carries "group:name"; a name listed twice
// just overwrites its own entry.
CommandTable unavailable_group(const std::string& group, std::initializer_list<const char*> names,
                               const std::string& why) {
  CommandTable table;
  for (const char* name : names) table[name] = unavailable(group + ":" + name, why);
  return table;
}

// --- window queries --------------------------------------------------------

Json point(int x, int y) { return {{"x", x}, {"y", y}}; }
Json size(int width, int height) { return {{"width", width}, {"height", height}}; }

// A null monitor gives JSON null, so a query for a missing monitor resolves to null instead of
// failing. GDK geometry is logical and is scaled by the monitor's own factor: a 1920x1080 area at
// scale 2 reports 3840x2160, its position doubled too. The name is the model string, or null when
// GDK has none.
Json monitor_record(GdkMonitor* monitor) {
  if (!monitor) return nullptr;
  GdkRectangle area{};
  gdk_monitor_get_geometry(monitor, &area);
  const int scale = gdk_monitor_get_scale_factor(monitor);
  const char* model = gdk_monitor_get_model(monitor);
  return {{"name", model ? Json(model) : Json(nullptr)},
          {"position", point(area.x * scale, area.y * scale)},
          {"size", size(area.width * scale, area.height * scale)},
          {"scaleFactor", scale}};
}

// A window that is not yet realized has no GdkWindow; it then reports an empty state, so every
// state flag reads false.
GdkWindowState state_of(Window& window) {
  GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window.gtk()));
  return gdk ? gdk_window_get_state(gdk) : GdkWindowState{};
}

int scale_of(Window& window) { return gtk_widget_get_scale_factor(GTK_WIDGET(window.gtk())); }

// The window with its decorations, in logical pixels.
GdkRectangle frame_of(Window& window) {
  // Stays all zero when the widget has no GdkWindow yet, so outer size and position then read 0.
  GdkRectangle frame{};
  if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(window.gtk()))) {
    gdk_window_get_frame_extents(gdk, &frame);
  }
  return frame;
}

using WindowQuery = std::function<Json(Window&)>;

// A call without a target window is rejected with "window not found" before the query runs, so
// each query can dereference the window without checking.
Command window_query(WindowQuery query) {
  return on_main([query = std::move(query)](const Call& call) {
    if (!call.window) return Answer(base::fail("window not found"));
    return Answer(query(*call.window));
  });
}

// Tests a single bit of the GDK state: is_maximized is true when the maximized bit is set,
// whatever other bits are set with it.
WindowQuery state_flag(GdkWindowState flag) {
  return [flag](Window& w) { return Json((state_of(w) & flag) != 0); };
}

CommandTable window_group(App& app) {
  CommandTable t;
  // Lists the labels of all windows the app holds, whichever window the call came from.
  t["list"] = on_main([&app](const Call&) {
    Json labels = Json::array();
    for (Window* window : app.windows()) labels.push_back(window->label());
    return Answer(labels);
  });
  t["title"] = window_query([](Window& w) { return Json(gtk_window_get_title(w.gtk())); });
  t["scale_factor"] = window_query([](Window& w) { return Json(scale_of(w)); });
  // gtk_window_get_size gives the client area without decorations in logical pixels; at scale 2 an
  // 800x600 window reports 1600x1200.
  t["inner_size"] = window_query([](Window& w) {
    int width = 0, height = 0;
    gtk_window_get_size(w.gtk(), &width, &height);
    return size(width * scale_of(w), height * scale_of(w));
  });
  // Uses the frame extents, so unlike inner_size the result includes the decorations.
  t["outer_size"] = window_query([](Window& w) {
    const GdkRectangle frame = frame_of(w);
    return size(frame.width * scale_of(w), frame.height * scale_of(w));
  });
  // The client area's top-left in root coordinates; without a GdkWindow it stays 0,0.
  t["inner_position"] = window_query([](Window& w) {
    int x = 0, y = 0;
    if (GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w.gtk()))) {
      gdk_window_get_origin(gdk, &x, &y);
    }
    return point(x * scale_of(w), y * scale_of(w));
  });
  t["outer_position"] = window_query([](Window& w) {
    const GdkRectangle frame = frame_of(w);
    return point(frame.x * scale_of(w), frame.y * scale_of(w));
  });
  t["is_maximized"] = window_query(state_flag(GDK_WINDOW_STATE_MAXIMIZED));
  t["is_minimized"] = window_query(state_flag(GDK_WINDOW_STATE_ICONIFIED));
  t["is_fullscreen"] = window_query(state_flag(GDK_WINDOW_STATE_FULLSCREEN));
  t["is_always_on_top"] = window_query(state_flag(GDK_WINDOW_STATE_ABOVE));
  t["is_focused"] = window_query([](Window& w) { return Json(gtk_window_is_active(w.gtk()) != 0); });
  t["is_decorated"] =
      window_query([](Window& w) { return Json(gtk_window_get_decorated(w.gtk()) != 0); });
  t["is_resizable"] =
      window_query([](Window& w) { return Json(gtk_window_get_resizable(w.gtk()) != 0); });
  // The command object is copied, so maximizable always answers the resizable flag.
  t["is_maximizable"] = t["is_resizable"];
  // Answers true for every window without asking GTK.
  t["is_minimizable"] = window_query([](Window&) { return Json(true); });
  t["is_closable"] =
      window_query([](Window& w) { return Json(gtk_window_get_deletable(w.gtk()) != 0); });
  t["is_visible"] =
      window_query([](Window& w) { return Json(gtk_widget_get_visible(GTK_WIDGET(w.gtk())) != 0); });
  t["is_enabled"] = window_query(
      [](Window& w) { return Json(gtk_widget_get_sensitive(GTK_WIDGET(w.gtk())) != 0); });
  // Reads the GTK-wide dark-theme preference rather than anything of this window, so all windows
  // report the same theme.
  t["theme"] = window_query([](Window&) {
    gboolean dark = FALSE;
    g_object_get(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", &dark, nullptr);
    return Json(dark ? "dark" : "light");
  });
  // Flips between maximized and restored from the current state, then resolves with null.
  t["toggle_maximize"] = window_query([](Window& w) {
    if (gtk_window_is_maximized(w.gtk())) {
      gtk_window_unmaximize(w.gtk());
    } else {
      gtk_window_maximize(w.gtk());
    }
    return Json(nullptr);
  });
  // The pointer of the display's default seat in root coordinates, scaled by the calling window's
  // factor rather than by the factor of the monitor under the pointer.
  t["cursor_position"] = window_query([](Window& w) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(w.gtk()));
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    return point(x * scale_of(w), y * scale_of(w));
  });
  // Null before the window is realized, since GDK needs the GdkWindow to pick its monitor.
  t["current_monitor"] = window_query([](Window& w) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(w.gtk()));
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w.gtk()));
    return gdk ? monitor_record(gdk_display_get_monitor_at_window(display, gdk)) : Json(nullptr);
  });
  // When GDK has no primary monitor the null pointer reaches monitor_record, which answers JSON
  // null.
  t["primary_monitor"] = window_query([](Window& w) {
    return monitor_record(gdk_display_get_primary_monitor(gtk_widget_get_display(GTK_WIDGET(w.gtk()))));
  });
  // Every monitor of the window's display, in GDK's index order.
  t["available_monitors"] = window_query([](Window& w) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(w.gtk()));
    Json monitors = Json::array();
    for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
      monitors.push_back(monitor_record(gdk_display_get_monitor(display, i)));
    }
    return monitors;
  });
  // Takes physical pixel coordinates, 0 for a missing key, and turns them into logical ones by the
  // window's scale: x 3000 at scale 2 asks GDK for the monitor at 1500. The value is truncated to
  // int before the division.
  t["monitor_from_point"] = on_main([](const Call& call) {
    if (!call.window) return Answer(base::fail("window not found"));
    const double x = call.args.value("x", 0.0), y = call.args.value("y", 0.0);
    const int scale = scale_of(*call.window);
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(call.window->gtk()));
    return Answer(monitor_record(gdk_display_get_monitor_at_point(
        display, static_cast<int>(x) / scale, static_cast<int>(y) / scale)));
  });
  return t;
}

// The webview group treats each window as holding one view under the window's own label.
CommandTable webview_group(App& app) {
  CommandTable t;
  t["list"] = on_main([&app](const Call&) {
    Json views = Json::array();
    for (Window* window : app.windows()) {
      views.push_back({{"label", window->label()}, {"windowLabel", window->label()}});
    }
    return Answer(views);
  });
  t["position"] = window_query([](Window&) { return point(0, 0); });  // it fills its window
  // The view widget's allocation, scaled like the window sizes.
  t["size"] = window_query([](Window& w) {
    GtkAllocation area{};
    gtk_widget_get_allocation(GTK_WIDGET(w.view()), &area);
    return size(area.width * scale_of(w), area.height * scale_of(w));
  });
  t["toggle_devtools"] = unavailable("webview:toggle_devtools", "this build has no developer tools");
  return t;
}

// Name, version and identifier come from the app's info at call time; the listener commands exist
// only to reject.
CommandTable app_group(App& app) {
  CommandTable t;
  t["name"] = on_main([&app](const Call&) { return Answer(app.info().name); });
  t["version"] = on_main([&app](const Call&) { return Answer(app.info().version); });
  t["identifier"] = on_main([&app](const Call&) { return Answer(app.info().identifier); });
  t["shell_version"] = on_main([](const Call&) { return Answer(shell_version); });
  // Not installed from a package bundle, so there is no bundle type to name.
  t["bundle_type"] = on_main([](const Call&) { return Answer(nullptr); });
  const std::string why = "the shell keeps no native event listeners";
  t["register_listener"] = unavailable("app:register_listener", why);
  t["remove_listener"] = unavailable("app:remove_listener", why);
  return t;
}

// --- paths -----------------------------------------------------------------

Command path_command(const char* name, std::function<Answer(const std::string&)> body) {
  // The name "path:<name>" is built once and passed to string_arg for its error text. The body
  // runs only when the "path" argument was accepted; otherwise the call fails with the error
  // string_arg returned.
  const std::string command = std::string("path:") + name;
  return on_main([command, body = std::move(body)](const Call& call) {
    auto path = string_arg(call.args, "path", command);
    return path ? body(path.value()) : Answer(base::fail(path.error()));
  });
}

// Non-object args count as missing the key. The loop stops at the first non-string, so a count
// short of the array size means a bad element: ["a", 1] collects one of two and fails. A value
// that is not an array fails with the same type text.
base::Result<std::vector<std::string>> paths_arg(const Json& args, const std::string& command) {
  const auto it = args.is_object() ? args.find("paths") : args.end();
  const std::string prefix = "invalid args `paths` for command `" + command + "`: ";
  if (it == args.end()) {
    return base::fail(prefix + "command " + command + " missing required key paths");
  }
  std::vector<std::string> paths;
  if (it->is_array()) {
    for (const Json& item : *it) {
      if (!item.is_string()) break;
      paths.push_back(item.get<std::string>());
    }
    if (paths.size() == it->size()) return paths;
  }
  return base::fail(prefix + "invalid type, expected a sequence of strings");
}

// The six XDG user folders may be unset, which gives nullopt. The app-specific names append the
// app identifier to a base folder, appData and appLocalData sharing the data folder. Any other
// name also gives nullopt.
std::optional<fs::path> standard_directory(const std::string& name, const AppInfo& info) {
  static const std::map<std::string, GUserDirectory> user_dirs = {
      {"desktop", G_USER_DIRECTORY_DESKTOP},   {"document", G_USER_DIRECTORY_DOCUMENTS},
      {"download", G_USER_DIRECTORY_DOWNLOAD}, {"picture", G_USER_DIRECTORY_PICTURES},
      {"video", G_USER_DIRECTORY_VIDEOS},      {"audio", G_USER_DIRECTORY_MUSIC},
  };
  if (auto it = user_dirs.find(name); it != user_dirs.end()) {
    const char* dir = g_get_user_special_dir(it->second);
    return dir ? std::optional<fs::path>(dir) : std::nullopt;
  }
  if (name == "home") return fs::path(g_get_home_dir());
  if (name == "temp") return fs::path(g_get_tmp_dir());
  if (name == "data") return fs::path(g_get_user_data_dir());
  if (name == "config") return fs::path(g_get_user_config_dir());
  if (name == "cache") return fs::path(g_get_user_cache_dir());
  if (name == "appData" || name == "appLocalData") {
    return fs::path(g_get_user_data_dir()) / info.identifier;
  }
  if (name == "appConfig") return fs::path(g_get_user_config_dir()) / info.identifier;
  if (name == "appCache") return fs::path(g_get_user_cache_dir()) / info.identifier;
  return std::nullopt;
}

CommandTable path_group(App& app) {
  CommandTable t;
  // These commands work on the text of the path alone and never touch the file system.
  t["basename"] = path_command("basename", [](const std::string& p) {
    return Answer(fs::path(p).filename().string());
  });
  t["dirname"] = path_command("dirname", [](const std::string& p) {
    return Answer(fs::path(p).parent_path().string());
  });
  // extension() keeps its leading dot, which substr(1) drops: "a/b.tar.gz" gives "gz". A name with
  // no extension fails, and so does a dot-file such as ".bashrc", whose extension std::filesystem
  // reports empty.
  t["extname"] = path_command("extname", [](const std::string& p) {
    const std::string ext = fs::path(p).extension().string();
    return ext.empty() ? Answer(base::fail("the path has no extension")) : Answer(ext.substr(1));
  });
  t["is_absolute"] = path_command(
      "is_absolute", [](const std::string& p) { return Answer(fs::path(p).is_absolute()); });
  t["normalize"] = path_command("normalize", [](const std::string& p) {
    return Answer(fs::path(p).lexically_normal().string());
  });
  // operator/= lets an absolute part replace everything before it: ["a", "/b", "c"] gives "/b/c".
  // An empty list gives an empty string.
  t["join"] = on_main([](const Call& call) -> Answer {
    const auto paths = paths_arg(call.args, "path:join");
    if (!paths) return base::fail(paths.error());
    fs::path joined;
    for (const auto& part : paths.value()) joined /= part;
    return Json(joined.lexically_normal().string());
  });
  // Same as join but starting from the process's current directory, so relative parts give an
  // absolute result; only the current directory is read from the system.
  t["resolve"] = on_main([](const Call& call) -> Answer {
    const auto paths = paths_arg(call.args, "path:resolve");
    if (!paths) return base::fail(paths.error());
    fs::path resolved = fs::current_path();
    for (const auto& part : paths.value()) resolved /= part;
    return Json(resolved.lexically_normal().string());
  });
  // directory is required and must be a name standard_directory knows; path is optional and, when
  // given, is appended to the root before normalizing. An absolute path replaces the root, as
  // operator/ keeps only an absolute right side.
  t["resolve_directory"] = on_main([&app](const Call& call) -> Answer {
    const auto directory = string_arg(call.args, "directory", "path:resolve_directory");
    if (!directory) return base::fail(directory.error());
    const auto root = standard_directory(directory.value(), app.info());
    if (!root) return base::fail("unknown or unavailable directory " + directory.value());
    const auto sub = optional_string_arg(call.args, "path", "path:resolve_directory");
    if (!sub) return base::fail(sub.error());
    return Json((sub.value() ? *root / *sub.value() : *root).lexically_normal().string());
  });
  return t;
}

}  // namespace

// The app, window, webview and path tables capture the app by reference, so the app must outlive
// the router's tables.
void add_core_groups(Router& router, App& app) {
  router.add_group("app", app_group(app));
  router.add_group("window", window_group(app));
  router.add_group("webview", webview_group(app));
  router.add_group("path", path_group(app));
  // These groups have no native counterpart here; every listed command rejects with the group's
  // reason.
  router.add_group("event",
                   unavailable_group("event", {"emit", "emit_to", "listen", "unlisten"},
                                     "pages talk to each other through window events"));
  router.add_group("image", unavailable_group("image",
                                              {"from_bytes", "from_path", "new", "rgba", "size"},
                                              "native images are not used here"));
  router.add_group(
      "menu",
      unavailable_group(
          "menu",
          {"append", "create_default", "get", "insert", "is_checked", "is_enabled", "items", "new",
           "popup", "prepend", "remove", "remove_at", "set_accelerator", "set_as_app_menu",
           "set_as_help_menu", "set_as_window_menu", "set_as_windows_menu", "set_checked",
           "set_enabled", "set_icon", "set_text", "text"},
          "the window has no native menus"));
  router.add_group("resources", unavailable_group("resources", {"close"},
                                                  "no native resources are handed to pages"));
  router.add_group(
      "tray",
      unavailable_group("tray",
                        {"get_by_id", "new", "remove_by_id", "set_icon", "set_icon_as_template",
                         "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path",
                         "set_title", "set_tooltip", "set_visible"},
                        "there is no tray icon"));
}

}  // namespace shell
