#include "opener/opener_plugin.h"

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <filesystem>
#include <memory>

#include "opener/link_interception.h"
#include "shell/args.h"

namespace opener {
namespace {

using shell::Call;
using shell::Outcome;

std::string take_message(GError* error) {
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  return message;
}

std::optional<std::string> launch_with(const std::string& url, const std::string& app) {
  const std::string id = app.ends_with(".desktop") ? app : app + ".desktop";
  std::unique_ptr<GDesktopAppInfo, decltype(&g_object_unref)> info(
      g_desktop_app_info_new(id.c_str()), g_object_unref);
  if (!info) return "no application " + app + " to open the address with";
  GList uris{const_cast<char*>(url.c_str()), nullptr, nullptr};
  GError* error = nullptr;
  if (!g_app_info_launch_uris(G_APP_INFO(info.get()), &uris, nullptr, &error)) {
    return take_message(error);
  }
  return std::nullopt;
}

std::vector<std::string> paths_of(const shell::Json& args) {
  std::vector<std::string> paths;
  if (!args.is_object()) return paths;
  if (auto path = args.find("path"); path != args.end() && path->is_string()) {
    paths.push_back(path->get<std::string>());
  }
  if (auto many = args.find("paths"); many != args.end() && many->is_array()) {
    for (const auto& item : *many) {
      if (item.is_string()) paths.push_back(item.get<std::string>());
    }
  }
  return paths;
}

// Asks the desktop's file manager to show the items selected; false when
// no file manager answers on the session bus.
bool show_items(const std::vector<std::string>& uris) {
  GError* error = nullptr;
  std::unique_ptr<GDBusConnection, decltype(&g_object_unref)> bus(
      g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error), g_object_unref);
  if (!bus) {
    g_clear_error(&error);
    return false;
  }
  GVariantBuilder items;
  g_variant_builder_init(&items, G_VARIANT_TYPE("as"));
  for (const auto& uri : uris) g_variant_builder_add(&items, "s", uri.c_str());
  GVariant* reply = g_dbus_connection_call_sync(
      bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
      "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(ass)", &items, ""), nullptr,
      G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
  if (!reply) {
    g_clear_error(&error);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

std::string file_uri(const std::filesystem::path& path) {
  std::unique_ptr<char, decltype(&g_free)> uri(g_filename_to_uri(path.c_str(), nullptr, nullptr), g_free);
  return uri ? uri.get() : "";
}

// Shows the files selected in the file manager, or else opens the folders
// that hold them.
Outcome reveal(const std::vector<std::string>& paths) {
  if (paths.empty()) {
    return Outcome::fail(
        "invalid args `path` for command `opener:reveal_item_in_dir`: command "
        "opener:reveal_item_in_dir missing required key path");
  }
  std::vector<std::filesystem::path> found;
  for (const std::string& path : paths) {
    std::error_code ec;
    found.push_back(std::filesystem::canonical(path, ec));
    if (ec) return Outcome::fail("failed to reveal " + path + ": " + ec.message());
  }
  std::vector<std::string> uris;
  for (const auto& path : found) uris.push_back(file_uri(path));
  if (show_items(uris)) return Outcome::ok();
  for (const auto& path : found) {
    if (auto error = launch_default_handler(file_uri(path.parent_path()))) return Outcome::fail(*error);
  }
  return Outcome::ok();
}

}  // namespace

std::optional<std::string> launch_default_handler(const std::string& url) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return take_message(error);
  return std::nullopt;
}

std::optional<std::string> OpenerPlugin::initialize(const shell::PluginSetup& setup) {
  std::vector<std::string> allow;
  for (const auto& entry : setup.authority.scope("opener:open_url")) {
    if (entry.is_object() && entry.contains("url") && entry["url"].is_string()) {
      allow.push_back(entry["url"].get<std::string>());
    }
  }
  scope_ = UrlScope(std::move(allow));
  return std::nullopt;
}

std::string OpenerPlugin::page_script() const { return std::string(link_interception_script); }

shell::CommandTable OpenerPlugin::commands() {
  shell::CommandTable t;
  t["open_url"] = {shell::Runs::on_workers, [this](const Call& call) {
                     auto url = shell::string_arg(call.args, "url", "opener:open_url");
                     if (!url) return Outcome::fail(url.error());
                     auto with = shell::optional_string_arg(call.args, "with", "opener:open_url");
                     if (!with) return Outcome::fail(with.error());
                     if (!scope_.allows(*url)) return Outcome::fail("Not allowed to open url " + *url);
                     auto error = *with ? launch_with(*url, **with) : launch_default_handler(*url);
                     return error ? Outcome::fail(*error) : Outcome::ok();
                   }};
  t["reveal_item_in_dir"] = {shell::Runs::on_workers,
                             [](const Call& call) { return reveal(paths_of(call.args)); }};
  return t;
}

bool OpenerPlugin::open_external(const std::string& url) {
  if (!scope_.allows(url)) return false;
  // Called on the main thread inside the event loop: the asynchronous launch
  // never makes the loop wait for the handler. A failure is not reported.
  g_app_info_launch_default_for_uri_async(
      url.c_str(), nullptr, nullptr,
      [](GObject*, GAsyncResult* result, gpointer) {
        g_app_info_launch_default_for_uri_finish(result, nullptr);
      },
      nullptr);
  return true;
}

}  // namespace opener
