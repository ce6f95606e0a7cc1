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
  EXPECT_EQ(url.value().path, "/");
}

TEST(Url, RejectsWhatIsNotAnAbsoluteUrl) {
  for (const char* text : {"", "/index.html", "http://", "http:///x", "http://host:99999/",
                           "http://host:12ab/", "http://ho st/", "1http://host/", "http:host"})
    EXPECT_FALSE(parse_url(text)) << text;
}
