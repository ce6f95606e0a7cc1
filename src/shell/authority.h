#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/origin.h"

namespace shell {

// Scheme of pages the shell would serve from its own content. This shell
// loads every page over HTTP, so in practice only remote grants admit calls.
inline constexpr std::string_view own_content_scheme = "brambleworth";

struct Grant {
  std::optional<OriginPattern> remote;  // empty: the application's own content
  std::vector<std::string> windows;     // glob patterns over window labels
};

// The resolved permission tables: which command may be called from which
// window and page. Built once at start-up, read-only afterwards.
class Authority {
 public:
  void grant(const std::string& command, Grant grant);
  // Allow entries of a command's own scope, such as the opener's addresses.
  void allow_in_scope(const std::string& command, nlohmann::json entry);

  bool knows(std::string_view command) const;
  bool admits(std::string_view command, std::string_view window_label,
              std::string_view page_url) const;
  std::vector<nlohmann::json> scope(std::string_view command) const;

 private:
  std::map<std::string, std::vector<Grant>, std::less<>> grants_;
  std::map<std::string, std::vector<nlohmann::json>, std::less<>> scopes_;
};

}  // namespace shell
