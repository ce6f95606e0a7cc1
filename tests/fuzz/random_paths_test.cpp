// Without libFuzzer: random request targets, weighted towards the bytes that
// matter to the path rules, through the same checks.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "path_invariants.h"

TEST(RandomPaths, EveryTargetResolvesInsideTheTable) {
  std::mt19937 random(20261215);
  const std::string interesting = "/%.?#:@ abcdefABCDEF0123456789\xC3\xA9\xFF\x00";
  std::uniform_int_distribution<int> length(0, 64), any_byte(0, 255), pick(0, int(interesting.size()) - 1), coin(0, 3);
  for (int round = 0; round < 200000; ++round) {
    std::string target;
    for (int n = length(random); n > 0; --n)
      target += coin(random) == 0 ? char(any_byte(random)) : interesting[pick(random)];
    check_path_invariants(target);
  }
  SUCCEED();
}
