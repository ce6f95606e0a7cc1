#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "server/content_type.h"
#include "server/paths.h"
#include "server/utf8.h"

// What must hold for any request target: resolution reaches only files of the
// table, the decoded path is valid UTF-8 and a type is always chosen.
inline void check_path_invariants(std::string_view target) {
  static constexpr std::array<std::string_view, 5> keys = {"/index.html", "/about.html", "/docs/index.html",
                                                           "/assets/app.js", "/assets/a b.js"};
  std::string_view bytes;
  auto read = [&](std::string_view key) {
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return false;
    bytes = *found;
    return true;
  };
  const auto path = server::file_path(server::request_path(target));
  if (server::utf8_lossy(path) != path) std::abort();
  const auto file = server::resolve_file(path, read);
  if (!file) std::abort();  // the start page is in the table
  if (std::ranges::find(keys, *file) == keys.end() || bytes != *file) std::abort();
  const std::span content(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (server::content_type(path, content).empty()) std::abort();
}
