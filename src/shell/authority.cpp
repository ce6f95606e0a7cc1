/*
 * Stores each command's grants and scope entries in maps keyed by command name, and decides from
 * the grants whether a call from a given window and page is admitted.
 */
#include "shell/authority.h"

#include <algorithm>

namespace shell {

void Authority::grant(const std::string& command, Grant grant) {
  grants_[command].push_back(std::move(grant));
}

void Authority::allow_in_scope(const std::string& command, nlohmann::json entry) {
  scopes_[command].push_back(std::move(entry));
}

std::vector<nlohmann::json> Authority::scope(std::string_view command) const {
  const auto found = scopes_.find(command);
  // Returns a copy, which is empty for a command with no scope entries.
  return found == scopes_.end() ? std::vector<nlohmann::json>{} : found->second;
}

bool Authority::knows(std::string_view command) const { return grants_.contains(command); }

bool Authority::admits(std::string_view command, std::string_view window_label,
                       std::string_view page_url) const {
  const auto found = grants_.find(command);
  // A command without grants is refused, and so is a page URL that does not parse.
  if (found == grants_.end()) return false;
  const auto parsed = manifest::parse_url(page_url);
  if (!parsed) return false;
  const manifest::Url& page = parsed.value();
  const bool own_content = page.scheme == own_content_scheme;
  return std::ranges::any_of(found->second, [&](const Grant& grant) {
    const bool window_ok = std::ranges::any_of(
        grant.windows, [&](const std::string& pattern) { return glob_match(pattern, window_label); });
    if (!window_ok) return false;
    // A grant must first match the window label with one of its globs. A remote grant then checks
    // the page against its origin pattern, and a grant without one admits only pages of the
    // own-content scheme.
    return grant.remote ? grant.remote->admits(page) : own_content;
  });
}

}  // namespace shell
