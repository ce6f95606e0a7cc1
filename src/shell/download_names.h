#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// A page's suggested download name as a file name of the download folder.
// Titles that outside pages choose end up in these names: "/" and NUL become
// "_", and the names that mean a folder ("", ".", "..") become "download".
// Every other character, the colons of a time too, stays as suggested.
std::string safe_file_name(std::string_view suggested);

// The first free path in `folder` for `name`: the name itself, then
// "stem (1).ext", "stem (2).ext" and so on. Empty when the result would not
// lie directly in the folder.
std::optional<std::filesystem::path> free_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& taken);

// Where downloads go: the user's XDG download folder, else ~/Downloads.
std::filesystem::path download_folder();

}  // namespace shell
