#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "base/result.h"

namespace capture {

// 8-bit RGBA pixels, rows top to bottom, no padding.
struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;
};

// Writes the image as PNG; a new file of the same name replaces the old one
// only once it is complete.
base::Result<> write_png(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace capture
