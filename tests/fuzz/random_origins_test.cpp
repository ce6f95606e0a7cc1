// Without libFuzzer: random page addresses, built from the pieces that matter
// to the origin check, through the same checks.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "origin_invariants.h"

TEST(RandomOrigins, EveryAddressParsesStablyAndAsBrowsersSplitIt) {
  std::mt19937 random(20261216);
  const std::string pieces[] = {"http://", "https://", "blob:", "localhost", "127.0.0.1", "[::1]", ":9527", ":5173",
                                ":", "@", "/", "?", "#", "%", "%2f", "%41", ".", "\\", " ", "evil.com", "x"};
  std::uniform_int_distribution<int> length(0, 10), pick(0, int(std::size(pieces)) - 1), any_byte(0, 255),
      coin(0, 7);
  for (int round = 0; round < 200000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      text += coin(random) == 0 ? std::string(1, char(any_byte(random))) : pieces[pick(random)];
    }
    origin_invariants::check(text);
  }
  SUCCEED();
}
