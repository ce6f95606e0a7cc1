/*
 * Turns a page's suggested download name into one file name and finds a free path for it in a
 * folder, numbering the name while the plain one is taken. free_destination asks the caller's
 * taken predicate about each candidate, so the caller decides what counts as occupied.
 */
#include "shell/download_names.h"

#include <glib.h>

namespace shell {

// Replacing "/" leaves one name: "a/../b" becomes "a_.._b", so it cannot reach another folder.
std::string safe_file_name(std::string_view suggested) {
  std::string name(suggested);
  for (char& c : name) {
    if (c == '/' || c == '\0') c = '_';
  }
  if (name.empty() || name == "." || name == "..") return "download";
  return name;
}

namespace {

// "stem (n).ext", with the extension after the last dot that is not the first character.
std::string numbered(const std::string& name, int n) {
  // dot > 0 stops a leading dot from starting an extension: ".part" becomes ".part (1)", while
  // "a.tar.gz" becomes "a.tar (1).gz".
  const auto dot = name.rfind('.');
  const bool has_extension = dot != std::string::npos && dot > 0;
  const std::string stem = has_extension ? name.substr(0, dot) : name;
  const std::string extension = has_extension ? name.substr(dot) : "";
  return stem + " (" + std::to_string(n) + ")" + extension;
}

bool directly_in(const std::filesystem::path& folder, const std::filesystem::path& file) {
  return file.lexically_normal().parent_path() == folder.lexically_normal() && file.filename() != ".." &&
         file.filename() != ".";
}

}  // namespace

std::optional<std::filesystem::path> free_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& taken) {
  const std::string safe = safe_file_name(name);
  // At most 10000 tries, the plain name and then numbers 1 to 9999; a candidate outside the folder
  // ends the search at once.
  for (int n = 0; n < 10000; ++n) {
    const auto candidate = folder / (n == 0 ? safe : numbered(safe, n));
    if (!directly_in(folder, candidate)) return std::nullopt;
    if (!taken(candidate)) return candidate;
  }
  return std::nullopt;
}

std::filesystem::path download_folder() {
  if (const char* xdg = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD); xdg != nullptr && *xdg != '\0') {
    return xdg;
  }
  return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

}  // namespace shell
