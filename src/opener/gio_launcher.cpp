/*
 * Starts desktop handlers through GIO and the session bus. open and open_with wait for the launch
 * and turn a GError into a failure carrying its message; open_in_background starts the default
 * handler asynchronously and drops the outcome; show_items calls the file manager's ShowItems
 * method on the session bus. gio_launcher hands out a fresh instance, and no state is kept between
 * calls.
 */
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include "opener/launcher.h"

namespace opener {
namespace {

// Copies the message before freeing the error, so the caller never frees it; a null error gives
// "unknown error".
base::Failure take_message(GError* error) {
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  return base::fail(std::move(message));
}

class GioLauncher : public Launcher {
 public:
  base::Result<> open(const std::string& url) override {
    GError* error = nullptr;
    if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return take_message(error);
    return {};
  }

  void open_in_background(const std::string& url) override {
    // No user data is passed, and the callback finishes the launch with a null error pointer, so a
    // failure goes unreported.
    g_app_info_launch_default_for_uri_async(
        url.c_str(), nullptr, nullptr,
        [](GObject*, GAsyncResult* result, gpointer) {
          g_app_info_launch_default_for_uri_finish(result, nullptr);
        },
        nullptr);
  }

  base::Result<> open_with(const std::string& url, const std::string& app) override {
    // "editor" becomes "editor.desktop"; a name already ending in ".desktop" stays as it is.
    const std::string id = app.ends_with(".desktop") ? app : app + ".desktop";
    std::unique_ptr<GDesktopAppInfo, decltype(&g_object_unref)> info(g_desktop_app_info_new(id.c_str()),
                                                                     g_object_unref);
    if (!info) return base::fail("no application " + app + " to open the address with");
    // A one-node list on the stack that points into url's storage, which lasts until the launch
    // call returns.
    GList uris{const_cast<char*>(url.c_str()), nullptr, nullptr};
    GError* error = nullptr;
    if (!g_app_info_launch_uris(G_APP_INFO(info.get()), &uris, nullptr, &error)) return take_message(error);
    return {};
  }

  bool show_items(const std::vector<std::string>& file_uris) override {
    GError* error = nullptr;
    std::unique_ptr<GDBusConnection, decltype(&g_object_unref)> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error),
                                                                    g_object_unref);
    if (!bus) {
      g_clear_error(&error);
      return false;
    }
    GVariantBuilder items;
    g_variant_builder_init(&items, G_VARIANT_TYPE("as"));
    for (const auto& uri : file_uris) g_variant_builder_add(&items, "s", uri.c_str());
    // Waits at most 2000 ms. The builder's string array is the first argument of ShowItems, and
    // the second, a startup id, is left empty.
    GVariant* reply = g_dbus_connection_call_sync(
        bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(ass)", &items, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
    // No bus, no file manager and an error reply all read as false, so reveal can fall back to
    // opening folders.
    if (!reply) {
      g_clear_error(&error);
      return false;
    }
    g_variant_unref(reply);
    return true;
  }
};

}  // namespace

std::unique_ptr<Launcher> gio_launcher() { return std::make_unique<GioLauncher>(); }

}  // namespace opener
