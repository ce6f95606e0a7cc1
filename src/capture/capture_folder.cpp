#include "capture/capture_folder.h"

#include <glib.h>

namespace capture {

std::filesystem::path app_data_dir(std::string_view identifier) {
  return std::filesystem::path(g_get_user_data_dir()) / std::string(identifier);
}

std::filesystem::path capture_folder(std::string_view identifier) {
  return app_data_dir(identifier) / "captures";
}

namespace {

namespace fs = std::filesystem;

// Whether `path` names something below `folder`; both are absolute and normal.
bool lies_below(const fs::path& path, const fs::path& folder) {
  auto p = path.begin();
  // An empty last element stands for a trailing separator.
  for (auto f = folder.begin(); f != folder.end() && !f->empty(); ++f, ++p) {
    if (p == path.end() || *p != *f) return false;
  }
  return p != path.end() && !p->empty();
}

}  // namespace

FolderEntry find_in_folder(const fs::path& path, const fs::path& folder) {
  const FolderEntry outside{true, {}, {}};
  std::error_code ec;
  const fs::path named = fs::absolute(path, ec).lexically_normal();
  const fs::path home = fs::absolute(folder, ec).lexically_normal();
  if (ec || !lies_below(named, home)) return outside;
  FolderEntry entry;
  entry.path = fs::canonical(named, entry.error);
  if (entry.error) return entry;
  // The folder is resolved too, so one reached through a link still holds
  // its own files.
  const fs::path real_home = fs::weakly_canonical(home, ec);
  if (ec || !lies_below(entry.path, real_home)) return outside;
  return entry;
}

std::string capture_file_name(std::string_view kind, std::uint32_t id) {
  return std::string(kind) + "-" + std::to_string(id) + ".png";
}

}  // namespace capture
