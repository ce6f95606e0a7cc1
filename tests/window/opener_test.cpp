// The URL opener's rules over a launcher of the test's own: the address
// scope, what reaches the desktop, revealing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop_session.h"
#include "opener/opener_plugin.h"

namespace {

namespace fs = std::filesystem;
using shell::Json;

struct Desktop {
  std::vector<std::string> opened, opened_in_background, opened_with, shown;
  bool file_manager = true;
  std::optional<std::string> open_error;
};

class RecordingLauncher : public opener::Launcher {
 public:
  explicit RecordingLauncher(Desktop& desktop) : desktop_(desktop) {}
  std::optional<std::string> open(const std::string& url) override {
    desktop_.opened.push_back(url);
    return desktop_.open_error;
  }
  void open_in_background(const std::string& url) override { desktop_.opened_in_background.push_back(url); }
  std::optional<std::string> open_with(const std::string& url, const std::string& app) override {
    desktop_.opened_with.push_back(app + " " + url);
    return std::nullopt;
  }
  bool show_items(const std::vector<std::string>& file_uris) override {
    if (!desktop_.file_manager) return false;
    desktop_.shown.insert(desktop_.shown.end(), file_uris.begin(), file_uris.end());
    return true;
  }

 private:
  Desktop& desktop_;
};

class Opener : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* url : {"mailto:*", "tel:*", "http://*", "https://*"}) {
      authority_.allow_in_scope("opener:open_url", {{"url", url}});
    }
    ASSERT_FALSE(plugin_.initialize({info_, authority_}));
    commands_ = plugin_.commands();
  }

  shell::Outcome run(const std::string& name, Json args) {
    return commands_.at(name).handler(shell::Call{args, nullptr});
  }

  Desktop desktop_;
  shell::AppInfo info_{"Brambleworth", "1.0.0", "app.opener.test"};
  shell::Authority authority_;
  opener::OpenerPlugin plugin_{std::make_unique<RecordingLauncher>(desktop_)};
  shell::CommandTable commands_;
};

TEST_F(Opener, HandsAddressesInItsScopeToTheDefaultHandlerAndRefusesTheRest) {
  for (const char* url : {"https://example.com/docs/page?x=1&y=two", "http://example.org/", "mailto:someone@example.com",
                          "tel:+44 20 7946 0000"}) {
    EXPECT_TRUE(run("open_url", {{"url", url}}).succeeded()) << url;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", " https://example.com", "ftp://example.com/",
                          "HTTPS://EXAMPLE.COM/"}) {
    EXPECT_EQ(run("open_url", {{"url", url}}).error(), std::string("Not allowed to open url ") + url);
  }
  EXPECT_EQ(desktop_.opened, (std::vector<std::string>{"https://example.com/docs/page?x=1&y=two",
                                                       "http://example.org/", "mailto:someone@example.com",
                                                       "tel:+44 20 7946 0000"}));
}

TEST_F(Opener, ReportsTheHandlersFailureAndBadArguments) {
  desktop_.open_error = "no handler for scheme";
  EXPECT_EQ(run("open_url", {{"url", "https://example.com/"}}).error(), "no handler for scheme");
  EXPECT_EQ(run("open_url", Json::object()).error(),
            "invalid args `url` for command `opener:open_url`: command opener:open_url missing required key url");
  EXPECT_EQ(run("open_url", {{"url", "https://example.com/"}, {"with", 3}}).error(),
            "invalid args `with` for command `opener:open_url`: invalid type: integer `3`, expected a string");
}

TEST_F(Opener, AnOutsideAddressOfTheWindowGoesToTheSystemOnlyWithinTheScope) {
  EXPECT_TRUE(plugin_.open_external("https://example.net/from-link"));
  for (const char* url : {"file:///etc/passwd", "about:blank", "javascript:alert(1)", "http://evil.com\\@x/"}) {
    EXPECT_FALSE(plugin_.open_external(url)) << url;
  }
  EXPECT_EQ(desktop_.opened_in_background, std::vector<std::string>{"https://example.net/from-link"});
  EXPECT_TRUE(desktop_.opened.empty());
}

}  // namespace
