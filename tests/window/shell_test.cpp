// The window shell and the capture bridge on a real X display (xvfb-run)
// with openbox: start-up failures, X errors, minimised windows.
#include <gtest/gtest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <thread>

#include "capture/screenshots_plugin.h"
#include "capture/x11_screens.h"
#include "desktop_session.h"
#include "shell/app.h"

namespace {

using namespace std::chrono_literals;

const shell::AppInfo info{"Brambleworth", "1.0.0", "app.shell.test"};

class Recorder : public shell::Plugin {
 public:
  Recorder(std::string name, std::vector<std::string>& log, std::optional<std::string> error = std::nullopt)
      : name_(std::move(name)), log_(log), error_(std::move(error)) {}
  std::string name() const override { return name_; }
  std::optional<std::string> initialize(const shell::PluginSetup&) override {
    log_.push_back(name_);
    return error_;
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  std::optional<std::string> error_;
};

TEST(Builder, InitialisesPluginsInOrderAndAFailureEndsStartUpWith101) {
  std::vector<std::string> log;
  shell::Builder builder;
  builder.plugin(std::make_unique<Recorder>("first", log))
      .plugin(std::make_unique<Recorder>("second", log, "Unable to spawn server: Address already in use"))
      .plugin(std::make_unique<Recorder>("third", log));
  testing::internal::CaptureStderr();
  EXPECT_EQ(builder.run(info, {}), 101);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Unable to spawn server: Address already in use"),
            std::string::npos);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST(Builder, FailingSetupHookEndsTheLoopWith101AndItsMessage) {
  int runs = 0;
  shell::Builder builder;
  builder.setup([&](shell::App& app) -> std::optional<std::string> {
    ++runs;
    const shell::WindowOptions options{.label = "main", .url = "http://127.0.0.1:1/", .title = "Twice"};
    if (auto error = app.create_window(options)) return error;
    return app.create_window(options);  // the label is taken now
  });
  testing::internal::CaptureStderr();
  EXPECT_EQ(builder.run(info, {}), 101);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to setup app: error encountered during setup hook: a window with the label `main` already "
            "exists\n");
  EXPECT_EQ(runs, 1);
}

// Runs the GTK loop until `done` holds or the time is up.
template <typename Done>
bool spin_until(Done done, std::chrono::milliseconds limit = 5000ms) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    while (gtk_events_pending()) gtk_main_iteration();
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

class CaptureOnDisplay : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    manager_ = desktop::start_window_manager("/dev/null");
    XInitThreads();
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  }
  static void TearDownTestSuite() { manager_.reset(); }

  static shell::Outcome run(shell::CommandTable& commands, const std::string& name, shell::Json args) {
    return commands.at(name).handler(shell::Call{args, nullptr});
  }

  static inline std::unique_ptr<desktop::Process> manager_;
};

TEST_F(CaptureOnDisplay, AnXErrorIsAnsweredAsAFailureAndTheProcessGoesOn) {
  auto screens = capture::X11Screens::connect();
  ASSERT_TRUE(std::holds_alternative<capture::X11Screens>(screens));
  auto& x = std::get<capture::X11Screens>(screens);
  for (std::uint32_t bogus : {0x7ffffffu, 1u, 0xffffffffu}) {
    const auto grabbed = x.grab_window(bogus);
    ASSERT_TRUE(std::holds_alternative<std::string>(grabbed));
    EXPECT_EQ(std::get<std::string>(grabbed), "Window not found");
  }
  // GTK's own connection still works after errors on ours.
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_show(window);
  EXPECT_TRUE(spin_until([&] { return gtk_widget_get_mapped(window); }));
  gtk_widget_destroy(window);
}

TEST_F(CaptureOnDisplay, MinimisedWindowsAreLeftOutAndCannotBeCaptured) {
  capture::ScreenshotsPlugin plugin;
  shell::Authority authority;
  ASSERT_FALSE(plugin.initialize({info, authority}));
  auto commands = plugin.commands();

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Minimise me");
  gtk_window_set_default_size(GTK_WINDOW(window), 300, 200);
  gtk_widget_show(window);
  const auto listed = [&] {
    const auto answer = run(commands, "list_windows", shell::Json::object());
    return answer.succeeded() && std::ranges::any_of(answer.value(), [](const shell::Json& w) {
             return w["title"] == "Minimise me";
           });
  };
  ASSERT_TRUE(spin_until(listed));
  const auto id = static_cast<std::uint32_t>(GDK_WINDOW_XID(gtk_widget_get_window(window)));
  EXPECT_TRUE(run(commands, "capture_window", {{"id", id}}).succeeded());

  gtk_window_iconify(GTK_WINDOW(window));
  ASSERT_TRUE(spin_until([&] { return !listed(); }));
  const auto capture = run(commands, "capture_window", {{"id", id}});
  ASSERT_FALSE(capture.succeeded());
  EXPECT_EQ(capture.error(), "Minimized windows can't take screenshots");
  gtk_widget_destroy(window);
  EXPECT_TRUE(run(commands, "delete_all", shell::Json::object()).succeeded());
}

}  // namespace
