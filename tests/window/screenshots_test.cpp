// The screen-capture bridge's rules over screens of a test's own: which
// windows it lists, its texts, the capture files and the folder they live in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "capture/capture_folder.h"
#include "capture/screenshots_plugin.h"
#include "desktop_session.h"

namespace {

namespace fs = std::filesystem;
using shell::Json;

// State shared by both fakes through references. A test changes a field between commands, and the
// next connection or grab sees the new value.
struct Desk {
  std::vector<capture::WindowInfo> windows;
  std::vector<capture::MonitorInfo> monitors;
  std::optional<std::string> connect_error;
  std::optional<std::string> grab_error;
  std::uint8_t shade = 0;  // what the screens show changes with it
  // Counts every connect() call, including those that then fail.
  int connections = 0;
};

class DeskScreens : public capture::Screens {
 public:
  explicit DeskScreens(Desk& desk) : desk_(desk) {}
  std::vector<capture::WindowInfo> windows() override { return desk_.windows; }
  std::vector<capture::MonitorInfo> monitors() override { return desk_.monitors; }
  base::Result<capture::RgbaImage> grab_window(std::uint32_t id) override { return image(id); }
  base::Result<capture::RgbaImage> grab_monitor(const capture::MonitorInfo& monitor) override {
    return image(monitor.id);
  }

 private:
  // A 2 × 1 picture: the source's id in red, the desk's shade in green.
  base::Result<capture::RgbaImage> image(std::uint32_t id) {
    // A set grab_error fails window and monitor grabs alike with that exact text.
    if (desk_.grab_error) return base::fail(*desk_.grab_error);
    // Only the low 8 bits of the id are kept: window 8 gives red 8 and monitor 3 gives red 3, so
    // different sources write different pixels.
    const auto red = static_cast<std::uint8_t>(id);
    return capture::RgbaImage{2, 1, {red, desk_.shade, 0, 255, red, desk_.shade, 0, 255}};
  }
  Desk& desk_;
};

class DeskSource : public capture::ScreenSource {
 public:
  explicit DeskSource(Desk& desk) : desk_(desk) {}
  base::Result<std::unique_ptr<capture::Screens>> connect() override {
    // Counted before the error check, so a refused connection still counts.
    ++desk_.connections;
    if (desk_.connect_error) return base::fail(*desk_.connect_error);
    // Every connection builds a fresh DeskScreens over the same Desk.
    return std::unique_ptr<capture::Screens>(std::make_unique<DeskScreens>(desk_));
  }

 private:
  Desk& desk_;
};

// The capture folder lies in the data home.
const desktop::OwnDataHome data_home;

class Screenshots : public testing::Test {
 protected:
  void SetUp() override {
    // The last field marks a window minimised: 7 and 8 are listed, while 9 is hidden from the list
    // and refused for capture.
    desk_.windows = {{7, "Brambleworth", "brambleworth", false},
                     {8, "Notes", "editor", false},
                     {9, "Hidden", "editor", true}};
    // Only monitor 3 exists, so a request for monitor 4 is refused.
    desk_.monitors = {{3, "HDMI-1", 0, 0, 1920, 1080}};
    ASSERT_TRUE(plugin_.initialize({info_, authority_}));
    commands_ = plugin_.commands();
    // The folder follows from the identifier, so the tests and TearDown find the files where the
    // plugin writes them.
    folder_ = capture::capture_folder(info_.identifier);
  }
  // remove_all on a missing path removes nothing and reports no error, so tests that never create
  // the folder tear down fine.
  void TearDown() override { fs::remove_all(folder_); }

  shell::Answer run(const std::string& name, Json args = Json::object()) {
    // at() throws for an unknown command name instead of inserting one.
    return commands_.at(name).handler(shell::Call{args, nullptr});
  }

  Desk desk_;
  shell::AppInfo info_{"Brambleworth", "1.0.0", "app.capture.test"};
  shell::Authority authority_;
  // Members are built in declaration order, so desk_ exists before DeskSource binds its reference
  // to it.
  capture::ScreenshotsPlugin plugin_{std::make_unique<DeskSource>(desk_)};
  shell::CommandTable commands_;
  fs::path folder_;
};

TEST_F(Screenshots, ListsWindowsThatAreNotMinimisedNamedByTheirApplication) {
  const auto list = run("list_windows");
  ASSERT_TRUE(list.ok()) << list.error();
  // name is "appName - title"; window 9 is minimised and so absent.
  EXPECT_EQ(list.value(), Json::parse(R"([
    {"id": 7, "name": "brambleworth - Brambleworth", "title": "Brambleworth", "appName": "brambleworth"},
    {"id": 8, "name": "editor - Notes", "title": "Notes", "appName": "editor"}])"));
  // When appName equals the title, the name is just the title: "Files", not "Files - Files".
  desk_.windows = {{4, "Files", "Files", false}};
  EXPECT_EQ(run("list_windows").value()[0]["name"], "Files");
}

TEST_F(Screenshots, ListsMonitorsByIdAndName) {
  EXPECT_EQ(run("list_monitors").value(), Json::parse(R"([{"id": 3, "name": "HDMI-1"}])"));
}

TEST_F(Screenshots, CapturesAWindowToItsFileInTheCaptureFolderReplacingTheLastOne) {
  const auto first = run("capture_window", {{"id", 8}});
  ASSERT_TRUE(first.ok()) << first.error();
  EXPECT_EQ(first.value(), (folder_ / "window-8.png").string());
  const std::string before = desktop::read_file(folder_ / "window-8.png");
  // A PNG file begins with byte 0x89 followed by "PNG".
  EXPECT_EQ(before.substr(1, 3), "PNG");

  // A new shade changes the pixels, so the rewritten file must differ from the first.
  desk_.shade = 200;
  const auto second = run("capture_window", {{"id", 8}});
  EXPECT_EQ(second.value(), first.value());
  EXPECT_NE(desktop::read_file(folder_ / "window-8.png"), before);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(folder_)) files.push_back(entry.path().filename());
  // Two captures of the same window leave one file, because the second overwrote the first.
  EXPECT_EQ(files, std::vector<std::string>{"window-8.png"});

  // Monitor captures are named "monitor-<id>.png" in the same folder.
  EXPECT_EQ(run("capture_monitor", {{"id", 3}}).value(), (folder_ / "monitor-3.png").string());
}

TEST_F(Screenshots, RefusesWhatCannotBeCapturedWithItsText) {
  struct Case {
    const char* command;
    Json args;
    std::string error;
  } cases[] = {
      {"capture_window", {{"id", 1}}, "Window not found"},
      {"capture_window", {{"id", 9}}, "Minimized windows can't take screenshots"},
      {"capture_monitor", {{"id", 4}}, "Monitor not found"},
      {"capture_window", Json::object(),
       "invalid args `id` for command `screenshots:capture_window`: command screenshots:capture_window missing "
       "required key id"},
      {"delete_window_capture", {{"id", -1}},
       "invalid args `id` for command `screenshots:delete_window_capture`: invalid value: integer `-1`, expected "
       "u32"},
  };
  for (const auto& c : cases) {
    const auto answer = run(c.command, c.args);
    ASSERT_FALSE(answer.ok()) << c.command << " " << c.args.dump();
    EXPECT_EQ(answer.error(), c.error) << c.command << " " << c.args.dump();
  }
  // No refused command created the capture folder.
  EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(Screenshots, AFailedGrabOrConnectionGivesItsOwnTextAndWritesNothing) {
  desk_.grab_error = "failed to capture the window image";
  EXPECT_EQ(run("capture_window", {{"id", 7}}).error(), "failed to capture the window image");
  desk_.connect_error = "cannot connect to the X display";
  EXPECT_EQ(run("list_windows").error(), "cannot connect to the X display");
  // The failed grab left no file for window 7.
  EXPECT_FALSE(fs::exists(folder_ / "window-7.png"));
}

TEST_F(Screenshots, EachCommandUsesAConnectionOfItsOwn) {
  run("list_windows");
  run("capture_window", {{"id", 7}});
  run("list_monitors");
  // Three commands made three connections, so none was reused.
  EXPECT_EQ(desk_.connections, 3);
}

TEST_F(Screenshots, DeletesOneCaptureOrTheWholeFolderAndSaysWhenNothingIsThere) {
  ASSERT_TRUE(run("capture_window", {{"id", 7}}).ok());
  ASSERT_TRUE(run("capture_monitor", {{"id", 3}}).ok());
  EXPECT_TRUE(run("delete_window_capture", {{"id", 7}}).ok());
  // A second delete of the same capture fails with the operating system's text.
  EXPECT_EQ(run("delete_window_capture", {{"id", 7}}).error(), "No such file or directory (os error 2)");
  // Deleting a window capture leaves monitor captures in place.
  EXPECT_TRUE(fs::exists(folder_ / "monitor-3.png"));
  EXPECT_TRUE(run("delete_all").ok());
  EXPECT_FALSE(fs::exists(folder_));
  // Once the folder is gone, delete_all and single deletes fail with the same text.
  EXPECT_EQ(run("delete_all").error(), "No such file or directory (os error 2)");
  EXPECT_EQ(run("delete_monitor_capture", {{"id", 3}}).error(), "No such file or directory (os error 2)");
}

}  // namespace
