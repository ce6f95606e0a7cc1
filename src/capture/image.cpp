/*
 * Encodes an RGBA image as PNG with libpng and puts it in place through a sibling ".partial" file,
 * which is renamed over the target only after encoding and flushing succeed. encode creates the
 * libpng structures with callbacks that store the error text in the caller's string and long-jump
 * back to its setjmp point. write_png owns the FILE, reports every failure as a Result, and
 * removes the partial file whenever it stops early, so an older file under the same name stays
 * untouched.
 */
#include "capture/image.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "shell/os_error.h"

namespace capture {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

void on_png_error(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}

// Warnings are dropped; without this handler libpng would print them itself.
void on_png_warning(png_structp, png_const_charp) {}

// libpng reports errors by long-jumping; nothing with a destructor may live
// between setjmp and the calls that can jump.
bool encode(const RgbaImage& image, std::FILE* out, std::string& error) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, on_png_error, on_png_warning);
  if (!png) {
    error = "the PNG encoder could not start";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // setjmp returns nonzero when on_png_error jumps back, so this branch handles both a missing
  // info struct and any later libpng failure.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    // Error stays empty when the info struct could not be created, since no callback ran; that
    // case gets the generic text.
    if (error.empty()) error = "the PNG encoder failed";
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Captures are read back at once and deleted: favour speed over size.
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
  for (std::uint32_t row = 0; row < image.height; ++row) {
    // Row offsets are computed in size_t because stride is size_t; with width 1920 the stride is
    // 7680 bytes, and row 10 starts at byte 76800.
    png_write_row(png, image.pixels.data() + row * stride);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

base::Result<> write_png(const RgbaImage& image, const std::filesystem::path& file) {
  // Rejected before any file is created, so an empty grab leaves nothing on disk.
  if (image.width == 0 || image.height == 0) return base::fail("the captured image is empty");
  const std::filesystem::path partial = file.string() + ".partial";
  std::string error;
  {
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(partial.c_str(), "wb"));
    if (!out) return base::fail("failed to write the capture: " + shell::os_error_text(errno));
    if (!encode(image, out.get(), error)) {
      // The FILE is closed before the partial file is removed.
      out.reset();
      std::remove(partial.c_str());
      return base::fail("failed to encode the capture: " + error);
    }
    // Buffered writes can fail only at flush; the FILE then closes at the end of this block,
    // before any rename.
    if (std::fflush(out.get()) != 0) error = shell::os_error_text(errno);
  }
  // The partial file sits in the target's directory, so rename replaces the target in one step on
  // the same file system.
  if (error.empty() && std::rename(partial.c_str(), file.c_str()) != 0) {
    error = shell::os_error_text(errno);
  }
  if (!error.empty()) {
    std::remove(partial.c_str());
    return base::fail("failed to write the capture: " + error);
  }
  return {};
}

}  // namespace capture
