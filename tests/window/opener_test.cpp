// The URL opener's rules over a launcher of the test's own: the address
// scope, what reaches the desktop, revealing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "capture/capture_folder.h"
#include "desktop_session.h"
#include "opener/opener_plugin.h"

namespace {

namespace fs = std::filesystem;
using shell::Json;

// Records each request to the desktop, in call order. file_manager and open_error choose how the
// launcher answers.
struct Desktop {
  std::vector<std::string> opened, opened_in_background, opened_with, shown;
  bool file_manager = true;
  std::optional<std::string> open_error;
};

// Launcher that writes every request into the Desktop it was given and fails only as that Desktop
// says.
class RecordingLauncher : public opener::Launcher {
 public:
  explicit RecordingLauncher(Desktop& desktop) : desktop_(desktop) {}
  base::Result<> open(const std::string& url) override {
    // The url is recorded before any failure, so a failed open still shows it was tried.
    desktop_.opened.push_back(url);
    if (desktop_.open_error) return base::fail(*desktop_.open_error);
    return {};
  }
  void open_in_background(const std::string& url) override { desktop_.opened_in_background.push_back(url); }
  base::Result<> open_with(const std::string& url, const std::string& app) override {
    // Recorded as the app, a space, then the url.
    desktop_.opened_with.push_back(app + " " + url);
    return {};
  }
  bool show_items(const std::vector<std::string>& file_uris) override {
    // Without a file manager nothing is recorded. The false return makes the plugin open the
    // folder through open instead, as the Reveal test checks.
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
    // Grants open_url only these scheme patterns; every test starts from this scope.
    for (const char* url : {"mailto:*", "tel:*", "http://*", "https://*"}) {
      authority_.allow_in_scope("opener:open_url", {{"url", url}});
    }
    // initialize reads the scope from authority_, so a later grant needs initialize and commands
    // again.
    ASSERT_TRUE(plugin_.initialize({info_, authority_}));
    commands_ = plugin_.commands();
  }

  shell::Answer run(const std::string& name, Json args) {
    // Runs the named command with no window; at() throws for a name the plugin does not list.
    return commands_.at(name).handler(shell::Call{args, nullptr});
  }

  // desktop_ is declared before plugin_, so it exists when the plugin's launcher takes a reference
  // to it.
  Desktop desktop_;
  shell::AppInfo info_{"Brambleworth", "1.0.0", "app.opener.test"};
  shell::Authority authority_;
  opener::OpenerPlugin plugin_{std::make_unique<RecordingLauncher>(desktop_)};
  shell::CommandTable commands_;
};

TEST_F(Opener, HandsAddressesInItsScopeToTheDefaultHandlerAndRefusesTheRest) {
  for (const char* url : {"https://example.com/docs/page?x=1&y=two", "http://example.org/", "mailto:someone@example.com",
                          "tel:+44 20 7946 0000"}) {
    EXPECT_TRUE(run("open_url", {{"url", url}}).ok()) << url;
  }
  // The scope compares the text as given. A leading space, an unlisted scheme or an upper-case
  // scheme is refused with the same message, and only the allowed addresses reach the launcher.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", " https://example.com", "ftp://example.com/",
                          "HTTPS://EXAMPLE.COM/"}) {
    EXPECT_EQ(run("open_url", {{"url", url}}).error(), std::string("Not allowed to open url ") + url);
  }
  EXPECT_EQ(desktop_.opened, (std::vector<std::string>{"https://example.com/docs/page?x=1&y=two",
                                                       "http://example.org/", "mailto:someone@example.com",
                                                       "tel:+44 20 7946 0000"}));
}

TEST_F(Opener, ReportsTheHandlersFailureAndBadArguments) {
  // The launcher's error text passes through unchanged.
  desktop_.open_error = "no handler for scheme";
  EXPECT_EQ(run("open_url", {{"url", "https://example.com/"}}).error(), "no handler for scheme");
  // Argument errors name the key, the full command name and the reason.
  EXPECT_EQ(run("open_url", Json::object()).error(),
            "invalid args `url` for command `opener:open_url`: command opener:open_url missing required key url");
  EXPECT_EQ(run("open_url", {{"url", "https://example.com/"}, {"with", 3}}).error(),
            "invalid args `with` for command `opener:open_url`: invalid type: integer `3`, expected a string");
}

TEST_F(Opener, OpensWithAnApplicationOnlyWhenThePermissionTablesListIt) {
  // Without any grant for "with", no application is accepted and nothing is opened by either
  // route.
  EXPECT_EQ(run("open_url", {{"url", "https://example.com/"}, {"with", "/usr/bin/xterm"}}).error(),
            "Not allowed to open url https://example.com/ with /usr/bin/xterm");
  EXPECT_TRUE(desktop_.opened_with.empty());
  EXPECT_TRUE(desktop_.opened.empty());

  // Grants exactly browser.desktop and rebuilds the commands. "browser" alone does not match, and
  // a url outside the scope is refused before the application is looked at.
  authority_.allow_in_scope("opener:open_url", {{"with", "browser.desktop"}});
  ASSERT_TRUE(plugin_.initialize({info_, authority_}));
  commands_ = plugin_.commands();
  EXPECT_TRUE(run("open_url", {{"url", "https://example.com/"}, {"with", "browser.desktop"}}).ok());
  EXPECT_EQ(run("open_url", {{"url", "https://example.com/"}, {"with", "browser"}}).error(),
            "Not allowed to open url https://example.com/ with browser");
  EXPECT_EQ(run("open_url", {{"url", "file:///etc/passwd"}, {"with", "browser.desktop"}}).error(),
            "Not allowed to open url file:///etc/passwd");
  EXPECT_EQ(desktop_.opened_with, std::vector<std::string>{"browser.desktop https://example.com/"});
}

class Reveal : public Opener {
 protected:
  void SetUp() override {
    Opener::SetUp();
    // The capture folder follows the app identifier. settings.json goes in its parent, a real file
    // just outside the folder.
    folder_ = capture::capture_folder(info_.identifier);
    fs::create_directories(folder_);
    std::ofstream(folder_ / "window-7.png") << "png";
    std::ofstream(folder_.parent_path() / "settings.json") << "{}";
  }
  // Removing the parent takes both the folder and settings.json.
  void TearDown() override { fs::remove_all(folder_.parent_path()); }

  std::string uri(const fs::path& path) { return "file://" + path.string(); }

  fs::path folder_;
};

TEST_F(Reveal, ShowsFilesOfTheCaptureFolderOrElseOpensTheFolder) {
  // Both the path key and the paths list work. The path through sub/.. is shown as the normalised
  // URI even though sub does not exist.
  EXPECT_TRUE(run("reveal_item_in_dir", {{"path", (folder_ / "window-7.png").string()}}).ok());
  EXPECT_TRUE(run("reveal_item_in_dir", {{"paths", {(folder_ / "sub" / ".." / "window-7.png").string()}}}).ok());
  EXPECT_EQ(desktop_.shown, (std::vector<std::string>{uri(folder_ / "window-7.png"), uri(folder_ / "window-7.png")}));

  // Without a file manager, the folder itself goes to open.
  desktop_.file_manager = false;
  EXPECT_TRUE(run("reveal_item_in_dir", {{"path", (folder_ / "window-7.png").string()}}).ok());
  EXPECT_EQ(desktop_.opened, std::vector<std::string>{uri(folder_)});
}

// Whether or not a file exists outside the folder, the answer is the same,
// and nothing reaches the desktop.
TEST_F(Reveal, RefusesEveryPathOutsideTheCaptureFolderAlike) {
  // A link inside the folder pointing outside must be refused like its target.
  fs::create_symlink("/etc/passwd", folder_ / "link.png");
  // Existing and missing outside files, the parent reached by name or by '..', a sibling whose
  // name extends the folder's, the folder itself and an empty path all get one message.
  for (const fs::path& path :
       {fs::path("/etc/passwd"), fs::path("/etc/no-such-file"), folder_.parent_path() / "settings.json",
        folder_ / ".." / "settings.json", folder_ / ".." / "missing.json", fs::path(folder_.string() + "-x/a.png"),
        folder_, fs::path("")}) {
    EXPECT_EQ(run("reveal_item_in_dir", {{"path", path.string()}}).error(),
              "failed to reveal " + path.string() +
                  ": the path lies outside the capture folder, the only folder the opener reveals")
        << path;
  }
  EXPECT_EQ(run("reveal_item_in_dir", {{"path", (folder_ / "link.png").string()}}).error(),
            "failed to reveal " + (folder_ / "link.png").string() +
                ": the path lies outside the capture folder, the only folder the opener reveals");
  // Only a missing file inside the folder gets the system's error text.
  EXPECT_EQ(run("reveal_item_in_dir", {{"path", (folder_ / "window-8.png").string()}}).error(),
            "failed to reveal " + (folder_ / "window-8.png").string() + ": No such file or directory");
  EXPECT_TRUE(desktop_.shown.empty());
  EXPECT_TRUE(desktop_.opened.empty());
}

TEST_F(Opener, AnOutsideAddressOfTheWindowGoesToTheSystemOnlyWithinTheScope) {
  // open_external goes through open_in_background, never open, and only for addresses in the url
  // scope.
  EXPECT_TRUE(plugin_.open_external("https://example.net/from-link"));
  for (const char* url : {"file:///etc/passwd", "about:blank", "javascript:alert(1)", "http://evil.com\\@x/"}) {
    EXPECT_FALSE(plugin_.open_external(url)) << url;
  }
  EXPECT_EQ(desktop_.opened_in_background, std::vector<std::string>{"https://example.net/from-link"});
  EXPECT_TRUE(desktop_.opened.empty());
}

}  // namespace
