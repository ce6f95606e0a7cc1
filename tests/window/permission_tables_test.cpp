#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "permissions.h"

namespace {

const ResolvedPermissions& tables() {
  static const ResolvedPermissions resolved = resolve_permissions(PERMISSIONS_DIR);
  return resolved;
}

const ResolvedCommand* find(const std::string& command) {
  const auto& commands = tables().commands;
  const auto it = std::ranges::find(commands, command, &ResolvedCommand::command);
  return it == commands.end() ? nullptr : &*it;
}

TEST(PermissionTables, GrantThe97ShellAndPluginCommandsAndTheProgramsOwn) {
  std::set<std::string> names;
  for (const auto& command : tables().commands) names.insert(command.command);
  EXPECT_EQ(names.size(), tables().commands.size()) << "a command resolved twice";
  EXPECT_EQ(names.size(), 98u);
  EXPECT_TRUE(names.contains("read_file_as_base64"));
  for (const char* page_uses : {"screenshots:list_windows", "screenshots:capture_window",
                                "screenshots:delete_window_capture", "opener:open_url"}) {
    EXPECT_TRUE(names.contains(page_uses)) << page_uses;
  }
}

TEST(PermissionTables, EveryCommandHasSixGrantsInCapabilityOrder) {
  const std::vector<ResolvedGrant> expected = {
      {true, "", {"main"}},
      {true, "", {"main"}},
      {false, "http://localhost:5173", {"main"}},
      {false, "http://localhost:9527", {"main"}},
      {false, "http://127.0.0.1:5173", {"main"}},
      {false, "http://127.0.0.1:9527", {"main"}},
  };
  for (const auto& command : tables().commands) {
    EXPECT_EQ(command.grants, expected) << command.command;
  }
}

TEST(PermissionTables, NoCommandThatChangesTheWindowIsGranted) {
  for (const char* command : {"window:set_size", "window:close", "window:hide", "window:set_position",
                              "window:set_title", "webview:navigate", "app:exit"}) {
    EXPECT_EQ(find(command), nullptr) << command;
  }
  EXPECT_NE(find("window:toggle_maximize"), nullptr);
}

TEST(PermissionTables, OpenerScopeHoldsFourAllowEntriesForEachCapability) {
  const std::vector<std::string> once = {"mailto:*", "tel:*", "http://*", "https://*"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(tables().opener_allow, twice);
}

}  // namespace
