// Step-by-step decoding of one file, as the page server does while it sends.
#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "manifest/embedded_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Text-like bytes that compress, with enough variety for many Brotli blocks.
Bytes sample(std::size_t size) {
  // The fixed seed gives the same sample on every run, made only of the letters 'a' to 't'.
  std::mt19937 random(7);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>('a' + random() % 20);
  return bytes;
}

Bytes compressed(const Bytes& bytes) {
  // BrotliEncoderMaxCompressedSize bounds the output; size goes in as the buffer's capacity and
  // comes back as the bytes written, so the buffer is shrunk to it.
  Bytes out(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  std::size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(1, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(), bytes.data(), &size,
                                    out.data()));
  out.resize(size);
  return out;
}

}  // namespace

TEST(FileDecoder, DecodesInStepsToTheSameBytesAsOneCall) {
  const auto original = sample(300'000);
  const auto data = compressed(original);
  // Steps range from one byte to more than the whole 300,000-byte file; decode_to takes a target
  // total of decoded bytes, not an increment.
  for (const std::size_t step : {1ul, 4096ul, 65'536ul, 300'000ul, 1'000'000ul}) {
    Bytes out(original.size());
    manifest::FileDecoder decoder(data, out);
    std::size_t calls = 0;
    while (!decoder.done()) {
      const auto before = decoder.decoded();
      ASSERT_TRUE(decoder.decode_to(before + step)) << "step " << step;
      // Never short of what was asked, never past it but at the end.
      EXPECT_EQ(decoder.decoded(), std::min(before + step, out.size())) << "step " << step;
      // With step 1 the loop needs 300,000 calls, so reaching 400,000 means the decoder stopped
      // advancing.
      ASSERT_LT(++calls, 400'000u);
    }
    EXPECT_EQ(out, original) << "step " << step;
    // Asking past the end of a finished file still succeeds.
    EXPECT_TRUE(decoder.decode_to(out.size() + 1));
  }
}

TEST(FileDecoder, FailsOnDataThatEndsEarlyOrDecodesToAnotherSize) {
  const auto original = sample(200'000);
  const auto data = compressed(original);
  struct Case {
    const char* what;
    Bytes data;
    std::size_t out_size;
    bool head_decodes;  // the first 4 KiB still come out
  };
  // Cut data or a wrong output size still lets the first 4096 bytes decode because the fault shows
  // only later; bytes that are not Brotli, or none at all, fail at once.
  const Case cases[] = {
      {"cut off after its first half", Bytes(data.begin(), data.begin() + data.size() / 2), original.size(), true},
      {"larger than the table says", data, original.size() - 1, true},
      {"smaller than the table says", data, original.size() + 1, true},
      {"no Brotli data at all", Bytes{0x1b, 0xff, 0xff, 0xff, 0x00, 0x13}, original.size(), false},
      {"empty", Bytes{}, original.size(), false},
  };
  for (const auto& c : cases) {
    Bytes out(c.out_size);
    manifest::FileDecoder decoder(c.data, out);
    EXPECT_EQ(decoder.decode_to(4096), c.head_decodes) << c.what;
    EXPECT_FALSE(decoder.decode_to(out.size())) << c.what;
    EXPECT_FALSE(decoder.done()) << c.what;
    // Once decoding has failed the decoder stays failed and never reports done, even when asked
    // again.
    EXPECT_FALSE(decoder.decode_to(out.size())) << c.what << ", asked again";
  }
}

TEST(FileDecoder, AnEmptyFileIsDoneAtOnce) {
  const auto data = compressed({});
  Bytes out;
  manifest::FileDecoder decoder(data, out);
  // An empty output with a target of 0 completes in one call.
  EXPECT_TRUE(decoder.decode_to(0));
  EXPECT_TRUE(decoder.done());
}
