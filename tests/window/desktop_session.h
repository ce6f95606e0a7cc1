#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Helpers for tests that run the real executable on the X display the test
// was started on (xvfb-run), under a window manager, as a user would.
namespace desktop {

// A child process; killed on destruction if still running.
class Process {
 public:
  Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extra_env,
          const std::filesystem::path& output);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // The exit status, or nullopt if it did not end in time.
  std::optional<int> wait(std::chrono::milliseconds timeout);

  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs a command and returns its standard output (empty on failure).
std::string capture_output(const std::string& command);

// Waits until a window manager manages windows mapped from now on: a probe
// window is mapped, and mapped again while the manager has not taken it
// into its client list. False when the time runs out.
bool wait_for_window_manager(std::chrono::milliseconds timeout);

// Starts openbox and waits until it manages new windows.
std::unique_ptr<Process> start_window_manager(const std::filesystem::path& log);

struct WindowGeometry {
  std::string id;
  int width = 0;
  int height = 0;
};

// Polls the window manager's list for a window of the process with exactly
// this title: another program's window may hold the same words.
std::optional<WindowGeometry> wait_for_window(const std::string& title, pid_t pid, std::chrono::seconds timeout);

// Closes the window the way a user does, through the window manager; by its
// id, since closing by title closes the first window whose title holds it.
void close_window(const WindowGeometry& window);

// The desktop as it is, for a step that failed: the window manager's list
// and the window tree, with the screen captured into the given PNG file.
std::string describe_desktop(const std::filesystem::path& capture);

struct TempDir {
  TempDir();
  ~TempDir();
  std::filesystem::path path;
};

// Points XDG_DATA_HOME at a folder of its own for the whole test program:
// made before main, so before GLib first reads (and caches) the variable.
struct OwnDataHome {
  OwnDataHome();
  TempDir dir;
};

std::string read_file(const std::filesystem::path& file);

}  // namespace desktop
