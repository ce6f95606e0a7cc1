#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CompressedFile {
  std::string key;  // "/" + path relative to the folder, "/" separated
  std::vector<std::uint8_t> data;
  std::uintmax_t original_size = 0;
};

// Every regular file under `folder`, sorted by key, each compressed with Brotli.
std::vector<CompressedFile> compress_folder(const std::filesystem::path& folder, int quality);
