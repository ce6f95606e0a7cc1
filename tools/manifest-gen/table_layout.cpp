/*
 * Builds a perfect-hash layout for the given keys. lay_out_table sizes the bucket and slot arrays,
 * then tries seeds 1 to 1000 through try_seed until one works. try_seed hashes each key once,
 * groups the keys into buckets, and places the largest buckets first. For each bucket it looks for
 * a pilot that sends all of the bucket's keys to vacant, distinct slots. One layout is reused
 * across attempts and reset at the start of each.
 */
#include "table_layout.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <stdexcept>

#include "manifest/key_hash.h"

namespace kh = manifest::key_hash;

namespace {

// Places every bucket, largest first, with the first pilot whose slots are all
// free; false when some bucket finds none and another seed has to be tried.
bool try_seed(const std::vector<std::string>& keys, std::uint64_t seed, TableLayout& layout) {
  const std::size_t bucket_count = layout.pilots.size();
  const std::size_t slot_count = layout.slots.size();
  std::vector<std::uint64_t> hashes(keys.size());
  std::vector<std::vector<std::size_t>> buckets(bucket_count);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    hashes[i] = kh::hash(keys[i], seed);
    buckets[kh::bucket(hashes[i], bucket_count)].push_back(i);
  }
  std::vector<std::size_t> order(bucket_count);
  std::iota(order.begin(), order.end(), 0);
  // A stable sort keeps ties in bucket-index order, so a given key list and seed always yield the
  // same layout.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

  // Cleared because a failed seed leaves partial placements behind.
  std::fill(layout.slots.begin(), layout.slots.end(), std::nullopt);
  std::fill(layout.pilots.begin(), layout.pilots.end(), 0);
  std::vector<std::size_t> taken;
  for (std::size_t b : order) {
    // The buckets are ordered by descending size, so the first empty one means all the rest are
    // empty too; their pilots stay 0.
    if (buckets[b].empty()) break;
    bool placed = false;
    // The counter is 32-bit so that the loop can end after pilot 65535 instead of wrapping around
    // to 0.
    for (std::uint32_t pilot = 0; pilot <= std::numeric_limits<std::uint16_t>::max() && !placed; ++pilot) {
      taken.clear();
      for (std::size_t key : buckets[b]) {
        auto s = kh::slot(hashes[key], static_cast<std::uint16_t>(pilot), slot_count);
        // Slots already taken within this bucket are checked as well, since keys of one bucket
        // must not collide with each other.
        if (layout.slots[s] || std::find(taken.begin(), taken.end(), s) != taken.end()) break;
        taken.push_back(s);
      }
      // An early break leaves taken short, which sends the search on to the next pilot.
      if (taken.size() != buckets[b].size()) continue;
      for (std::size_t k = 0; k < taken.size(); ++k) layout.slots[taken[k]] = buckets[b][k];
      layout.pilots[b] = static_cast<std::uint16_t>(pilot);
      placed = true;
    }
    if (!placed) return false;
  }
  layout.seed = seed;
  return true;
}

}  // namespace

TableLayout lay_out_table(const std::vector<std::string>& keys) {
  TableLayout layout;
  const std::size_t n = keys.size();
  // For 10 keys this gives 3 buckets and 11 slots; with 0 keys, max keeps each table at size 1.
  layout.pilots.resize(std::max<std::size_t>(1, (n + 3) / 4));
  layout.slots.resize(std::max<std::size_t>(1, n + n / 8));
  for (std::uint64_t seed = 1; seed <= 1000; ++seed)
    if (try_seed(keys, seed, layout)) return layout;
  throw std::runtime_error("no perfect hash found for the embedded files");
}
