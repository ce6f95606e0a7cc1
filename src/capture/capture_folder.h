#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace capture {

// The application data directory: the XDG data home joined with the
// application identifier.
std::filesystem::path app_data_dir(std::string_view identifier);

// The folder capture files live in, inside the application data directory.
std::filesystem::path capture_folder(std::string_view identifier);

// "window-42.png", "monitor-1.png".
std::string capture_file_name(std::string_view kind, std::uint32_t id);

}  // namespace capture
