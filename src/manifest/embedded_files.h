#pragma once

#include <brotli/decode.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace manifest {

// One slot of the table: a file's key ("/assets/app.js"), its Brotli data and
// the size of the file it decodes to. A slot with an empty key is vacant.
struct EmbeddedEntry {
  std::string_view key;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t decoded_size = 0;
};

// The table as the generator lays it out: slots addressed by a perfect hash.
struct EmbeddedTable {
  std::uint64_t seed = 0;
  std::span<const std::uint16_t> pilots;
  std::span<const EmbeddedEntry> slots;
};

// Decodes one file's Brotli data step by step into storage of the file's
// decoded size, so that what is decoded can be used while the rest is not.
class FileDecoder {
 public:
  FileDecoder(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out);

  // Decodes on until at least `upto` bytes of the output are written, or all
  // of them; false on data that does not decode, or decodes to a size other
  // than the output's.
  bool decode_to(std::size_t upto);
  std::size_t decoded() const { return decoded_; }
  bool done() const { return done_; }

 private:
  struct Destroy {
    void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
  };
  std::unique_ptr<BrotliDecoderState, Destroy> state_;
  std::span<const std::uint8_t> compressed_;
  std::span<std::uint8_t> out_;
  std::size_t read_ = 0;
  std::size_t decoded_ = 0;
  bool done_ = false;
};

// Read-only view of the embedded front end. Lookups cost one hash and one key
// comparison; every read decompresses again and nothing is kept.
class EmbeddedFiles {
 public:
  explicit EmbeddedFiles(const EmbeddedTable& table) : table_(&table) {}

  // The file's bytes for exactly this key, or nothing (also when its data
  // does not decompress).
  std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
  // The size of the file with exactly this key, or nothing.
  std::optional<std::size_t> size_of(std::string_view key) const;
  // Decompresses the file into `out`, which holds size_of(key) bytes, in one
  // call; false when there is no such file or its data does not decompress
  // to that size.
  bool read_into(std::string_view key, std::span<std::uint8_t> out) const;
  // A decoder of the file into `out`, which holds size_of(key) bytes; nothing
  // when there is no such file.
  std::optional<FileDecoder> decoder_for(std::string_view key, std::span<std::uint8_t> out) const;
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  std::vector<std::string_view> keys() const;

 private:
  const EmbeddedEntry* find(std::string_view key) const;
  const EmbeddedTable* table_;
};

// Brotli data that decodes to exactly out.size() bytes, decoded into `out`.
bool brotli_decode_into(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out);

}  // namespace manifest
