/*
 * Decodes a PNG through libpng's simplified API into packed RGBA bytes, and refuses any image that
 * is not exactly side by side.
 */
#include "icon.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

std::vector<std::uint8_t> read_rgba_icon(const std::filesystem::path& png, unsigned side) {
  png_image image;
  // The simplified API needs a zeroed png_image with only the version set before it reads the
  // header.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, png.c_str()))
    throw std::runtime_error("cannot read icon " + png.string() + ": " + image.message);
  if (image.width != side || image.height != side) {
    png_image_free(&image);
    throw std::runtime_error("icon " + png.string() + " is not " + std::to_string(side) + "x" + std::to_string(side));
  }
  // The output format is set after the header read so libpng converts to RGBA. PNG_IMAGE_SIZE then
  // gives width × height × 4, for example 4096 bytes for 32 × 32.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows are packed at width × 4 bytes, with no background colour or
  // colormap.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
    throw std::runtime_error("cannot decode icon " + png.string() + ": " + image.message);
  return pixels;
}
