#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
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

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs a command and returns its standard output (empty on failure).
std::string capture_output(const std::string& command);

// Starts openbox and waits until it manages the display.
std::unique_ptr<Process> start_window_manager(const std::filesystem::path& log);

struct WindowGeometry {
  std::string id;
  int width = 0;
  int height = 0;
};

// Polls the window manager's list for a window with exactly this title.
std::optional<WindowGeometry> wait_for_window(const std::string& title, std::chrono::seconds timeout);

// Closes the window the way a user does, through the window manager.
void close_window(const std::string& title);

struct TempDir {
  TempDir();
  ~TempDir();
  std::filesystem::path path;
};

std::string read_file(const std::filesystem::path& file);

}  // namespace desktop
