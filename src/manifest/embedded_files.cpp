#include "manifest/embedded_files.h"

#include <brotli/decode.h>

#include <algorithm>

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
  const auto size = size_of(key);
  if (!size) return std::nullopt;
  std::vector<std::uint8_t> bytes(*size);
  if (!read_into(key, bytes)) return std::nullopt;
  return bytes;
}

std::optional<std::size_t> EmbeddedFiles::size_of(std::string_view key) const {
  const auto* entry = find(key);
  if (!entry) return std::nullopt;
  return entry->decoded_size;
}

bool EmbeddedFiles::read_into(std::string_view key, std::span<std::uint8_t> out) const {
  const auto* entry = find(key);
  return entry && entry->decoded_size == out.size() && brotli_decode_into({entry->data, entry->size}, out);
}

std::vector<std::string_view> EmbeddedFiles::keys() const {
  std::vector<std::string_view> keys;
  for (const auto& entry : table_->slots)
    if (!entry.key.empty()) keys.push_back(entry.key);
  std::sort(keys.begin(), keys.end());
  return keys;
}

bool brotli_decode_into(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out) {
  std::size_t decoded = out.size();
  // The decoder refuses a null output pointer even for an empty file.
  std::uint8_t none = 0;
  return BrotliDecoderDecompress(compressed.size(), compressed.data(), &decoded,
                                 out.empty() ? &none : out.data()) == BROTLI_DECODER_RESULT_SUCCESS &&
         decoded == out.size();
}

}  // namespace manifest
