// What leaves the real window, under openbox: frames of another origin (the
// test's listener) try to save files and to open outside addresses without
// a gesture, the application's page tries the same and saves a file of its
// own, and then the test clicks links in the frames and a button of the
// page as a user would. Only the page's own file is saved, and only the
// clicks reach the system's handler, once each.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "desktop_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

std::string fixture_executable;
fs::path outside_pages;

constexpr int listener_port = 9531;
const std::string listener_origin = "http://127.0.0.1:9531";

// Serves the outside pages, takes the page's reports, and holds the page's
// question "/await?name=..." until the test lets that name go.
class OutsideOrigin {
 public:
  explicit OutsideOrigin(fs::path downloads) : downloads_(std::move(downloads)) {
    server_.Post("/report", [this](const httplib::Request& request, httplib::Response&) {
      const json report = json::parse(request.body, nullptr, false);
      std::lock_guard lock(mutex_);
      if (report.is_object()) reports_[report.value("step", "?")] = report["value"];
      changed_.notify_all();
    });
    server_.Get("/await", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      const bool released =
          changed_.wait_for(lock, 60s, [&] { return released_.contains(request.get_param_value("name")); });
      response.set_content(released ? "go" : "timed out", "text/plain");
      response.set_header("Access-Control-Allow-Origin", "*");
    });
    // Holds the question until the file is in the download folder.
    server_.Get("/await-saved", [this](const httplib::Request& request, httplib::Response& response) {
      const fs::path file = downloads_ / fs::path(request.get_param_value("name")).filename();
      const auto deadline = std::chrono::steady_clock::now() + 60s;
      while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(20ms);
      response.set_content(fs::exists(file) ? "saved" : "timed out", "text/plain");
      response.set_header("Access-Control-Allow-Origin", "*");
    });
    // Holds the question until the listener has answered a request for the path.
    server_.Get("/await-answered", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      const bool answered =
          changed_.wait_for(lock, 60s, [&] { return answered_.contains(request.get_param_value("path")); });
      response.set_content(answered ? "answered" : "timed out", "text/plain");
      response.set_header("Access-Control-Allow-Origin", "*");
    });
    // Called once an answer has been written.
    server_.set_logger([this](const httplib::Request& request, const httplib::Response&) {
      {
        std::lock_guard lock(mutex_);
        answered_.insert(request.path);
      }
      changed_.notify_all();
    });
    server_.Get(R"(/([a-z-]+\.html))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(desktop::read_file(outside_pages / request.matches[1].str()), "text/html");
    });
    // Where the attempts lead: a page that must never show in the window.
    const auto outside_page = [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<!doctype html><title>Outside</title>", "text/html");
    };
    server_.Get(R"(/[a-z-]+)", outside_page);
    server_.Post(R"(/[a-z-]+)", outside_page);
    server_.bind_to_port("127.0.0.1", listener_port);
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
  }
  ~OutsideOrigin() {
    server_.stop();
  }

  std::optional<json> wait_for(const std::string& step, std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, timeout, [&] { return reports_.contains(step) || reports_.contains("crashed"); }) ||
        !reports_.contains(step))
      return std::nullopt;
    return reports_[step];
  }

  json reported(const std::string& step) {
    std::lock_guard lock(mutex_);
    return reports_.contains(step) ? reports_[step] : json();
  }

  void release(const std::string& name) {
    {
      std::lock_guard lock(mutex_);
      released_.insert(name);
    }
    changed_.notify_all();
  }

 private:
  fs::path downloads_;
  httplib::Server server_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, json> reports_;
  std::set<std::string> released_;
  std::set<std::string> answered_;
  std::jthread thread_;
};

// How many lines of `text` contain `part`.
std::size_t lines_with(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos;
  return count;
}

// Waits until `done` holds for the file's text, for `timeout` at the most.
bool wait_for_file(const fs::path& file, const std::function<bool(const std::string&)>& done,
                   std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done(desktop::read_file(file))) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

const std::string refused_data = "download from a data: address refused";
const std::string refused_outside = "download from " + listener_origin + " refused";
const std::string dropped_window =
    "did not open " + listener_origin + ": a new window was asked for without a user gesture";
const std::string dropped_top = "did not open " + listener_origin + ": the page was sent there without a user gesture";

class OutsideOpens : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    home_ = std::make_unique<desktop::TempDir>();
    const fs::path root = home_->path;
    opened_ = root / "opened.txt";
    log_file_ = root / "app.log";
    install_url_recorder(root);
    outside_ = std::make_unique<OutsideOrigin>(downloads());
    auto manager = desktop::start_window_manager(root / "openbox.log");
    ASSERT_TRUE(manager) << "openbox did not start managing windows";
    desktop::Process app({fixture_executable},
                         {{"HOME", root / "home"},
                          {"XDG_DATA_HOME", root / "data"},
                          {"XDG_CONFIG_HOME", root / "config"}},
                         log_file_);
    const auto window = desktop::wait_for_window("Brambleworth", app.pid(), 30s);
    ASSERT_TRUE(window) << desktop::read_file(log_file_);
    tried_ = outside_->wait_for("tried", 90s);
    const auto targets = outside_->wait_for("ready", 30s);
    ASSERT_TRUE(tried_ && targets) << "the page got as far as " << outside_->reported("tried-so-far") << "\n"
                                   << outside_->reported("crashed") << "\n"
                                   << desktop::read_file(log_file_);
    // The frames' attempts that reach the window, each with its line.
    logged_attempts_ = wait_for_file(
        log_file_,
        [](const std::string& log) {
          return lines_with(log, refused_data) >= 2 && lines_with(log, refused_outside) >= 2 &&
                 lines_with(log, dropped_window) >= 2 && lines_with(log, dropped_top) >= 2;
        },
        30s);

    const auto click = [&](const json& rect, double from_top) {
      const int x = rect["x"].get<int>() + rect["width"].get<int>() / 2;
      const int y = rect["y"].get<int>() + static_cast<int>(rect["height"].get<int>() * from_top);
      desktop::capture_output("xdotool mousemove --window " + window->id + " " + std::to_string(x) + " " +
                              std::to_string(y) + " click 1");
    };
    // The top half of the web preview's frame: a link to a new window.
    click((*targets)["preview"], 0.25);
    clicked_link_opened_ = wait_for_file(
        opened_, [](const std::string& opened) { return opened.find("/clicked-link-from-preview\n") != std::string::npos; },
        30s);
    // The bottom half of a plain frame: a link that saves a file.
    const std::size_t refused_before = lines_with(desktop::read_file(log_file_), refused_data);
    click((*targets)["plain"], 0.75);
    clicked_download_refused_ = wait_for_file(
        log_file_, [&](const std::string& log) { return lines_with(log, refused_data) > refused_before; }, 30s);
    // The page's own button, which sends the page to an outside address.
    click((*targets)["leave"], 0.5);
    clicked_leave_opened_ = wait_for_file(
        opened_, [](const std::string& opened) { return opened.find("/clicked-leave\n") != std::string::npos; },
        30s);

    outside_->release("clicked");
    final_ = outside_->wait_for("final", 30s);
    desktop::close_window(*window);
    exit_status_ = app.wait(20s);
    log_ = desktop::read_file(log_file_);
  }

  static void TearDownTestSuite() {
    outside_.reset();
    home_.reset();
  }

  // A desktop entry that records each address it is given, the default
  // handler of http and https addresses.
  static void install_url_recorder(const fs::path& root) {
    const fs::path applications = root / "data" / "applications";
    fs::create_directories(applications);
    fs::create_directories(root / "config");
    fs::create_directories(root / "home");
    const fs::path recorder = root / "record-url";
    std::ofstream(recorder) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened_.string() << "'\n";
    fs::permissions(recorder, fs::perms::owner_all);
    std::ofstream(applications / "record-url.desktop")
        << "[Desktop Entry]\nType=Application\nName=Record URL\nExec=" << recorder.string() << " %u\n"
        << "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n";
    std::ofstream(root / "config" / "mimeapps.list")
        << "[Default Applications]\nx-scheme-handler/http=record-url.desktop\n"
        << "x-scheme-handler/https=record-url.desktop\n";
  }

  static fs::path downloads() { return home_->path / "home" / "Downloads"; }

  static inline std::unique_ptr<desktop::TempDir> home_;
  static inline std::unique_ptr<OutsideOrigin> outside_;
  static inline fs::path opened_, log_file_;
  static inline std::optional<json> tried_, final_;
  static inline bool logged_attempts_ = false;
  static inline bool clicked_link_opened_ = false, clicked_download_refused_ = false, clicked_leave_opened_ = false;
  static inline std::optional<int> exit_status_;
  static inline std::string log_;
};

TEST_F(OutsideOpens, OnlyThePagesOwnBlobDownloadIsSaved) {
  ASSERT_TRUE(tried_);
  std::vector<std::string> saved;
  for (const auto& entry : fs::directory_iterator(downloads())) saved.push_back(entry.path().filename());
  EXPECT_EQ(saved, std::vector<std::string>{"own-export.txt"}) << log_;
  EXPECT_EQ(desktop::read_file(downloads() / "own-export.txt"), "exported by the application");
}

TEST_F(OutsideOpens, DownloadsOfFramesAndDataAddressesAreRefusedWithALineEach) {
  EXPECT_TRUE(logged_attempts_) << log_;
  EXPECT_TRUE(clicked_download_refused_) << "a clicked download link in a frame" << "\n" << log_;
  // The page's own data: download, the plain frame's and the one clicked.
  EXPECT_GE(lines_with(log_, refused_data), 3u) << log_;
}

TEST_F(OutsideOpens, OutsideOpensWithoutAGestureAreDroppedWithALineEach) {
  EXPECT_TRUE(logged_attempts_) << log_;
  EXPECT_GE(lines_with(log_, dropped_window), 2u) << log_;
  EXPECT_GE(lines_with(log_, dropped_top), 2u) << log_;
}

TEST_F(OutsideOpens, EachClickReachesTheSystemOnceAndTheWindowStaysOnThePage) {
  EXPECT_TRUE(clicked_link_opened_) << log_;
  EXPECT_TRUE(clicked_leave_opened_) << log_;
  const std::string opened = desktop::read_file(opened_);
  EXPECT_EQ(opened, listener_origin + "/clicked-link-from-preview\n" + listener_origin + "/clicked-leave\n");
  ASSERT_TRUE(final_) << log_;
  EXPECT_EQ((*final_)["href"], "http://localhost:9527/");
  EXPECT_EQ((*final_)["title"], "Outside opens fixture");
  EXPECT_EQ(exit_status_, 0) << log_;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--fixture") fixture_executable = argv[i + 1];
    if (flag == "--outside-pages") outside_pages = argv[i + 1];
  }
  return RUN_ALL_TESTS();
}
