/*
 * parse_semantic_version returns a success-or-error value holding major, minor, patch, pre_release
 * and build.
 */
#include "manifest/semver.h"

#include <gtest/gtest.h>

using manifest::parse_semantic_version;

TEST(SemanticVersion, ParsesTheProductVersion) {
  auto v = parse_semantic_version("1.0.0");
  ASSERT_TRUE(v) << v.error();
  EXPECT_EQ(v.value().major, 1u);
  EXPECT_EQ(v.value().minor, 0u);
  EXPECT_EQ(v.value().patch, 0u);
  EXPECT_TRUE(v.value().pre_release.empty());
}

TEST(SemanticVersion, KeepsPreReleaseAndBuild) {
  auto v = parse_semantic_version("2.10.3-beta.1+build.7");
  ASSERT_TRUE(v) << v.error();
  EXPECT_EQ(v.value().minor, 10u);
  EXPECT_EQ(v.value().pre_release, "beta.1");
  EXPECT_EQ(v.value().build, "build.7");
}

TEST(SemanticVersion, RejectsTextsThatAreNotVersions) {
  // Refused: missing or extra parts, leading zeros, a v prefix, empty or zero-padded identifiers,
  // and a major of 2^64, one past the unsigned 64-bit range.
  for (const char* text : {"", "1.0", "1.0.0.0", "01.0.0", "1.0.x", "v1.0.0", "1.0.0-", "1.0.0-01", "1.0.0+",
                           "1..0", "1.0.0-beta..1", "18446744073709551616.0.0"})
    EXPECT_FALSE(parse_semantic_version(text)) << text;
}
