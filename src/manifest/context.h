#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "manifest/embedded_files.h"
#include "manifest/semver.h"
#include "manifest/url.h"

namespace manifest {

// A window the configuration describes; the shell opens it only if `create` is set.
struct WindowEntry {
  std::string label;
  std::string url;  // an address inside the application's own content
  std::string title;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool resizable = true;
  bool create = true;
};

struct Configuration {
  std::string product_name;
  SemanticVersion version;
  std::string identifier;
  Url dev_url;
  std::string frontend_dist;
  std::vector<WindowEntry> windows;
  std::optional<std::string> content_security_policy;
  std::vector<std::string> bundle_icons;
};

struct PackageInfo {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string crate_name;
};

// Where a grant admits a call from: the application's own content, or pages
// whose address matches a remote origin pattern.
struct OwnContent {
  bool operator==(const OwnContent&) const = default;
};
struct RemoteOrigin {
  Url pattern;
  bool operator==(const RemoteOrigin&) const = default;
};
using GrantContext = std::variant<OwnContent, RemoteOrigin>;

struct Grant {
  GrantContext context;
  std::vector<std::string> windows;  // glob patterns over window labels
};

struct CommandGrants {
  std::string command;
  std::vector<Grant> grants;  // in resolution order
};

struct OpenerScopeEntry {
  std::string url;  // glob; "*" matches any run of characters
};

struct Permissions {
  std::vector<CommandGrants> commands;
  std::vector<OpenerScopeEntry> opener_allow;
  std::vector<std::string> opener_applications;  // that open_url may open an address with
};

inline constexpr std::size_t default_icon_side = 32;
inline constexpr std::size_t default_icon_bytes = default_icon_side * default_icon_side * 4;

// Everything the shell needs, built once at start-up from constants of the build.
struct Context {
  Configuration config;
  PackageInfo package;
  std::span<const std::uint8_t, default_icon_bytes> default_icon;
  EmbeddedFiles files;
  Permissions permissions;
};

}  // namespace manifest
