/*
 * Serves the "opener" plugin. initialize reads URL globs and application names from the
 * "opener:open_url" scope entries and locates the capture folder; commands and open_external read
 * that state, so they depend on it having run. open_url checks the address against the scope, then
 * any named application against the list, then hands both to the Launcher. reveal_item_in_dir
 * accepts only files inside the capture folder and falls back from selecting them to opening their
 * parent folders.
 */
#include "opener/opener_plugin.h"

#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "capture/capture_folder.h"
#include "opener/link_interception.h"
#include "opener/openable.h"
#include "shell/args.h"

namespace opener {
namespace {

using shell::Answer;
using shell::Call;

// Gathers "path" and "paths" together: {"path":"a","paths":["b",3]} gives ["a","b"]; non-strings
// and a non-object argument are dropped silently.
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

// Gives an empty string when GLib cannot convert the path, for example a relative one.
std::string file_uri(const std::filesystem::path& path) {
  std::unique_ptr<char, decltype(&g_free)> uri(g_filename_to_uri(path.c_str(), nullptr, nullptr), g_free);
  return uri ? uri.get() : "";
}

// Shows the files selected in the file manager, or else opens the folders
// that hold them; only files of the capture folder, the one folder of the
// application's own that a page has reason to show.
Answer reveal(Launcher& launcher, const std::vector<std::string>& paths, const std::filesystem::path& folder) {
  // The message speaks of a missing key "path" even when "paths" was sent but held no strings.
  if (paths.empty()) {
    return base::fail(
        "invalid args `path` for command `opener:reveal_item_in_dir`: command "
        "opener:reveal_item_in_dir missing required key path");
  }
  std::vector<std::filesystem::path> found;
  for (const std::string& path : paths) {
    auto entry = capture::find_in_folder(path, folder);
    // Every path is checked before anything is shown, so one path outside the folder fails the
    // whole call.
    if (entry.outside) {
      return base::fail("failed to reveal " + path +
                        ": the path lies outside the capture folder, the only folder the opener reveals");
    }
    if (entry.error) return base::fail("failed to reveal " + path + ": " + entry.error.message());
    found.push_back(std::move(entry.path));
  }
  std::vector<std::string> uris;
  for (const auto& path : found) uris.push_back(file_uri(path));
  // If the file manager answers, the files are shown selected; otherwise each file's parent folder
  // is opened in turn, stopping at the first failure, and two files in one folder open it twice.
  if (launcher.show_items(uris)) return shell::Json();
  for (const auto& path : found) {
    if (const auto opened = launcher.open(file_uri(path.parent_path())); !opened) return base::fail(opened.error());
  }
  return shell::Json();
}

}  // namespace

OpenerPlugin::OpenerPlugin(std::unique_ptr<Launcher> launcher) : launcher_(std::move(launcher)) {}

base::Result<> OpenerPlugin::initialize(const shell::PluginSetup& setup) {
  std::vector<std::string> allow;
  // Skips entries that are not objects. Each entry may give a url glob, an application, both or
  // neither, and the two lists are kept apart, so an application from one entry may be used with a
  // url that another entry allows.
  for (const auto& entry : setup.authority.scope("opener:open_url")) {
    if (!entry.is_object()) continue;
    if (auto url = entry.find("url"); url != entry.end() && url->is_string()) allow.push_back(url->get<std::string>());
    if (auto app = entry.find("with"); app != entry.end() && app->is_string()) {
      applications_.push_back(app->get<std::string>());
    }
  }
  // With no url entries the scope is empty and allows nothing.
  scope_ = UrlScope(std::move(allow));
  capture_folder_ = capture::capture_folder(setup.app.identifier);
  return {};
}

std::string OpenerPlugin::page_script() const { return link_interception_script(); }

shell::CommandTable OpenerPlugin::commands() {
  shell::CommandTable t;
  // On worker threads, so the launcher's waiting open does not hold up the event loop.
  t["open_url"] = {shell::Runs::on_workers, [this](const Call& call) -> Answer {
                     const auto url = shell::string_arg(call.args, "url", "opener:open_url");
                     if (!url) return base::fail(url.error());
                     const auto with = shell::optional_string_arg(call.args, "with", "opener:open_url");
                     if (!with) return base::fail(with.error());
                     const std::string& address = url.value();
                     const std::optional<std::string>& app = with.value();
                     // The glob is matched against the address exactly as sent, before any
                     // application check.
                     if (!scope_.allows(address)) return base::fail("Not allowed to open url " + address);
                     // Naming an application would start any program installed.
                     if (app && std::ranges::find(applications_, *app) == applications_.end()) {
                       return base::fail("Not allowed to open url " + address + " with " + *app);
                     }
                     const auto opened = app ? launcher_->open_with(address, *app) : launcher_->open(address);
                     if (!opened) return base::fail(opened.error());
                     return shell::Json();
                   }};
  t["reveal_item_in_dir"] = {shell::Runs::on_workers,
                             [this](const Call& call) {
                               return reveal(*launcher_, paths_of(call.args), capture_folder_);
                             }};
  return t;
}

bool OpenerPlugin::open_external(const std::string& url) {
  // The scheme must be openable and the address in scope; false tells the caller the address was
  // not passed on.
  if (!is_openable(url) || !scope_.allows(url)) return false;
  // Called on the main thread inside the event loop.
  launcher_->open_in_background(url);
  return true;
}

}  // namespace opener
