#include "shell/navigation.h"

#include <gtest/gtest.h>

namespace {

using shell::Destination;

// One address and the destination it must map to.
struct NavigationCase {
  const char* address;
  Destination destination;
};

class TopFrameAddress : public testing::TestWithParam<NavigationCase> {};

TEST_P(TopFrameAddress, StaysOnlyOnTheHomeOriginAndGoesToTheBrowserOnlyAsHttp) {
  // Parsed anew in each test; the home text must parse, or value() fails.
  const auto home = manifest::parse_url("http://localhost:9527/").value();
  EXPECT_EQ(shell::destination_of(GetParam().address, home), GetParam().destination) << GetParam().address;
}

// home covers: the home origin in any host case, with any path or query, and a blob carrying that
// origin. outside_web covers: another host, port or scheme that parses as http or https. elsewhere
// covers: text that fails to parse (bad escapes, or a port followed by more host text), other
// schemes, empty text, and a blob of another origin or of null.
INSTANTIATE_TEST_SUITE_P(
    NearMisses, TopFrameAddress,
    testing::Values(NavigationCase{"http://localhost:9527/", Destination::home},
                    NavigationCase{"http://localhost:9527/spaces/abc?x=1#top", Destination::home},
                    NavigationCase{"http://LOCALHOST:9527/", Destination::home},
                    NavigationCase{"blob:http://localhost:9527/5e1c-77", Destination::home},
                    NavigationCase{"http://localhost:9527/x?x=%00", Destination::home},
                    NavigationCase{"http://127.0.0.1:9527/", Destination::outside_web},
                    NavigationCase{"http://localhost:5173/", Destination::outside_web},
                    NavigationCase{"http://localhost/", Destination::outside_web},
                    NavigationCase{"https://localhost:9527/", Destination::outside_web},
                    NavigationCase{"http://localhost:9527.evil.com/", Destination::elsewhere},
                    NavigationCase{"http://localhost.evil.com:9527/", Destination::outside_web},
                    NavigationCase{"https://example.com/a?b=c", Destination::outside_web},
                    NavigationCase{"http://127.0.0.1:9531/x?x=%00", Destination::outside_web},
                    NavigationCase{"http://127.0.0.1:9531/x#%", Destination::elsewhere},
                    NavigationCase{"http://127.0.0.1:9531/x?x=%zz", Destination::elsewhere},
                    NavigationCase{"http://localhost:9527/x#%", Destination::elsewhere},
                    NavigationCase{"blob:http://127.0.0.1:9531/5e1c", Destination::elsewhere},
                    NavigationCase{"blob:null/5e1c", Destination::elsewhere},
                    NavigationCase{"brambleworth://x/", Destination::elsewhere},
                    NavigationCase{"about:blank", Destination::elsewhere},
                    NavigationCase{"data:text/html,hi", Destination::elsewhere},
                    NavigationCase{"mailto:someone@example.com", Destination::elsewhere},
                    NavigationCase{"file:///etc/passwd", Destination::elsewhere},
                    NavigationCase{"javascript:alert(1)", Destination::elsewhere},
                    NavigationCase{"", Destination::elsewhere}));

}  // namespace
