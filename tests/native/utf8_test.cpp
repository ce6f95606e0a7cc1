#include "server/utf8.h"

#include <gtest/gtest.h>

using server::utf8_lossy;

TEST(Utf8Lossy, KeepsValidTextAndReplacesEachInvalidSequence) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain", "plain"},
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xF0\x9F\x93\xB8", "\xF0\x9F\x93\xB8"},
      {"a\xFF" "b", "a" + r + "b"},
      {"\xC3(", r + "("},
      {"\xE2\x82", r},                // truncated three-byte sequence: one replacement
      {"\xE2\x82(", r + "("},
      {"\xC0\xAF", r + r},            // overlong encodings are never valid
      {"\xED\xA0\x80", r + r + r},    // surrogates are not characters
      {"\xF4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8_lossy(c.in), c.out) << c.in;
}
