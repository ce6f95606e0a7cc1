/*
 * Reads the catalogue JSON files into a map from permission id to the commands and opener URLs it
 * grants. Every catalogue command gets one allow id and one deny id, and each named set gets one
 * id of its own. resolve_permissions then walks the capability files in sorted name order and
 * appends each capability's grant contexts to every command its permissions allow. Commands named
 * by any deny permission are dropped at the end. write_permissions turns the result into C++
 * statements, emitting one block for each distinct grant list.
 */
#include "permissions.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "cpp_writer.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What one permission id stands for; when deny is set, its commands are struck from the final
// table instead of granted, and scope_allow stays empty.
struct PermissionSet {
  std::vector<std::string> commands;
  std::vector<std::string> scope_allow;  // opener addresses
  bool deny = false;
};

// Lists only direct children, sorted so that output does not depend on directory enumeration
// order; a missing folder makes directory_iterator throw.
std::vector<fs::path> json_files(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

json read_json(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    // Rethrown with the file name in front so that a parse error points at its file.
    throw std::runtime_error(file.string() + ": " + e.what());
  }
}

// "screenshots:capture_window" in catalogue "screenshots" -> "capture-window".
std::string permission_stem(const std::string& catalogue, std::string command) {
  // The prefix is dropped only if it names this catalogue, so "other:take_shot" becomes
  // "other-take-shot".
  if (command.starts_with(catalogue + ":")) command.erase(0, catalogue.size() + 1);
  std::ranges::replace(command, ':', '-');
  std::ranges::replace(command, '_', '-');
  return command;
}

std::map<std::string, PermissionSet> read_catalogues(const fs::path& folder) {
  std::map<std::string, PermissionSet> permissions;
  for (const auto& file : json_files(folder)) {
    const json catalogue = read_json(file);
    const std::string name = catalogue.at("catalogue").get<std::string>();
    const auto commands = catalogue.at("commands").get<std::vector<std::string>>();
    const std::set<std::string> known(commands.begin(), commands.end());
    for (const auto& command : commands) {
      // A later file or set producing the same id overwrites the earlier entry, since map
      // assignment replaces it.
      permissions[name + ":allow-" + permission_stem(name, command)] = {{command}, {}, false};
      permissions[name + ":deny-" + permission_stem(name, command)] = {{command}, {}, true};
    }
    // "sets" is optional, and a set may name only commands listed in the same catalogue.
    const json sets = catalogue.value("sets", json::object());
    for (const auto& [set_name, set] : sets.items()) {
      PermissionSet resolved;
      resolved.commands = set.value("commands", std::vector<std::string>{});
      for (const auto& command : resolved.commands) {
        if (!known.contains(command)) {
          throw std::runtime_error(file.string() + ": set " + set_name + " names unknown command " + command);
        }
      }
      if (set.contains("scope")) {
        for (const auto& entry : set["scope"].value("allow", json::array())) {
          resolved.scope_allow.push_back(entry.at("url").get<std::string>());
        }
      }
      // The set id shares the map with the generated ids, so a set called "allow-x" replaces the
      // generated "allow-x" permission.
      permissions[name + ":" + set_name] = std::move(resolved);
    }
  }
  return permissions;
}

}  // namespace

ResolvedPermissions resolve_permissions(const fs::path& permissions_dir) {
  const auto catalogue = read_catalogues(permissions_dir / "catalogues");
  ResolvedPermissions resolved;
  // Maps each command to its position, so repeated grants append to one entry and commands keep
  // the order in which they were first granted.
  std::map<std::string, std::size_t> index;  // command -> position in resolved.commands
  std::set<std::string> denied;

  for (const auto& file : json_files(permissions_dir / "capabilities")) {
    const json capability = read_json(file);
    const auto windows = capability.at("windows").get<std::vector<std::string>>();
    std::vector<ResolvedGrant> contexts;
    // A local capability adds an own-content grant with an empty origin, and each remote URL adds
    // one remote grant; both share the capability's windows.
    if (capability.value("local", false)) contexts.push_back({true, {}, windows});
    if (capability.contains("remote")) {
      for (const auto& url : capability["remote"].at("urls")) contexts.push_back({false, url.get<std::string>(), windows});
    }
    for (const auto& id : capability.at("permissions")) {
      const auto found = catalogue.find(id.get<std::string>());
      if (found == catalogue.end()) throw std::runtime_error(file.string() + ": unknown permission " + id.dump());
      const PermissionSet& set = found->second;
      for (const auto& command : set.commands) {
        if (set.deny) {
          denied.insert(command);
          continue;
        }
        // A capability with no contexts still creates the command entry, with an empty grant list.
        auto [at, added] = index.try_emplace(command, resolved.commands.size());
        if (added) resolved.commands.push_back({command, {}});
        auto& grants = resolved.commands[at->second].grants;
        grants.insert(grants.end(), contexts.begin(), contexts.end());
      }
      // URLs are appended for each reference without removing duplicates, so a set named by two
      // capabilities adds its URLs twice.
      resolved.opener_allow.insert(resolved.opener_allow.end(), set.scope_allow.begin(), set.scope_allow.end());
    }
  }
  // A deny wins over an allow whatever the file order: if one capability allows X and another
  // denies X, X is absent.
  std::erase_if(resolved.commands, [&](const ResolvedCommand& c) { return denied.contains(c.command); });
  resolved.opener_applications = read_json(permissions_dir / "opener-applications.json")
                                     .at("applications")
                                     .get<std::vector<std::string>>();
  return resolved;
}

void write_permissions(std::ostream& out, const ResolvedPermissions& resolved) {
  // Commands with the same grants share one list, which keeps the source short.
  std::vector<std::vector<ResolvedGrant>> lists;
  std::vector<std::vector<std::string>> members;
  for (const auto& command : resolved.commands) {
    // Compares lists with the defaulted equality, in order, so [local main] and [local main] share
    // one list, while lists that differ only in order do not.
    auto found = std::ranges::find(lists, command.grants);
    if (found == lists.end()) {
      lists.push_back(command.grants);
      members.emplace_back();
      found = lists.end() - 1;
    }
    // lists and members are parallel: members[i] holds the commands whose grants equal lists[i].
    members[static_cast<std::size_t>(found - lists.begin())].push_back(command.command);
  }

  out << "\n  Permissions permissions;\n";
  for (std::size_t i = 0; i < lists.size(); ++i) {
    out << "  {\n    const std::vector<Grant> grants = {\n";
    for (const auto& grant : lists[i]) {
      out << "        Grant{";
      if (grant.own_content) {
        out << "OwnContent{}";
      } else {
        out << "RemoteOrigin{url_constant(\"origin\", " << cpp::string_literal(grant.origin) << ")}";
      }
      out << ", {";
      // A trailing comma is valid in a C++ braced list, so every element is written the same way.
      for (const auto& window : grant.windows) out << cpp::string_literal(window) << ", ";
      out << "}},\n";
    }
    out << "    };\n    for (const char* command : {";
    for (const auto& command : members[i]) out << "\n             " << cpp::string_literal(command) << ",";
    out << "}) {\n      permissions.commands.push_back(CommandGrants{command, grants});\n    }\n  }\n";
  }
  for (const auto& url : resolved.opener_allow) {
    out << "  permissions.opener_allow.push_back(OpenerScopeEntry{" << cpp::string_literal(url) << "});\n";
  }
  for (const auto& app : resolved.opener_applications) {
    out << "  permissions.opener_applications.push_back(" << cpp::string_literal(app) << ");\n";
  }
}
