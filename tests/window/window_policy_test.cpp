/*
 * Tests the shell's window policy as plain functions against one fixed home address. It checks
 * which download addresses count as the application's own and how a top-frame navigation or a
 * new-window request is handled, given its destination and whether a user gesture came with it. It
 * also checks how NavigationGestures pairs a later response with the navigation that led to it,
 * and how an address is cut down before it is reported. The parameterised suites list one case per
 * value, and each failure prints its address.
 */
#include "shell/window_policy.h"

#include <gtest/gtest.h>

namespace {

using shell::Handling;

// The home origin is http, host localhost, port 9527; most cases below differ from it in just one
// of these parts.
const manifest::Url home = manifest::parse_url("http://localhost:9527/").value();

struct DownloadCase {
  const char* address;
  bool own;
};

class DownloadAddress : public testing::TestWithParam<DownloadCase> {};

// A blob address is judged by the origin inside it. The host compares without regard to case, so
// LOCALHOST still matches.
TEST_P(DownloadAddress, IsTheApplicationsOnlyOnItsHomeOrigin) {
  EXPECT_EQ(shell::is_own_download(GetParam().address, home), GetParam().own) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    NearMisses, DownloadAddress,
    testing::Values(DownloadCase{"blob:http://localhost:9527/5e1c-77", true},
                    DownloadCase{"http://localhost:9527/assets/map.png", true},
                    DownloadCase{"http://LOCALHOST:9527/x", true},
                    DownloadCase{"blob:http://127.0.0.1:9531/5e1c", false},
                    DownloadCase{"blob:http://127.0.0.1:9527/5e1c", false},
                    DownloadCase{"blob:http://localhost:9528/5e1c", false},
                    DownloadCase{"blob:https://localhost:9527/5e1c", false},
                    DownloadCase{"blob:null/5e1c", false},
                    DownloadCase{"http://127.0.0.1:9531/Invoice-2026.pdf.desktop", false},
                    DownloadCase{"http://localhost:9527.evil.com/x", false},
                    DownloadCase{"data:text/plain,hello", false},
                    DownloadCase{"data:application/pdf;base64,JVBERi0=", false},
                    DownloadCase{"file:///etc/passwd", false},
                    DownloadCase{"about:blank", false},
                    DownloadCase{"", false}));

struct TopFrameCase {
  const char* address;
  bool user_gesture;
  Handling handling;
};

class TopFrameNavigation : public testing::TestWithParam<TopFrameCase> {};

TEST_P(TopFrameNavigation, ReachesTheSystemOnlyOnAGesture) {
  const auto& c = GetParam();
  EXPECT_EQ(shell::top_frame_handling(c.address, home, c.user_gesture), c.handling)
      << c.address << (c.user_gesture ? " with" : " without") << " a gesture";
}

INSTANTIATE_TEST_SUITE_P(
    EachDestination, TopFrameNavigation,
    testing::Values(TopFrameCase{"http://localhost:9527/spaces", false, Handling::show},
                    TopFrameCase{"http://localhost:9527/spaces", true, Handling::show},
                    TopFrameCase{"https://checkout.example.com/cs_1", true, Handling::to_system},
                    TopFrameCase{"https://checkout.example.com/cs_1", false, Handling::dropped},
                    TopFrameCase{"http://127.0.0.1:9527/", false, Handling::dropped},
                    TopFrameCase{"http://127.0.0.1:9531/intruder.html", true, Handling::to_system},
                    TopFrameCase{"brambleworth://x/", true, Handling::ignored},
                    TopFrameCase{"data:text/html,hi", true, Handling::ignored},
                    TopFrameCase{"blob:http://127.0.0.1:9531/5e1c", true, Handling::ignored},
                    TopFrameCase{"about:blank", false, Handling::ignored}));

TEST(NewWindow, ReachesTheSystemOnlyOnAGesture) {
  // Only the gesture decides here; the destination plays no part.
  EXPECT_EQ(shell::new_window_handling(true), Handling::to_system);
  EXPECT_EQ(shell::new_window_handling(false), Handling::dropped);
}

// take returns the gesture of the newest record for that address and removes it. Traced: the
// records are a(true), b(false), a(false). The first take(a) consumes a(false), the second
// consumes a(true), and the third finds none. b's record had no gesture.
TEST(NavigationGestures, AResponseTakesTheLatestNavigationToItsAddressOnce) {
  shell::NavigationGestures gestures;
  gestures.navigated("https://a.example/", true);
  gestures.navigated("https://b.example/", false);
  gestures.navigated("https://a.example/", false);
  EXPECT_FALSE(gestures.take("https://a.example/"));  // the latest one had none
  EXPECT_TRUE(gestures.take("https://a.example/"));
  EXPECT_FALSE(gestures.take("https://a.example/"));  // one gesture, one page
  EXPECT_FALSE(gestures.take("https://b.example/"));
  EXPECT_FALSE(gestures.take("https://never.example/"));
}

TEST(NavigationGestures, RecordsThatNoResponseTookAgeOut) {
  // With room for three records, the three frame navigations push out the clicked one, so its
  // gesture is lost.
  shell::NavigationGestures gestures(3);
  gestures.navigated("https://clicked.example/", true);
  for (const char* frame : {"https://f1.example/", "https://f2.example/", "https://f3.example/"})
    gestures.navigated(frame, false);
  EXPECT_FALSE(gestures.take("https://clicked.example/"));
}

TEST(ReportedAddress, NamesTheOriginOrTheSchemeOnly) {
  // Path and query are dropped, so the token never reaches the report. A blob reports its inner
  // origin, data reports only its scheme, and an unparsable address gets a fixed text.
  EXPECT_EQ(shell::reported_address("https://pay.example.com/cs_1?token=secret"), "https://pay.example.com");
  EXPECT_EQ(shell::reported_address("blob:http://127.0.0.1:9531/5e1c"), "http://127.0.0.1:9531");
  EXPECT_EQ(shell::reported_address("data:text/plain,Invoice"), "a data: address");
  EXPECT_EQ(shell::reported_address("not an address"), "an address that does not parse");
}

}  // namespace
