#include "capture/capture_folder.h"

#include <glib.h>

namespace capture {

std::filesystem::path app_data_dir(std::string_view identifier) {
  return std::filesystem::path(g_get_user_data_dir()) / std::string(identifier);
}

std::filesystem::path capture_folder(std::string_view identifier) {
  return app_data_dir(identifier) / "captures";
}

std::string capture_file_name(std::string_view kind, std::uint32_t id) {
  return std::string(kind) + "-" + std::to_string(id) + ".png";
}

}  // namespace capture
