/*
 * Sends each bridge call to its handler once the permission tables admit it: a name without a
 * colon goes to the program's own invoke handler, and "group:name" goes to that group's command
 * table. Every refusal is answered through the call's responder with one of the two messages
 * below. Main-thread commands answer at once; worker commands answer from a pool task.
 */
#include "shell/router.h"

#include <memory>

namespace shell {

std::string not_found(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

std::string not_allowed(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

Router::Router(const AppInfo& app, const Authority& authority, WorkerPool& workers,
               InvokeHandler own_commands)
    : app_(app),
      authority_(authority), workers_(workers), own_commands_(std::move(own_commands)) {}

void Router::add_group(const std::string& group, CommandTable commands) {
  groups_[group] = std::move(commands);
}

void Router::route(Invocation call, std::string_view window_label, std::string_view page_url,
                   Window* window) {
  call.app = &app_;
  const std::string_view name = call.command;
  const auto colon = name.find(':');

  if (colon == std::string_view::npos) {
    // Own commands no table mentions are unknown, and never reach the handler.
    if (!authority_.knows(name)) return call.responder.reject(not_found(name));
    if (!authority_.admits(name, window_label, page_url)) {
      return call.responder.reject(not_allowed(name));
    }
    // name views call.command, which the handler gets by reference and may change, so the refusal
    // uses a copy.
    const std::string command = call.command;
    // A missing handler, or one that returns false, is answered as not found.
    if (!own_commands_ || !own_commands_(call)) call.responder.reject(not_found(command));
    return;
  }

  const auto group = groups_.find(name.substr(0, colon));
  if (group == groups_.end()) return call.responder.reject(not_found(name));
  // Permission is checked before the command lookup, so an unadmitted caller gets not allowed even
  // for a name its group lacks.
  if (!authority_.admits(name, window_label, page_url)) {
    return call.responder.reject(not_allowed(name));
  }
  const auto command = group->second.find(name.substr(colon + 1));
  if (command == group->second.end()) return call.responder.reject(not_found(name));

  if (command->second.runs == Runs::on_main_thread) {
    call.responder.respond(command->second.handler(Call{call.args, window}));
    return;
  }
  // std::function needs a copyable callable; the call moves in behind a shared_ptr.
  auto pending = std::make_shared<Invocation>(std::move(call));
  // The handler is copied into the task, and Call gets a null window because worker commands must
  // not touch it.
  workers_.post([pending, handler = command->second.handler] {
    pending->responder.respond(handler(Call{pending->args, nullptr}));
  });
}

}  // namespace shell
