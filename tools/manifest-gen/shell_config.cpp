/*
 * Loads the shell's JSON configuration into a ShellConfig. Keys read with at() must be present, or
 * the json library throws. Keys read with value() fall back to a default: label "main", url
 * "index.html", and true for resizable and create. A parse error propagates without the file name,
 * unlike the open failure.
 */
#include "shell_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

ShellConfig read_shell_config(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read shell configuration " + file.string());
  const json doc = json::parse(in);

  ShellConfig config;
  config.product_name = doc.at("productName").get<std::string>();
  config.version = doc.at("version").get<std::string>();
  config.identifier = doc.at("identifier").get<std::string>();
  config.dev_url = doc.at("build").at("devUrl").get<std::string>();
  config.frontend_dist = doc.at("build").at("frontendDist").get<std::string>();

  const auto& app = doc.at("app");
  for (const auto& w : app.at("windows")) {
    WindowSettings window;
    // Duplicate labels are not checked, so two windows without a label are both "main".
    window.label = w.value("label", "main");
    window.url = w.value("url", "index.html");
    window.title = w.at("title").get<std::string>();
    window.width = w.at("width").get<std::uint32_t>();
    window.height = w.at("height").get<std::uint32_t>();
    window.resizable = w.value("resizable", true);
    window.create = w.value("create", true);
    config.windows.push_back(std::move(window));
  }
  const auto& csp = app.at("security").at("csp");
  // The csp key must exist but may be null, which leaves the optional empty; any value other than
  // null or a string throws.
  if (!csp.is_null()) config.csp = csp.get<std::string>();

  config.bundle_icons = doc.at("bundle").at("icon").get<std::vector<std::string>>();

  const auto& package = doc.at("package");
  config.package.name = package.at("name").get<std::string>();
  config.package.version = package.at("version").get<std::string>();
  config.package.authors = package.at("authors").get<std::string>();
  config.package.description = package.at("description").get<std::string>();
  config.package.crate_name = package.at("crateName").get<std::string>();
  return config;
}
