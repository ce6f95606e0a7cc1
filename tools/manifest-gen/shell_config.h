#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The shell configuration file as the generator reads it. Texts that the
// constructor parses at run time (version, development address) stay texts here.
struct WindowSettings {
  std::string label;
  std::string url;
  std::string title;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool resizable = true;
  bool create = true;
};

struct PackageSettings {
  std::string name;
  std::string version;
  std::string authors;
  std::string description;
  std::string crate_name;
};

struct ShellConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::string dev_url;
  std::string frontend_dist;
  std::vector<WindowSettings> windows;
  std::optional<std::string> csp;
  std::vector<std::string> bundle_icons;
  PackageSettings package;
};

ShellConfig read_shell_config(const std::filesystem::path& file);
