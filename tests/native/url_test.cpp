/*
 * Checks manifest::parse_url on absolute URLs, as follows. Scheme and host are lower-cased, and
 * the path and ports get defaults. Text that is not an absolute URL, or that a browser would read
 * differently, is refused. IPv6 hosts are written in brackets. The tests also cover same_origin
 * and origin_url for blob addresses. Each case parses a text and checks the fields or the text
 * that to_string writes back.
 */
#include "manifest/url.h"

#include <gtest/gtest.h>

using manifest::parse_url;

TEST(Url, ParsesTheDevelopmentAddress) {
  auto url = parse_url("http://localhost:5173/");
  ASSERT_TRUE(url) << url.error();
  EXPECT_EQ(url.value().scheme, "http");
  EXPECT_EQ(url.value().host, "localhost");
  EXPECT_EQ(url.value().port, 5173);
  EXPECT_EQ(url.value().path, "/");
  EXPECT_EQ(url.value().to_string(), "http://localhost:5173/");
}

TEST(Url, SplitsQueryAndFragmentAndLowersSchemeAndHost) {
  auto url = parse_url("HTTPS://Example.COM/a/b?x=1#top");
  ASSERT_TRUE(url) << url.error();
  EXPECT_EQ(url.value().scheme, "https");
  EXPECT_EQ(url.value().host, "example.com");
  // Without a port in the text, port stays empty while effective_port gives the scheme's default.
  EXPECT_EQ(url.value().port, std::nullopt);
  EXPECT_EQ(url.value().effective_port(), 443);
  EXPECT_EQ(url.value().path, "/a/b");
  EXPECT_EQ(url.value().query, "x=1");
  EXPECT_EQ(url.value().fragment, "top");
}

TEST(Url, AnHttpUrlWithoutPathGetsSlash) {
  auto url = parse_url("http://127.0.0.1:9527");
  ASSERT_TRUE(url) << url.error();
  EXPECT_EQ(url.value().host, "127.0.0.1");
  // A missing path becomes "/" for an http URL.
  EXPECT_EQ(url.value().path, "/");
}

TEST(Url, RejectsWhatIsNotAnAbsoluteUrl) {
  // Each text fails for its own reason. The cases are: no scheme, an empty host, a port above
  // 65535, a port with letters, a space in the host, a scheme starting with a digit, and http
  // without "//".
  for (const char* text : {"", "/index.html", "http://", "http:///x", "http://host:99999/",
                           "http://host:12ab/", "http://ho st/", "1http://host/", "http:host"})
    EXPECT_FALSE(parse_url(text)) << text;
}

TEST(Url, KeepsPercentEncodingsAndReadsWhatTheWebViewWrites) {
  // to_string must return these texts byte for byte, percent escapes and unescaped characters
  // included.
  for (const char* text : {"http://127.0.0.1:9531/x?x=%00", "http://localhost:9527/a%20b|c?q=a|b^c{d}"}) {
    auto url = parse_url(text);
    ASSERT_TRUE(url) << text << ": " << url.error();
    EXPECT_EQ(url.value().to_string(), text);
  }
}

TEST(Url, RejectsTextABrowserWouldReadOtherwise) {
  // Refused: a bare or invalid percent escape, a semicolon where the port colon goes, a backslash
  // before '@', tab and newline, non-ASCII or percent-encoded host bytes, and malformed IPv6
  // brackets.
  for (const char* text : {"http://127.0.0.1:9531/x#%", "http://127.0.0.1:9531/x?x=%zz", "http://localhost;9527/",
                           "http://evil.com\\@localhost:9527/", "http://local\thost:9527/", "http://localhost:9527/\n",
                           "http://l\xC3\xB6" "calhost/", "http://localhost%2f.evil.com/", "http://localhost%00/",
                           "http://[::1/", "http://[::1]x/", "http://local%68ost:9527/", "h://%3a2"})
    EXPECT_FALSE(parse_url(text)) << text;
}

TEST(Url, WritesAnIpv6HostInBracketsAndTheDefaultPortsFollowTheScheme) {
  auto url = parse_url("http://[::1]:9527/");
  ASSERT_TRUE(url) << url.error();
  EXPECT_EQ(url.value().host, "::1");
  EXPECT_EQ(url.value().to_string(), "http://[::1]:9527/");
  EXPECT_EQ(parse_url("http://localhost/").value().effective_port(), 80);
  // A scheme with no known default port, such as mailto, gets none.
  EXPECT_EQ(parse_url("mailto:a@b.c").value().effective_port(), std::nullopt);
  // Origins are compared after lower-casing and with the default port filled in, so :443 equals no
  // port for https. Two names for loopback still stay different origins.
  EXPECT_TRUE(manifest::same_origin(parse_url("https://example.com:443/a").value(),
                                    parse_url("HTTPS://Example.com/b").value()));
  EXPECT_FALSE(manifest::same_origin(parse_url("http://localhost:9527/").value(),
                                     parse_url("http://127.0.0.1:9527/").value()));
}

TEST(Url, ABlobBelongsToTheOriginItCarries) {
  const auto origin = [](const char* text) {
    auto found = manifest::origin_url(parse_url(text).value());
    // "opaque" stands for origin_url finding no origin, as for a blob of null or of data.
    return found ? found->to_string() : std::string("opaque");
  };
  // A blob's origin URL is the address after "blob:", path included; a plain https URL comes back
  // as itself.
  EXPECT_EQ(origin("blob:http://localhost:9527/5e1c-77"), "http://localhost:9527/5e1c-77");
  EXPECT_EQ(origin("blob:null/5e1c"), "opaque");
  EXPECT_EQ(origin("blob:data:text/html,hi"), "opaque");
  EXPECT_EQ(origin("https://example.com/a"), "https://example.com/a");
}
