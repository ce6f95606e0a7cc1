// The real executables on an X display under openbox: the product's window,
// and a variant embedding tests/fixtures/bridge-page whose script drives the
// bridge and reports every answer to a listener of this test. The listener
// also serves the pages of another origin (tests/fixtures/outside).
#include <glib.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "desktop_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

std::string product_executable;
std::string fixture_executable;
fs::path outside_pages;

constexpr int listener_port = 9531;
constexpr const char* identifier = "app.brambleworth.desktop";

std::string base64_of(const std::string& bytes) {
  gchar* text = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string out(text);
  g_free(text);
  return out;
}

// Width and height from a PNG's header chunk.
std::pair<std::uint32_t, std::uint32_t> png_size(const std::string& png) {
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](std::size_t at) {
    return (std::uint32_t(std::uint8_t(png[at])) << 24) | (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
  };
  return {be32(16), be32(20)};
}

std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

TEST(ProductWindow, OpensTitledBrambleworthAt1280By800ResizableAndClosingExitsZero) {
  desktop::TempDir home;
  auto manager = desktop::start_window_manager(home.path / "openbox.log");
  ASSERT_TRUE(manager) << "openbox did not start managing windows";
  desktop::Process app({product_executable}, {{"XDG_DATA_HOME", home.path / "data"}}, home.path / "app.log");

  const auto window = desktop::wait_for_window("Brambleworth", app.pid(), 30s);
  ASSERT_TRUE(window) << desktop::read_file(home.path / "app.log")
                      << desktop::describe_desktop("product-window-failed.png");
  EXPECT_EQ(window->width, 1280);
  EXPECT_EQ(window->height, 800);
  // A fixed-size window would carry equal minimum and maximum sizes.
  const std::string hints = desktop::capture_output("xprop -id " + window->id + " WM_NORMAL_HINTS");
  EXPECT_EQ(hints.find("program specified maximum size"), std::string::npos) << hints;

  desktop::close_window(*window);
  EXPECT_EQ(app.wait(20s), 0) << desktop::read_file(home.path / "app.log")
                              << desktop::describe_desktop("product-window-failed.png");
}

// Collects the fixture's reports; checkpoints are answered only after the
// test has looked at the capture folder.
class Listener {
 public:
  explicit Listener(std::function<void(const json&)> on_checkpoint) : on_checkpoint_(std::move(on_checkpoint)) {
    server_.Post("/report", [this](const httplib::Request& request, httplib::Response& response) {
      const json report = json::parse(request.body, nullptr, false);
      {
        std::lock_guard lock(mutex_);
        if (report.is_object()) reports_[report.value("step", "?")] = report;
      }
      changed_.notify_all();
      response.set_header("Access-Control-Allow-Origin", "*");
    });
    server_.Post("/checkpoint", [this](const httplib::Request& request, httplib::Response& response) {
      on_checkpoint_(json::parse(request.body, nullptr, false));
      response.set_header("Access-Control-Allow-Origin", "*");
    });
    server_.Get(R"(/([a-z]+\.html))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(desktop::read_file(outside_pages / request.matches[1].str()), "text/html");
      response.set_header("Access-Control-Allow-Origin", "*");
    });
    server_.Get("/elsewhere", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<!doctype html><title>Elsewhere</title>", "text/html");
    });
    server_.bind_to_port("127.0.0.1", listener_port);
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
  }
  ~Listener() { server_.stop(); }

  bool wait_for(const std::string& step, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return reports_.contains(step); });
  }

  // Waits for `step` as long as the page keeps reporting: a busy machine slows
  // the whole run down, but a page that has stopped sends nothing for `idle`.
  bool wait_while_reporting(const std::string& step, std::chrono::seconds idle) {
    std::unique_lock lock(mutex_);
    for (;;) {
      const std::size_t seen = reports_.size();
      if (changed_.wait_for(lock, idle, [&] { return reports_.contains(step) || reports_.size() != seen; })) {
        if (reports_.contains(step)) return true;
      } else {
        return false;
      }
    }
  }

  json report(const std::string& step) {
    std::lock_guard lock(mutex_);
    auto it = reports_.find(step);
    return it == reports_.end() ? json{{"missing", step}} : it->second;
  }

  std::vector<std::string> steps_starting_with(const std::string& prefix) {
    std::lock_guard lock(mutex_);
    std::vector<std::string> steps;
    for (const auto& [step, report] : reports_) {
      if (step.starts_with(prefix)) steps.push_back(step);
    }
    return steps;
  }

 private:
  std::function<void(const json&)> on_checkpoint_;
  httplib::Server server_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, json> reports_;
  std::jthread thread_;
};

class BridgeFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = std::make_unique<desktop::TempDir>();
    const fs::path root = home_->path;
    folder_ = root / "data" / identifier / "captures";
    install_url_handler(root);

    listener_ = std::make_unique<Listener>([](const json& point) { inspect(point); });
    auto manager = desktop::start_window_manager(root / "openbox.log");
    ASSERT_TRUE(manager) << "openbox did not start managing windows";
    desktop::Process app({fixture_executable},
                         {{"XDG_DATA_HOME", root / "data"}, {"XDG_CONFIG_HOME", root / "config"}},
                         root / "app.log");
    finished_ = listener_->wait_while_reporting("done", 60s) || listener_->wait_for("crashed", 1s);
    if (!finished_) desktop_ = desktop::describe_desktop("bridge-fixture-failed.png");
    if (const auto window = desktop::wait_for_window("Brambleworth", app.pid(), 5s)) desktop::close_window(*window);
    exit_status_ = app.wait(20s);
    if (exit_status_ != 0) desktop_ += desktop::describe_desktop("bridge-fixture-failed.png");
    log_ = desktop::read_file(root / "app.log");
  }

  static void TearDownTestSuite() {
    listener_.reset();
    home_.reset();
  }

  // A desktop entry of the test's own that records each address it is given,
  // registered as the default handler for the opener's schemes.
  static void install_url_handler(const fs::path& root) {
    const fs::path apps = root / "data" / "applications";
    fs::create_directories(apps);
    fs::create_directories(root / "config");
    const fs::path recorder = root / "record-url";
    std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (root / "opened.txt").string() << "'\n";
    fs::permissions(recorder, fs::perms::owner_all);
    std::ofstream(apps / "record-url.desktop")
        << "[Desktop Entry]\nType=Application\nName=Record URL\nExec=" << recorder.string() << " %u\n"
        << "MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;inode/directory;\n";
    std::ofstream(root / "config" / "mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/http=record-url.desktop\n"
        << "x-scheme-handler/https=record-url.desktop\nx-scheme-handler/mailto=record-url.desktop\n"
        << "inode/directory=record-url.desktop\n";
  }

  static void inspect(const json& point) {
    const std::string name = point.value("name", "");
    if (name == "after_first_capture") {
      folder_after_first_ = entries(folder_);
      first_capture_ = desktop::read_file(point.value("path", ""));
      // A link inside the folder that points outside it, for the read check.
      fs::create_symlink("/etc/passwd", folder_ / "outside-link.png");
    } else if (name == "after_second_capture") {
      folder_after_second_ = entries(folder_);
      second_capture_ = desktop::read_file(point.value("path", ""));
    } else if (name == "before_intrusions") {
      folder_before_intrusions_ = entries(folder_);
    } else if (name == "after_intrusions") {
      folder_after_intrusions_ = entries(folder_);
    }
  }

  static json answer(const std::string& step) { return listener_->report(step); }

  static void expect_error(const std::string& step, const std::string& text) {
    const json r = answer(step);
    EXPECT_EQ(r.value("ok", true), false) << step << ": " << r.dump();
    EXPECT_EQ(r.value("error", ""), text) << step;
    EXPECT_EQ(r.value("errorType", ""), "string") << step;
  }

  static void expect_error_prefix(const std::string& step, const std::string& prefix) {
    const json r = answer(step);
    EXPECT_EQ(r.value("ok", true), false) << step << ": " << r.dump();
    EXPECT_TRUE(r.value("error", "").starts_with(prefix)) << step << ": " << r.dump();
  }

  void SetUp() override {
    ASSERT_TRUE(finished_) << "the fixture page did not finish; it reported "
                           << json(listener_->steps_starting_with("")).dump() << "\n"
                           << answer("crashed").dump() << "\n"
                           << log_ << desktop_;
  }

  static inline std::unique_ptr<desktop::TempDir> home_;
  static inline std::unique_ptr<Listener> listener_;
  static inline fs::path folder_;
  static inline bool finished_ = false;
  static inline std::optional<int> exit_status_;
  static inline std::string log_;
  static inline std::string desktop_;
  static inline std::vector<std::string> folder_after_first_, folder_after_second_;
  static inline std::vector<std::string> folder_before_intrusions_, folder_after_intrusions_;
  static inline std::string first_capture_, second_capture_;
};

TEST_F(BridgeFixture, PageIsServedFromThePageServerWithAFixedBridge) {
  const json page = answer("page")["value"];
  EXPECT_EQ(page["href"], "http://localhost:9527/");
  EXPECT_EQ(page["bridge"], "object");
  EXPECT_EQ(page["writable"], false);
  EXPECT_EQ(page["configurable"], false);
  EXPECT_EQ(page["stillThere"], true);
}

TEST_F(BridgeFixture, WindowListHoldsTheOwnWindowNamedByTheRecordRule) {
  const json list = answer("list_windows");
  ASSERT_EQ(list["ok"], true) << list.dump();
  const auto& windows = list["value"];
  const auto own = std::ranges::find_if(windows, [](const json& w) { return w["title"] == "Brambleworth"; });
  ASSERT_NE(own, windows.end()) << list.dump();
  const std::string app_name = (*own)["appName"];
  EXPECT_FALSE(app_name.empty());
  EXPECT_EQ((*own)["name"], app_name == "Brambleworth" ? app_name : app_name + " - Brambleworth");
  EXPECT_TRUE((*own)["id"].is_number_unsigned());
}

TEST_F(BridgeFixture, CaptureIsAPngOfTheWindowShowingThePage) {
  const json first = answer("capture_first");
  ASSERT_EQ(first["ok"], true) << first.dump();
  const std::string path = first["value"];
  EXPECT_EQ(fs::path(path).parent_path(), folder_);
  EXPECT_TRUE(fs::path(path).filename().string().starts_with("window-"));
  EXPECT_EQ(png_size(first_capture_), std::make_pair(1280u, 800u));

  const json shown = answer("capture_pixels");
  ASSERT_EQ(shown["ok"], true) << shown.dump();
  EXPECT_EQ(shown["value"]["width"], 1280);
  EXPECT_EQ(shown["value"]["height"], 800);
  // The second capture shows the recoloured top band and the blue bottom.
  EXPECT_EQ(shown["value"]["top"], json({255, 255, 0, 255}));
  EXPECT_EQ(shown["value"]["bottom"], json({0, 128, 255, 255}));
}

TEST_F(BridgeFixture, CapturingTwiceLeavesOneFileHoldingTheSecondCapture) {
  const json second = answer("capture_second");
  ASSERT_EQ(second["ok"], true);
  EXPECT_EQ(second["value"], answer("capture_first")["value"]);
  const std::string file = fs::path(second["value"].get<std::string>()).filename();
  EXPECT_EQ(folder_after_first_, std::vector<std::string>{file});
  EXPECT_EQ(folder_after_second_, (std::vector<std::string>{"outside-link.png", file}));
  EXPECT_NE(first_capture_, second_capture_);
  EXPECT_EQ(answer("read_capture")["value"], base64_of(second_capture_));
}

TEST_F(BridgeFixture, ReadFileRefusesPathsOutsideTheCaptureFolderAndBadArguments) {
  expect_error_prefix("read_outside", "failed to read file: ");
  EXPECT_EQ(answer("read_outside_missing")["error"], answer("read_outside")["error"]);
  expect_error_prefix("read_dotdot", "failed to read file: ");
  expect_error_prefix("read_symlink", "failed to read file: ");
  expect_error("read_no_path",
               "invalid args `path` for command `read_file_as_base64`: command read_file_as_base64 missing "
               "required key path");
  expect_error_prefix("read_wrong_type", "invalid args `path` for command `read_file_as_base64`: invalid type: ");
}

TEST_F(BridgeFixture, DeletingTwiceAndReadingADeletedCaptureGiveTheMissingFileText) {
  EXPECT_EQ(answer("delete_first")["ok"], true) << answer("delete_first").dump();
  expect_error("delete_again", "No such file or directory (os error 2)");
  expect_error("read_deleted", "failed to read file: No such file or directory (os error 2)");
  EXPECT_EQ(answer("delete_all")["ok"], true) << answer("delete_all").dump();
  expect_error("delete_all_again", "No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(folder_));
}

TEST_F(BridgeFixture, UnknownWindowAndMonitorsList) {
  expect_error("capture_unknown", "Window not found");
  const json monitors = answer("list_monitors");
  ASSERT_EQ(monitors["ok"], true);
  ASSERT_FALSE(monitors["value"].empty());
  EXPECT_TRUE(monitors["value"][0].contains("id"));
  EXPECT_TRUE(monitors["value"][0].contains("name"));
}

TEST_F(BridgeFixture, ShellRejectsUnknownAndUngrantedCommandsWithItsTexts) {
  expect_error("unknown_own", "Command read_file not found");
  expect_error("set_size", "Command window:set_size not allowed by ACL");
  expect_error_prefix("tray", "tray:new is not available");
  EXPECT_EQ(answer("title")["value"], "Brambleworth");
  EXPECT_EQ(answer("inner_size")["value"], json({{"width", 1280}, {"height", 800}}));
  EXPECT_EQ(answer("app_name")["value"], "Brambleworth");
  EXPECT_EQ(answer("app_version")["value"], "1.0.0");
}

TEST_F(BridgeFixture, CrossOriginFrameReachesNoCommand) {
  ASSERT_TRUE(listener_->wait_for("frame", 5s));
  const json frame = answer("frame")["value"];
  EXPECT_EQ(frame["bridge"], "undefined");
  EXPECT_TRUE(frame["parentBridge"].get<std::string>().starts_with("blocked")) << frame.dump();
  if (frame.contains("direct")) {
    const json reply = json::parse(frame["direct"].value("value", "{}"), nullptr, false);
    EXPECT_EQ(reply.value("ok", true), false) << frame.dump();
    EXPECT_EQ(reply.value("error", ""), "Command read_file_as_base64 not allowed by ACL");
  }
}

TEST_F(BridgeFixture, OpenerHandsAllowedAddressesToTheSystemHandlerOnly) {
  EXPECT_EQ(answer("reveal")["ok"], true) << answer("reveal").dump();
  expect_error_prefix("reveal_missing", "failed to reveal ");
  expect_error("reveal_outside",
               "failed to reveal /etc/passwd: the path lies outside the capture folder, the only folder the opener "
               "reveals");
  expect_error("reveal_outside_missing",
               "failed to reveal /etc/no-such-file: the path lies outside the capture folder, the only folder the "
               "opener reveals");
  expect_error("open_with", "Not allowed to open url https://example.com/with with xterm");
  EXPECT_EQ(answer("open_https")["ok"], true) << answer("open_https").dump();
  EXPECT_EQ(answer("open_mailto")["ok"], true) << answer("open_mailto").dump();
  expect_error("open_file", "Not allowed to open url file:///etc/passwd");

  const std::vector<std::string> expected = {"https://example.com/docs/page?x=1&y=two", "mailto:someone@example.com",
                                            "https://example.net/from-link", folder_.string()};
  std::string opened;
  for (int i = 0; i < 50; ++i) {
    opened = desktop::read_file(home_->path / "opened.txt");
    if (std::ranges::all_of(expected, [&](const auto& url) { return opened.find(url + "\n") != std::string::npos; }))
      break;
    std::this_thread::sleep_for(100ms);
  }
  for (const auto& url : expected) EXPECT_NE(opened.find(url + "\n"), std::string::npos) << url << " in\n" << opened;
  EXPECT_EQ(opened.find("file:///etc"), std::string::npos) << opened;
  EXPECT_EQ(opened.find("/etc\n"), std::string::npos) << opened;
  EXPECT_EQ(opened.find("https://example.com/with"), std::string::npos) << opened;
  // The page's own window.open and navigation away, made without a gesture.
  EXPECT_EQ(opened.find("from-window-open"), std::string::npos) << opened;
  EXPECT_EQ(opened.find("/elsewhere"), std::string::npos) << opened;
}

TEST_F(BridgeFixture, WindowNeverNavigatesAwayAndClosingExitsZero) {
  EXPECT_TRUE(answer("done")["value"]["href"].get<std::string>().starts_with("http://localhost:9527/"))
      << answer("done").dump();
  EXPECT_EQ(answer("after_blocked_navigation")["value"], "Brambleworth");
  EXPECT_EQ(exit_status_, 0) << log_ << desktop_;
}

TEST_F(BridgeFixture, NoOutsidePageEverShowsInTheWindowNorReachesACommand) {
  EXPECT_EQ(listener_->steps_starting_with("intruder"), std::vector<std::string>{});
  const json tried = answer("intrusions")["value"];
  ASSERT_EQ(tried.size(), 8u) << answer("intrusions").dump();
  for (const json& intrusion : tried) {
    EXPECT_TRUE(intrusion["href"].get<std::string>().starts_with("http://localhost:9527/")) << intrusion.dump();
  }
  const std::string opened = desktop::read_file(home_->path / "opened.txt");
  EXPECT_EQ(opened.find("intruder"), std::string::npos) << opened;
  EXPECT_FALSE(folder_before_intrusions_.empty());
  EXPECT_EQ(folder_after_intrusions_, folder_before_intrusions_);
  // Sent to about:blank, the window loads the last page that committed again.
  const json returned = answer("returned_home")["value"];
  EXPECT_EQ(returned["from"], "http://localhost:9527/#stay") << returned.dump();
  EXPECT_EQ(returned["href"], "http://localhost:9527/") << returned.dump();
}

TEST_F(BridgeFixture, CallsWhileThePageNavigatesToAddressesThatFailAreAnsweredOrRefusedAndThePageStays) {
  const json failing = answer("failing_navigations")["value"];
  ASSERT_FALSE(failing["answers"].empty()) << failing.dump();
  for (const json& answer : failing["answers"]) {
    EXPECT_TRUE(answer == "Brambleworth" || answer == "Command window:title not allowed by ACL") << answer;
  }
  EXPECT_EQ(failing["href"], "http://localhost:9527/#stay");
  EXPECT_EQ(failing["after"]["value"], "Brambleworth") << failing.dump();
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--product") product_executable = argv[i + 1];
    if (flag == "--fixture") fixture_executable = argv[i + 1];
    if (flag == "--outside-pages") outside_pages = argv[i + 1];
  }
  return RUN_ALL_TESTS();
}
