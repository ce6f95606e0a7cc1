#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Lays keys out in a table addressed by a perfect hash: one hash of the key
// picks its bucket and, with that bucket's pilot, its slot.
struct TableLayout {
  std::uint64_t seed = 0;
  std::vector<std::uint16_t> pilots;           // one per bucket
  std::vector<std::optional<std::size_t>> slots;  // index into the keys, or vacant
};

TableLayout lay_out_table(const std::vector<std::string>& keys);
