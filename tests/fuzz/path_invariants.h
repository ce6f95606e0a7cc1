#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "server/content_type.h"
#include "server/paths.h"
#include "server/utf8.h"

// What must hold for any request target: resolution reaches only files of the
// table, the decoded path is valid UTF-8 and a type is always chosen.
inline void check_path_invariants(std::string_view target) {
  static constexpr std::array<std::string_view, 5> keys = {"/index.html", "/about.html", "/docs/index.html",
                                                           "/assets/app.js", "/assets/a b.js"};
  auto lookup = [](std::string_view key) -> std::optional<std::vector<std::uint8_t>> {
    for (auto k : keys)
      if (k == key) return std::vector<std::uint8_t>(key.begin(), key.end());
    return std::nullopt;
  };
  const auto path = server::file_path(server::request_path(target));
  if (server::utf8_lossy(path) != path) std::abort();
  const auto file = server::resolve_file(path, lookup);
  if (!file) std::abort();  // the start page is in the table
  bool known = false;
  for (auto k : keys) known = known || k == file->key;
  if (!known || std::string_view(reinterpret_cast<const char*>(file->bytes.data()), file->bytes.size()) != file->key)
    std::abort();
  if (server::content_type(path, file->bytes).empty()) std::abort();
}
