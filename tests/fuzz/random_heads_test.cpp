// Without libFuzzer: random request heads, built from the pieces that
// matter to the head rules, through the same checks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "head_invariants.h"

TEST(RandomHeads, EveryReadingKeepsItsInvariants) {
  std::mt19937 random(20261217);
  const std::vector<std::string> pieces = {
      "GET", "POST", " ", "/", "/a?b", "HTTP/1.1", "HTTP/1.0", "HTTP/2.0", "\r\n", "\n", "\r", ":", ": ",
      "Content-Length", "Transfer-Encoding", "Connection", "close", "keep-alive", "Expect", "100-continue",
      "12", "99999999999999999999999", ",", "\t", std::string(1, '\0'), "\xC3\xA9", "\xFF"};
  std::uniform_int_distribution<int> length(0, 40), pick(0, int(pieces.size()) - 1);
  for (int round = 0; round < 100000; ++round) {
    std::string bytes;
    for (int n = length(random); n > 0; --n) bytes += pieces[pick(random)];
    check_head_invariants(bytes);
  }
  SUCCEED();
}
