#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// The permission tables as the generator resolves them from
// permissions/catalogues/*.json and permissions/capabilities/*.json.
struct ResolvedGrant {
  bool own_content = false;
  std::string origin;                // when not own content
  std::vector<std::string> windows;  // glob patterns over window labels
  bool operator==(const ResolvedGrant&) const = default;
};

struct ResolvedCommand {
  std::string command;
  std::vector<ResolvedGrant> grants;  // capabilities in file-name order, contexts in file order
};

struct ResolvedPermissions {
  std::vector<ResolvedCommand> commands;
  std::vector<std::string> opener_allow;
  // Applications open_url may name in `with` (permissions/opener-applications.json).
  std::vector<std::string> opener_applications;
};

ResolvedPermissions resolve_permissions(const std::filesystem::path& permissions_dir);

// Writes the statements that fill `permissions` inside the generated constructor.
void write_permissions(std::ostream& out, const ResolvedPermissions& resolved);
