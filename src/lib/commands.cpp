/*
 * Serves the program's one bridge command, which returns a file from the capture folder as Base64
 * text. dispatch_command reads the path argument and derives the folder from the app identifier.
 * read_file_as_base64 then checks the path against that folder, reads the whole file through a
 * descriptor that is closed on every return, and encodes it with GLib. Every failure it returns
 * starts with the same read-failure text.
 */
#include "lib/commands.h"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "capture/capture_folder.h"
#include "shell/args.h"
#include "shell/os_error.h"
#include "shell/plugin.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view read_failure = "failed to read file: ";

base::Failure failure(const std::string& reason) { return base::fail(std::string(read_failure) + reason); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads the whole file; the system's text for the error otherwise.
base::Result<std::string> read_whole(const fs::path& path) {
  const auto system_error = [](int error) { return base::fail(shell::os_error_text(error)); };
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  const int fd = file.get();
  // A failed open leaves a negative descriptor, which the wrapper's destructor then skips.
  if (fd < 0) return system_error(errno);
  struct stat info{};
  if (::fstat(fd, &info) != 0) return system_error(errno);
  // Opening a directory read-only can succeed, so it is turned away here with EISDIR.
  if (S_ISDIR(info.st_mode)) return system_error(EISDIR);
  // Read straight into the result; a file that grows meanwhile is read on.
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  for (;;) {
    // A full buffer grows by 64 KiB so the next read can show whether the file went on. A 100-byte
    // file fills 100 bytes, gets room for 65636, the next read returns 0, and the resize trims it
    // back to 100.
    if (filled == bytes.size()) bytes.resize(bytes.size() + (1 << 16));
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got == 0) break;
    if (got < 0) {
      // A read interrupted by a signal is retried rather than reported.
      if (errno == EINTR) continue;
      return system_error(errno);
    }
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}

}  // namespace

shell::Answer read_file_as_base64(const fs::path& path, const fs::path& folder) {
  const auto file = capture::find_in_folder(path, folder);
  // The outside check comes first, and the file that is read is the resolved file.path, not the
  // caller's path.
  if (file.outside) return failure("the path lies outside the capture folder, the only folder this command reads");
  if (file.error) return failure(shell::os_error_text(file.error.value()));
  const auto bytes = read_whole(file.path);
  if (!bytes) return failure(bytes.error());
  const std::string& data = bytes.value();
  // GLib's encoder writes into our buffer: a capture is megabytes, so no
  // extra copy of the text.
  std::string text((data.size() / 3 + 1) * 4 + 4, '\0');
  // GLib asks for (n/3+1)*4+4 bytes when no line breaks are written; for 10 input bytes that is
  // 20, of which 16 are used, and the resize trims the rest. An empty file gives an empty string.
  gint state = 0, save = 0;
  gsize written = g_base64_encode_step(reinterpret_cast<const guchar*>(data.data()), data.size(), FALSE,
                                       text.data(), &state, &save);
  written += g_base64_encode_close(FALSE, text.data() + written, &state, &save);
  text.resize(written);
  return shell::Json(std::move(text));
}

bool dispatch_command(shell::Invocation& invocation) {
  if (invocation.command != "read_file_as_base64") return false;
  auto path = shell::string_arg(invocation.args, "path", invocation.command);
  if (!path) {
    invocation.responder.reject(path.error());
    return true;
  }
  // With no app, the folder comes from an empty identifier.
  const fs::path folder = capture::capture_folder(invocation.app ? invocation.app->identifier : "");
  invocation.responder.respond(read_file_as_base64(path.value(), folder));
  return true;
}

bool invoke_handler_shim(shell::Invocation& invocation) { return dispatch_command(invocation); }

}  // namespace app
