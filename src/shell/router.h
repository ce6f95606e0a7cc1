#pragma once

#include <map>
#include <string>
#include <string_view>

#include "shell/authority.h"
#include "shell/plugin.h"
#include "shell/worker_pool.h"

namespace shell {

// Takes every bridge call: checks it against the permission tables, then runs
// it where its command runs and answers the page.
//   "group:name" goes to that group's command table;
//   a name without a group goes to the program's invoke handler.
class Router {
 public:
  Router(const AppInfo& app, const Authority& authority, WorkerPool& workers,
         InvokeHandler own_commands);

  void add_group(const std::string& group, CommandTable commands);

  void route(Invocation call, std::string_view window_label, std::string_view page_url,
             Window* window);

 private:
  const AppInfo& app_;
  const Authority& authority_;
  WorkerPool& workers_;
  InvokeHandler own_commands_;
  std::map<std::string, CommandTable, std::less<>> groups_;
};

std::string not_found(std::string_view command);
std::string not_allowed(std::string_view command);

}  // namespace shell
