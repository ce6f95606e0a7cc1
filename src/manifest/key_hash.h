#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The hash the build-time generator lays the embedded-file table out with and
// the lookup uses at run time; both sides must agree bit for bit.
namespace manifest::key_hash {

constexpr std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// FNV-1a over the key, started from the table's seed, then finalised.
constexpr std::uint64_t hash(std::string_view key, std::uint64_t seed) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ mix(seed);
  for (unsigned char c : key) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return mix(h);
}

constexpr std::size_t bucket(std::uint64_t h, std::size_t bucket_count) {
  return static_cast<std::size_t>((h >> 32) % bucket_count);
}

// Each bucket carries a pilot that moves its keys to free slots.
constexpr std::size_t slot(std::uint64_t h, std::uint16_t pilot, std::size_t slot_count) {
  return static_cast<std::size_t>((h ^ mix(pilot + 1ULL)) % slot_count);
}

}  // namespace manifest::key_hash
