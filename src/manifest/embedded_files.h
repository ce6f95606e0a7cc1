#pragma once

#include <cstddef>
#include <cstdint>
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
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  std::vector<std::string_view> keys() const;

 private:
  const EmbeddedEntry* find(std::string_view key) const;
  const EmbeddedTable* table_;
};

// Brotli data that decodes to exactly out.size() bytes, decoded into `out`.
bool brotli_decode_into(std::span<const std::uint8_t> compressed, std::span<std::uint8_t> out);

}  // namespace manifest
