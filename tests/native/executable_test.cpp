// The executables themselves: start-up, the served page, fatal start-up errors
// and the end of the process.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/fixture_files.h"
#include "support/raw_http.h"

extern char** environ;

namespace {

constexpr int port = 9527;

// A child process whose standard error the test reads.
class Child {
 public:
  explicit Child(const std::string& path) {
    int pipe_fds[2];
    EXPECT_EQ(pipe2(pipe_fds, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    EXPECT_EQ(posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, environ), 0) << path;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    stderr_fd_ = pipe_fds[0];
  }

  ~Child() {
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(stderr_fd_);
  }

  void signal(int sig) { kill(pid_, sig); }

  // The name ps and pgrep show for the process.
  std::string name() const {
    std::string comm;
    std::getline(std::ifstream("/proc/" + std::to_string(pid_) + "/comm"), comm);
    return comm;
  }

  // The exit status, or -1 when the process has not ended within the time.
  int wait_for_exit(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
  }

  // Everything written to standard error; only complete once the process ended.
  std::string standard_error() {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(stderr_fd_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }

 private:
  pid_t pid_ = -1;
  int stderr_fd_ = -1;
  bool exited_ = false;
};

// Waits until the X server lists a window with this title: by then the shell
// has set up its loop, and with it the handling of SIGINT and SIGTERM.
bool wait_for_window(const std::string& title, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    std::string tree;
    if (FILE* pipe = popen("xwininfo -root -tree 2>/dev/null", "r")) {
      char buffer[4096];
      for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) tree.append(buffer, n);
      pclose(pipe);
    }
    if (tree.find("\"" + title + "\"") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace

TEST(Executable, ServesTheEmbeddedFrontEndAndEndsWithStatus0OnTerminate) {
  for (int sig : {SIGTERM, SIGINT}) {
    Child app(FIXTURE_EXE);
    ASSERT_TRUE(test_support::wait_for_port(port, 60000));
    auto root = test_support::raw_exchange(port, test_support::raw_request("GET", "/"));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->status, 200);
    EXPECT_EQ(root->header("content-type"), "text/html");
    EXPECT_EQ(root->header("cache-control"), "no-cache");
    EXPECT_EQ(root->body, fixture_file("index.html"));
    auto script = test_support::raw_exchange(port, test_support::raw_request("GET", "/assets/app.js?v=1"));
    ASSERT_TRUE(script);
    EXPECT_EQ(script->header("content-type"), "text/javascript");

    ASSERT_TRUE(wait_for_window("Brambleworth", std::chrono::seconds(60)));
    // The kernel keeps the first 15 bytes of the executable's name.
    EXPECT_EQ(app.name(), std::filesystem::path(FIXTURE_EXE).filename().string().substr(0, 15));
    app.signal(sig);
    EXPECT_EQ(app.wait_for_exit(), 0) << strsignal(sig);
  }
}

// Another process listening on one of the loopback addresses of the port.
class PortHolder {
 public:
  explicit PortHolder(test_support::Loopback on) {
    const bool v4 = on == test_support::Loopback::v4;
    fd_ = socket(v4 ? AF_INET : AF_INET6, SOCK_STREAM, 0);
    int yes = 1;  // earlier tests may leave connections of the port in TIME_WAIT
    setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address4{};
    sockaddr_in6 address6{};
    address4.sin_family = AF_INET;
    address4.sin_port = htons(port);
    address4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address6.sin6_family = AF_INET6;
    address6.sin6_port = htons(port);
    address6.sin6_addr = in6addr_loopback;
    const auto* address = v4 ? reinterpret_cast<sockaddr*>(&address4) : reinterpret_cast<sockaddr*>(&address6);
    listening_ = bind(fd_, address, v4 ? sizeof address4 : sizeof address6) == 0 && listen(fd_, 1) == 0;
  }
  ~PortHolder() { close(fd_); }
  bool listening() const { return listening_; }

 private:
  int fd_ = -1;
  bool listening_ = false;
};

TEST(Executable, APortAlreadyTakenOnEitherLoopbackAddressEndsStartUpWith101) {
  for (const auto& [on, written] : {std::pair{test_support::Loopback::v4, "127.0.0.1:9527"},
                                   std::pair{test_support::Loopback::v6, "[::1]:9527"}}) {
    const PortHolder holder(on);
    ASSERT_TRUE(holder.listening()) << written;
    Child app(FIXTURE_EXE);
    EXPECT_EQ(app.wait_for_exit(), 101) << written;
    const auto error = app.standard_error();
    EXPECT_NE(error.find(std::string("Unable to spawn server: cannot listen on ") + written + ": Address already in use"),
              std::string::npos)
        << error;
  }
}

TEST(Executable, AContextThatCannotBeBuiltIsReportedAndEndsWith101) {
  Child app(BAD_CONTEXT_EXE);
  EXPECT_EQ(app.wait_for_exit(), 101);
  const auto error = app.standard_error();
  const auto report = error.find("thread 'build-context' panicked: invalid version \"1.0\"");
  const auto notice = error.find("the generated application context panicked during creation");
  EXPECT_NE(report, std::string::npos) << error;
  EXPECT_NE(notice, std::string::npos) << error;
  EXPECT_LT(report, notice) << error;
  // It ends before the page server is started.
  EXPECT_FALSE(test_support::raw_exchange(port, test_support::raw_request("GET", "/")));
}
