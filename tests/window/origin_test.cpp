#include <gtest/gtest.h>

#include "shell/origin.h"

namespace {

// A page address the pattern admits; one that does not parse admits nothing.
bool admits(const shell::OriginPattern& pattern, const char* page) {
  const auto parsed = manifest::parse_url(page);
  return parsed && pattern.admits(parsed.value());
}

struct OriginCase {
  const char* pattern;
  const char* page;
  bool admitted;
};

class OriginMatching : public testing::TestWithParam<OriginCase> {};

TEST_P(OriginMatching, ComparesSchemeHostAndPortExactly) {
  const auto& c = GetParam();
  const auto pattern = manifest::parse_url(c.pattern);
  ASSERT_TRUE(pattern) << c.pattern;
  EXPECT_EQ(admits(shell::OriginPattern(pattern.value()), c.page), c.admitted) << c.pattern << " vs " << c.page;
}

INSTANTIATE_TEST_SUITE_P(
    NearMisses, OriginMatching,
    testing::Values(
        OriginCase{"http://localhost:9527", "http://localhost:9527/", true},
        OriginCase{"http://localhost:9527", "http://localhost:9527", true},
        OriginCase{"http://localhost:9527", "http://localhost:9527/spaces/abc?x=1#top", true},
        OriginCase{"http://localhost:9527", "http://LOCALHOST:9527/", true},
        OriginCase{"http://127.0.0.1:9527", "http://127.0.0.1:9527/index.html", true},
        OriginCase{"http://localhost:5173", "http://localhost:5173/src/main.tsx", true},
        OriginCase{"http://localhost:9527", "http://localhost:95270/", false},
        OriginCase{"http://localhost:9527", "http://localhost:952/", false},
        OriginCase{"http://localhost:9527", "http://localhost.evil.com:9527/", false},
        OriginCase{"http://localhost:9527", "http://evil.localhost:9527/", false},
        OriginCase{"http://localhost:9527", "http://localhost:9527@evil.com/", false},
        OriginCase{"http://localhost:9527", "http://evil.com\\@localhost:9527/", false},
        OriginCase{"http://localhost:9527", "http://evil.com@localhost:9527/", true},
        OriginCase{"http://localhost:9527", "http://localhost%2f.evil.com:9527/", false},
        OriginCase{"http://localhost:9527", "http://local host:9527/", false},
        OriginCase{"http://localhost:9527", "http://localhost.:9527/", false},
        OriginCase{"http://localhost:9527", "http://localhost:09527/", true},
        OriginCase{"http://localhost:9527", "http://localhost:9527/x#%", false},
        OriginCase{"http://localhost:9527", "http://localhost:9527/x?x=%zz", false},
        OriginCase{"http://localhost:9527", "http://localhost;9527/", false},
        OriginCase{"http://localhost:9527", "http://localhost:9527/x?x=%00", true},
        OriginCase{"http://localhost:9527", "blob:http://localhost:9527/5e1c", false},
        OriginCase{"http://localhost:9527", "http://[::1]:9527/", false},
        OriginCase{"http://127.0.0.1:9527", "http://127.0.0.1:9527@evil/", false},
        OriginCase{"http://127.0.0.1:9527", "http://127.0.0.1.evil.com:9527/", false},
        OriginCase{"http://localhost:9527", "https://localhost:9527/", false},
        OriginCase{"http://localhost:9527", "ws://localhost:9527/", false},
        OriginCase{"http://localhost:9527", "http://localhost/", false},
        OriginCase{"http://localhost:9527", "http://127.0.0.1:9527/", false},
        OriginCase{"http://localhost:9527", "file:///localhost:9527/", false},
        OriginCase{"http://localhost:9527", "about:blank", false},
        OriginCase{"http://localhost:9527", "not a url", false},
        OriginCase{"http://localhost:9527", "", false},
        OriginCase{"https://example.com", "https://example.com:443/a", true},
        OriginCase{"http://example.com", "http://example.com:80/", true},
        OriginCase{"http://example.com/app/*", "http://example.com/app/page", true},
        OriginCase{"http://example.com/app/*", "http://example.com/other", false}));

struct GlobCase {
  const char* pattern;
  const char* text;
  bool matches;
};

class GlobMatching : public testing::TestWithParam<GlobCase> {};

TEST_P(GlobMatching, StarMatchesAnyRunIncludingSlashes) {
  const auto& c = GetParam();
  EXPECT_EQ(shell::glob_match(c.pattern, c.text), c.matches) << c.pattern << " vs " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    WindowLabelsAndAddresses, GlobMatching,
    testing::Values(GlobCase{"main", "main", true}, GlobCase{"main", "main2", false},
                    GlobCase{"main", "mai", false}, GlobCase{"main", "", false},
                    GlobCase{"main*", "main-2", true}, GlobCase{"*", "", true},
                    GlobCase{"https://*", "https://example.com/a/b?q=1&r=2#f", true},
                    GlobCase{"https://*", "https://", true},
                    GlobCase{"https://*", "http://example.com", false},
                    GlobCase{"http://*", "https://example.com", false},
                    GlobCase{"mailto:*", "mailto:someone@example.com?subject=Hi", true},
                    GlobCase{"tel:*", "tel:+44 20 7946 0000", true},
                    GlobCase{"https://*", "file:///etc/passwd", false},
                    GlobCase{"http://*", " http://example.com", false},
                    GlobCase{"a*b*c", "aXXbYYc", true}, GlobCase{"a*b*c", "aXXbYY", false}));

}  // namespace
