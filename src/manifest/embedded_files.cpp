#include "manifest/embedded_files.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <memory>

#include "manifest/key_hash.h"

namespace manifest {

const EmbeddedEntry* EmbeddedFiles::find(std::string_view key) const {
  if (table_->slots.empty() || table_->pilots.empty()) return nullptr;
  const auto h = key_hash::hash(key, table_->seed);
  const auto pilot = table_->pilots[key_hash::bucket(h, table_->pilots.size())];
  const auto& entry = table_->slots[key_hash::slot(h, pilot, table_->slots.size())];
  return !entry.key.empty() && entry.key == key ? &entry : nullptr;
}

std::optional<std::vector<std::uint8_t>> EmbeddedFiles::get(std::string_view key) const {
  const auto* entry = find(key);
  if (!entry) return std::nullopt;
  return brotli_decompress({entry->data, entry->size});
}

std::vector<std::string_view> EmbeddedFiles::keys() const {
  std::vector<std::string_view> keys;
  for (const auto& entry : table_->slots)
    if (!entry.key.empty()) keys.push_back(entry.key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> compressed) {
  constexpr std::size_t window = 4096;
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::vector<std::uint8_t> out;
  out.reserve(compressed.size());
  std::array<std::uint8_t, window> in_window;
  std::array<std::uint8_t, window> out_window;
  std::size_t consumed = 0;
  std::size_t available_in = 0;
  const std::uint8_t* next_in = in_window.data();

  for (;;) {
    if (available_in == 0 && consumed < compressed.size()) {
      available_in = std::min(window, compressed.size() - consumed);
      std::copy_n(compressed.data() + consumed, available_in, in_window.data());
      consumed += available_in;
      next_in = in_window.data();
    }
    std::size_t available_out = window;
    std::uint8_t* next_out = out_window.data();
    const auto result =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    out.insert(out.end(), out_window.data(), next_out);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        if (available_in != 0 || consumed != compressed.size()) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (consumed == compressed.size()) return std::nullopt;
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      default:
        return std::nullopt;
    }
  }
}

}  // namespace manifest
