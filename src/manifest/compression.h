#pragma once

#include <cstddef>

namespace manifest {

// The window the embedded files are compressed with. The decoder hands out
// each window's worth of a file as soon as it is decoded, so the page server
// sends a large file while decoding the rest; with the encoder's default
// window (4 MiB) nothing comes out before the whole file is decoded. It
// costs about 5 % more compressed bytes.
inline constexpr int kCompressionWindowBits = 16;
inline constexpr std::size_t kCompressionWindow = std::size_t{1} << kCompressionWindowBits;

}  // namespace manifest
