#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "lib/commands.h"

namespace {

namespace fs = std::filesystem;

class ReadFileAsBase64 : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/read-file-test-XXXXXX";
    root_ = mkdtemp(pattern);
    folder_ = root_ / "data" / "captures";
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

  shell::Answer read(const fs::path& path) { return app::read_file_as_base64(path, folder_); }

  fs::path root_;
  fs::path folder_;
};

struct PaddingCase {
  std::string bytes;
  const char* base64;
};

class Base64Padding : public ReadFileAsBase64, public testing::WithParamInterface<PaddingCase> {};

TEST_P(Base64Padding, FollowsTheStandardAlphabetAndPadding) {
  const auto answer = read(write(folder_ / "window-1.png", GetParam().bytes));
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer.value(), GetParam().base64);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, Base64Padding,
    testing::Values(PaddingCase{"", ""}, PaddingCase{"f", "Zg=="}, PaddingCase{"fo", "Zm8="},
                    PaddingCase{"foo", "Zm9v"}, PaddingCase{"foob", "Zm9vYg=="},
                    PaddingCase{"fooba", "Zm9vYmE="}, PaddingCase{"foobar", "Zm9vYmFy"},
                    PaddingCase{std::string("\xfb\xff\xfe", 3), "+//+"},
                    PaddingCase{std::string("\0\0\0\0", 4), "AAAAAA=="}));

TEST_F(ReadFileAsBase64, LongFileHasNoLineBreaks) {
  const auto answer = read(write(folder_ / "window-2.png", std::string(100000, 'x')));
  ASSERT_TRUE(answer.ok());
  EXPECT_EQ(answer.value().get<std::string>().find('\n'), std::string::npos);
  EXPECT_EQ(answer.value().get<std::string>().size(), 133336u);
}

TEST_F(ReadFileAsBase64, DeletedFileGivesTheSystemsTextForErrorTwo) {
  const auto file = write(folder_ / "window-3.png", "x");
  fs::remove(file);
  const auto answer = read(file);
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "failed to read file: No such file or directory (os error 2)");
}

TEST_F(ReadFileAsBase64, FolderInsteadOfAFileGivesItsOwnOsError) {
  fs::create_directory(folder_ / "sub");
  const auto answer = read(folder_ / "sub");
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "failed to read file: Is a directory (os error 21)");
}

// Runs `body` with the rights of an ordinary user: in a child process that
// gives up root's, when the test runs as root (which reads every file).
std::string as_ordinary_user(const std::function<std::string()>& body) {
  if (geteuid() != 0) return body();
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_fds[0]);
    const gid_t nobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(1);
    const std::string answer = body();
    const bool written = ::write(pipe_fds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
    _exit(written ? 0 : 1);
  }
  close(pipe_fds[1]);
  std::string answer;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer : "the child could not give up root's rights";
}

TEST_F(ReadFileAsBase64, UnreadableFileGivesPermissionDenied) {
  const auto file = write(folder_ / "window-4.png", "x");
  chmod(file.c_str(), 0);
  fs::permissions(root_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  EXPECT_EQ(as_ordinary_user([&] { return read(file).error(); }),
            "failed to read file: Permission denied (os error 13)");
}

TEST_F(ReadFileAsBase64, RefusesEveryPathOutsideTheCaptureFolder) {
  const auto outside = write(root_ / "data" / "secret.txt", "secret");
  fs::create_symlink(outside, folder_ / "link.png");
  fs::create_directories(root_ / "data" / "captures-evil");
  write(root_ / "data" / "captures-evil" / "x.png", "x");
  for (const fs::path& path :
       {outside, folder_ / ".." / "secret.txt", folder_ / "link.png",
        root_ / "data" / "captures-evil" / "x.png", fs::path("/etc/hostname"), folder_}) {
    const auto answer = read(path);
    ASSERT_FALSE(answer.ok()) << path;
    EXPECT_TRUE(answer.error().starts_with("failed to read file: ")) << answer.error();
  }
}

// The folder is checked before the file is looked for, so the answer tells
// nothing about what exists outside it.
TEST_F(ReadFileAsBase64, APathOutsideGetsOneAnswerWhetherOrNotItsFileExists) {
  write(root_ / "data" / "secret.txt", "secret");
  const std::string outside =
      "failed to read file: the path lies outside the capture folder, the only folder this command reads";
  for (const fs::path& path : {root_ / "data" / "secret.txt", root_ / "data" / "missing.txt",
                               folder_ / ".." / "secret.txt", folder_ / ".." / "missing.txt",
                               fs::path("/etc/hostname"), fs::path("/no-such-folder/x.png"), fs::path("")}) {
    EXPECT_EQ(read(path).error(), outside) << path;
  }
  EXPECT_EQ(app::read_file_as_base64(root_ / "data" / "missing.txt", folder_ / "").error(), outside);
  write(folder_ / "window-9.png", "ab");
  EXPECT_EQ(app::read_file_as_base64(folder_ / "window-9.png", folder_ / "").value(), "YWI=");
}

TEST_F(ReadFileAsBase64, RelativePathIsRefusedUnlessItLandsInside) {
  const auto here = fs::current_path();
  fs::current_path(root_);
  write(folder_ / "window-5.png", "ok");
  EXPECT_TRUE(read("data/captures/window-5.png").ok());
  EXPECT_FALSE(read("data/secret.txt").ok());
  fs::current_path(here);
}

TEST_F(ReadFileAsBase64, CaptureFolderReachedThroughALinkStillReadsItsFiles) {
  fs::create_directory_symlink(folder_, root_ / "alias");
  write(folder_ / "window-6.png", "ab");
  const auto answer = app::read_file_as_base64(root_ / "alias" / "window-6.png", root_ / "alias");
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(answer.value(), "YWI=");
}

TEST(DispatchCommand, TakesOnlyItsOwnCommandByExactName) {
  for (const char* name : {"read_file", "READ_FILE_AS_BASE64", "read_file_as_base64 ", ""}) {
    std::optional<shell::Answer> answer;
    shell::Invocation call{name, shell::Json{{"path", "/x"}},
                           shell::Responder([&](shell::Answer o) { answer = std::move(o); })};
    EXPECT_FALSE(app::invoke_handler_shim(call)) << name;
    EXPECT_FALSE(answer) << name;
  }
}

TEST(DispatchCommand, RejectsAMissingPathWithTheInvalidArgumentsText) {
  std::optional<shell::Answer> answer;
  shell::Invocation call{"read_file_as_base64", shell::Json::object(),
                         shell::Responder([&](shell::Answer o) { answer = std::move(o); })};
  EXPECT_TRUE(app::dispatch_command(call));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->error(),
            "invalid args `path` for command `read_file_as_base64`: command read_file_as_base64 "
            "missing required key path");
}

}  // namespace
