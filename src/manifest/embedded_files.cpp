/*
 * Looks up, sizes and decompresses the embedded files, either in one call or step by step. find
 * places a key with the perfect hash: the seeded hash picks a bucket, the bucket's pilot picks a
 * slot, and a key comparison confirms the match. get, size_of, read_into and decoder_for all go
 * through find and insist that the output holds exactly the decoded size. FileDecoder keeps its
 * input and output positions between calls and drops the Brotli state once the file is finished or
 * fails.
 */
#include "manifest/embedded_files.h"

#include <brotli/decode.h>

#include <algorithm>
#include <new>

#include "manifest/key_hash.h"

namespace manifest {

const EmbeddedEntry* EmbeddedFiles::find(std::string_view key) const {
  if (table_->slots.empty() || table_->pilots.empty()) return nullptr;
  const auto h = key_hash::hash(key, table_->seed);
  const auto pilot = table_->pilots[key_hash::bucket(h, table_->pilots.size())];
  const auto& entry = table_->slots[key_hash::slot(h, pilot, table_->slots.size())];
  // Any key lands on some slot, so the comparison is what rejects absent keys; vacant slots have
  // empty keys and never match.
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

std::optional<FileDecoder> EmbeddedFiles::decoder_for(std::string_view key, std::span<std::uint8_t> out) const {
  const auto* entry = find(key);
  if (!entry || entry->decoded_size != out.size()) return std::nullopt;
  return FileDecoder({entry->data, entry->size}, out);
}

std::vector<std::string_view> EmbeddedFiles::keys() const {
  std::vector<std::string_view> keys;
  for (const auto& entry : table_->slots)
    if (!entry.key.empty()) keys.push_back(entry.key);
  // The views point into the table, which the generator provides, and are sorted for a stable
  // order.
  std::sort(keys.begin(), keys.end());
  return keys;
}

FileDecoder::FileDecoder(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out)
    : state_(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr)), compressed_(compressed), out_(out) {
  if (!state_) throw std::bad_alloc();
}

bool FileDecoder::decode_to(std::size_t upto) {
  if (done_) return true;
  if (!state_) return false;
  // Clamping makes a request below what is already decoded do no work, and a request above the
  // file's size stop at its end.
  upto = std::clamp(upto, decoded_, out_.size());
  // The decoder refuses a null output pointer even for an empty file.
  std::uint8_t none = 0;
  std::size_t in_left = compressed_.size() - read_;
  const std::uint8_t* in = compressed_.data() + read_;
  for (;;) {
    std::size_t out_left = upto - decoded_;
    std::uint8_t* out = out_.empty() ? &none : out_.data() + decoded_;
    const auto result = BrotliDecoderDecompressStream(state_.get(), &in_left, &in, &out_left, &out, nullptr);
    // Positions are stored after every call, so the next call resumes where this one stopped. Take
    // a 100000-byte file: decode_to(65536) stops at 65536 with NEEDS_MORE_OUTPUT and returns true,
    // and a later decode_to(100000) then ends in SUCCESS.
    read_ = compressed_.size() - in_left;
    decoded_ = upto - out_left;
    // Success also needs every input byte consumed and the exact size; trailing input or a short
    // result falls through to failure.
    if (result == BROTLI_DECODER_RESULT_SUCCESS && in_left == 0 && decoded_ == out_.size()) {
      done_ = true;
      state_.reset();
      return true;
    }
    // The decoder may ask for input it will never get while what it holds
    // still fills the step: data cut short fails only where it ends.
    const bool more = result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT ||
                      (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && in_left == 0);
    if (more && decoded_ < out_.size()) {
      if (decoded_ == upto) return true;
      // More output is wanted before reaching upto, so decoding goes on. Running out of input
      // before upto, or still wanting output at the file's full size, fails below.
      if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    }
    // An error, data that ends early or goes on past the file's size.
    state_.reset();
    return false;
  }
}

bool brotli_decode_into(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out) {
  // Goes in as the capacity and comes back as the count written, which must equal the file's size.
  std::size_t decoded = out.size();
  // The decoder refuses a null output pointer even for an empty file.
  std::uint8_t none = 0;
  return BrotliDecoderDecompress(compressed.size(), compressed.data(), &decoded,
                                 out.empty() ? &none : out.data()) == BROTLI_DECODER_RESULT_SUCCESS &&
         decoded == out.size();
}

}  // namespace manifest
