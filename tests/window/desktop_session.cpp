/*
 * Runs a real program on an X desktop for window tests. Process spawns a child with the current
 * environment plus extra variables and its output appended to a log. It keeps the exit status once
 * wait sees it, and kills and reaps the child otherwise. start_window_manager launches the manager
 * and only returns once a probe window shows that new windows get managed. After that,
 * wait_for_window and close_window find and close a program's window through wmctrl, and
 * describe_desktop records the desktop when a step fails.
 */
#include "desktop_session.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

extern char** environ;

namespace desktop {

using namespace std::chrono_literals;

Process::Process(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& extra_env,
                 const std::filesystem::path& output) {
  // Starts from every variable of this process, then lets extra_env add keys or override them.
  std::map<std::string, std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const auto eq = text.find('=');
    // An entry without '=' is dropped.
    if (eq != std::string::npos) env[text.substr(0, eq)] = text.substr(eq + 1);
  }
  for (const auto& [key, value] : extra_env) env[key] = value;
  std::vector<std::string> env_text;
  for (const auto& [key, value] : env) env_text.push_back(key + "=" + value);
  std::vector<char*> env_ptrs, arg_ptrs;
  // These pointers point into env_text and args, which must live until posix_spawnp has run.
  for (auto& e : env_text) env_ptrs.push_back(e.data());
  env_ptrs.push_back(nullptr);
  std::vector<std::string> args = argv;
  for (auto& a : args) arg_ptrs.push_back(a.data());
  arg_ptrs.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output is opened on the log in append mode, created if missing, and standard error is
  // duplicated onto it, so both streams go to one file after any earlier content.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // posix_spawnp searches PATH for argv[0]. On a reported failure pid_ is -1, so wait returns
  // nothing and the destructor does nothing.
  if (posix_spawnp(&pid_, arg_ptrs[0], &actions, nullptr, arg_ptrs.data(), env_ptrs.data()) != 0) {
    pid_ = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
}

Process::~Process() {
  // Only a child whose exit was not collected is killed, and waitpid then reaps it.
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> Process::wait(std::chrono::milliseconds timeout) {
  // A collected status is returned again on every call without waiting.
  if (status_ || pid_ <= 0) return status_;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // do-while checks at least once, even with a zero timeout.
  do {
    int raw = 0;
    if (waitpid(pid_, &raw, WNOHANG) == pid_) {
      // A death by signal is reported as 128 plus the signal number; SIGKILL (9) gives 137.
      status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
      return status_;
    }
    std::this_thread::sleep_for(20ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

std::string capture_output(const std::string& command) {
  // pclose runs when pipe goes out of scope, on every return path.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 4096> buffer{};
  while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
    out.append(buffer.data(), got);
  }
  return out;
}

namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// Reads the root window's _NET_CLIENT_LIST, up to 1 << 16 items. Xlib returns format-32 items as
// longs, which is why the data is cast to unsigned long. A missing property reads as not listed.
bool in_client_list(Display* display, ::Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
  if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 1 << 16, False, XA_WINDOW, &type, &format,
                         &count, &remaining, &data) != Success ||
      !data) {
    return false;
  }
  const auto* clients = reinterpret_cast<const unsigned long*>(data);
  const bool found = std::find(clients, clients + count, window) != clients + count;
  XFree(data);
  return found;
}

}  // namespace

// A manager that has only just started may already answer queries and name
// itself on the root window before it handles map requests; a window mapped
// in that moment is never managed. Only a managed probe proves it is ready.
bool wait_for_window_manager(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) return false;
  Display* d = display.get();
  const ::Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 16, 16, 0, 0, 0);
  XStoreName(d, probe, "window-manager-probe");
  bool managed = false;
  for (auto patience = 250ms; !managed && std::chrono::steady_clock::now() < deadline;
       patience = std::min<std::chrono::milliseconds>(patience * 2, 4s)) {
    XUnmapWindow(d, probe);
    XMapWindow(d, probe);
    // Flushes the unmap and map to the server before polling the list.
    XSync(d, False);
    const auto retry = std::chrono::steady_clock::now() + patience;
    while (!(managed = in_client_list(d, probe)) && std::chrono::steady_clock::now() < retry) {
      std::this_thread::sleep_for(10ms);
    }
  }
  // The probe is destroyed and synced before the display closes, whether or not it was managed.
  XDestroyWindow(d, probe);
  XSync(d, False);
  return managed;
}

std::unique_ptr<Process> start_window_manager(const std::filesystem::path& log) {
  auto manager = std::make_unique<Process>(std::vector<std::string>{"openbox"},
                                           std::map<std::string, std::string>{}, log);
  // On timeout the returned nullptr drops manager, whose destructor kills the manager process.
  if (!wait_for_window_manager(60s)) return nullptr;
  return manager;
}

std::optional<WindowGeometry> wait_for_window(const std::string& title, pid_t pid, std::chrono::seconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    // Reruns wmctrl -lpG on each poll; errors are discarded, so a failed run just yields no lines.
    std::istringstream lines(capture_output("wmctrl -lpG 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line)) {
      // id desktop pid x y width height host title...
      std::istringstream fields(line);
      WindowGeometry window;
      pid_t owner = 0;
      std::string desktop_no, x, y, host, rest;
      // x, y and host are read only to step past them. The title is the rest of the line less one
      // leading space, kept whole so titles with spaces can match.
      fields >> window.id >> desktop_no >> owner >> x >> y >> window.width >> window.height >> host;
      std::getline(fields, rest);
      if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      // Title and owning process must both match.
      if (rest == title && owner == pid) return window;
    }
    std::this_thread::sleep_for(100ms);
  }
  return std::nullopt;
}

void close_window(const WindowGeometry& window) {
  // -i makes wmctrl take the argument as a window id.
  std::system(("wmctrl -i -c " + window.id).c_str());
}

std::string describe_desktop(const std::filesystem::path& capture) {
  // Made absolute so the report names the full path.
  const std::filesystem::path file = std::filesystem::absolute(capture);
  // The capture's exit code only chooses the last line of the report.
  const bool captured = std::system(("import -window root '" + file.string() + "' 2>/dev/null").c_str()) == 0;
  return "\n--- wmctrl -lpG\n" + capture_output("wmctrl -lpG 2>&1") + "--- xwininfo -root -tree\n" +
         capture_output("xwininfo -root -tree 2>&1") +
         (captured ? "--- the screen: " + file.string() + "\n" : "--- no capture of the screen\n");
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "window-test-XXXXXX").string();
  // mkdtemp replaces XXXXXX in the buffer and creates the directory; path takes the changed text.
  path = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path, ec);
}

// dir is built before this body runs, so the folder exists when XDG_DATA_HOME is set to it,
// overwriting any earlier value.
OwnDataHome::OwnDataHome() { setenv("XDG_DATA_HOME", dir.path.c_str(), 1); }

std::string read_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  // A file that cannot be opened yields an empty string.
  out << in.rdbuf();
  return out.str();
}

}  // namespace desktop
