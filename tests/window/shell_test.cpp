// The window shell and the X side of capture on a real X display (xvfb-run)
// with openbox: start-up failures, X errors, minimised windows.
#include <gtest/gtest.h>
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <chrono>
#include <thread>

#include "capture/x11_screens.h"
#include "desktop_session.h"
#include "shell/app.h"

namespace {

using namespace std::chrono_literals;

const shell::AppInfo info{"Brambleworth", "1.0.0", "app.shell.test"};

// What the web views of this run store stays in a folder of its own.
const desktop::OwnDataHome data_home;

class Recorder : public shell::Plugin {
 public:
  Recorder(std::string name, std::vector<std::string>& log, std::optional<std::string> error = std::nullopt)
      : name_(std::move(name)), log_(log), error_(std::move(error)) {}
  std::string name() const override { return name_; }
  base::Result<> initialize(const shell::PluginSetup&) override {
    log_.push_back(name_);
    if (error_) return base::fail(*error_);
    return {};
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
  builder.setup([&](shell::App& app) -> base::Result<> {
    ++runs;
    const shell::WindowOptions options{.label = "main", .url = "http://127.0.0.1:1/", .title = "Twice"};
    if (auto opened = app.create_window(options); !opened) return opened;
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
bool spin_until(Done done, std::chrono::milliseconds limit = 20000ms) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    while (gtk_events_pending()) gtk_main_iteration();
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// The X side of capture on a display with a window manager; the bridge's
// rules over what it reports are tested without a display.
class X11OnDisplay : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    manager_ = desktop::start_window_manager("/dev/null");
    ASSERT_TRUE(manager_) << "openbox did not start managing windows";
    XInitThreads();
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  }
  static void TearDownTestSuite() { manager_.reset(); }

  void SetUp() override {
    auto screens = capture::X11Screens::connect();
    ASSERT_TRUE(screens) << screens.error();
    screens_ = std::move(screens).value();
  }

  std::optional<capture::WindowInfo> listed(std::uint32_t id) {
    for (const auto& window : screens_->windows()) {
      if (window.id == id) return window;
    }
    return std::nullopt;
  }

  static inline std::unique_ptr<desktop::Process> manager_;
  std::unique_ptr<capture::X11Screens> screens_;
};

// Asks the X server, on GTK's own connection, whether the window is viewable.
bool viewable_on_gtk_connection(GtkWidget* window) {
  GdkWindow* gdk = gtk_widget_get_window(window);
  if (!gdk) return false;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(GDK_DISPLAY_XDISPLAY(gdk_window_get_display(gdk)), GDK_WINDOW_XID(gdk),
                              &attributes) &&
         attributes.map_state == IsViewable;
}

TEST_F(X11OnDisplay, AnXErrorIsAnsweredAsAFailureAndTheProcessGoesOn) {
  for (std::uint32_t bogus : {0x7ffffffu, 1u, 0xffffffffu}) {
    const auto grabbed = screens_->grab_window(bogus);
    ASSERT_FALSE(grabbed);
    EXPECT_EQ(grabbed.error(), "Window not found");
  }
  // GTK's own connection still works after errors on ours: the server
  // answers it about a window GTK has just mapped.
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_widget_show(window);
  EXPECT_TRUE(spin_until([&] { return viewable_on_gtk_connection(window); }));
  gtk_widget_destroy(window);
}

TEST_F(X11OnDisplay, ListsAManagedWindowWithItsTitleAndGrabsItsPixelsUntilItIsMinimised) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Minimise me");
  gtk_window_set_default_size(GTK_WINDOW(window), 300, 200);
  gtk_widget_show(window);
  ASSERT_TRUE(spin_until([&] { return gtk_widget_get_window(window) != nullptr; }));
  const auto id = static_cast<std::uint32_t>(GDK_WINDOW_XID(gtk_widget_get_window(window)));

  ASSERT_TRUE(spin_until([&] { return listed(id).has_value(); }));
  const auto shown = *listed(id);
  EXPECT_EQ(shown.title, "Minimise me");
  EXPECT_FALSE(shown.app_name.empty());
  EXPECT_FALSE(shown.minimized);
  const auto grabbed = screens_->grab_window(id);
  ASSERT_TRUE(grabbed) << grabbed.error();
  EXPECT_EQ(grabbed.value().width, 300u);
  EXPECT_EQ(grabbed.value().height, 200u);

  gtk_window_iconify(GTK_WINDOW(window));
  EXPECT_TRUE(spin_until([&] {
    const auto now = listed(id);
    return now && now->minimized;
  }));
  gtk_widget_destroy(window);
}

}  // namespace
