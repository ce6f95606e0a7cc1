#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace capture {

// The application data directory: the XDG data home joined with the
// application identifier.
std::filesystem::path app_data_dir(std::string_view identifier);

// The folder capture files live in, inside the application data directory.
std::filesystem::path capture_folder(std::string_view identifier);

// A path the page gave, as found inside a folder.
struct FolderEntry {
  bool outside = false;          // the path does not lie inside the folder
  std::error_code error;         // it does, but the system cannot resolve it
  std::filesystem::path path;    // else the file it names, links followed
};

// Finds a path inside `folder`. Its text is checked first, made absolute and
// with "." and ".." taken out, so a path outside never reaches the file
// system and its answer never tells whether such a file exists; then the
// file it names, so that no link inside leads out of the folder.
FolderEntry find_in_folder(const std::filesystem::path& path, const std::filesystem::path& folder);

// "window-42.png", "monitor-1.png".
std::string capture_file_name(std::string_view kind, std::uint32_t id);

}  // namespace capture
