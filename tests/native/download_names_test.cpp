/*
 * Tests shell::safe_file_name, which turns a suggested name into a single path component, and
 * shell::free_destination, which picks a path in a folder that a caller-given predicate does not
 * report as taken. A taken name gets " (n)" before its extension, counting up from 1, and a
 * leading dot does not start an extension.
 */
#include "shell/download_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using shell::free_destination;
using shell::safe_file_name;

TEST(DownloadNames, KeepsEveryCharacterButSlashAndNul) {
  EXPECT_EQ(safe_file_name("Talk-2026-12-16T06:00:00.000Z.pdf"), "Talk-2026-12-16T06:00:00.000Z.pdf");
  // Each slash becomes an underscore, so the name cannot leave the folder; the dots themselves
  // stay.
  EXPECT_EQ(safe_file_name("../../x/y.png"), ".._.._x_y.png");
  EXPECT_EQ(safe_file_name(std::string("a\0b.pdf", 7)), "a_b.pdf");
  EXPECT_EQ(safe_file_name("Ünïcode \"quoted\" <b>.pdf"), "Ünïcode \"quoted\" <b>.pdf");
}

TEST(DownloadNames, FolderNamesBecomeDownload) {
  for (const char* name : {"", ".", ".."}) EXPECT_EQ(safe_file_name(name), "download") << name;
}

TEST(DownloadNames, NumbersATakenNameBeforeItsExtension) {
  std::set<std::string> existing{"/d/Talk.pdf", "/d/Talk (1).pdf", "/d/notes", "/d/.hidden"};
  const auto taken = [&](const std::filesystem::path& p) { return existing.contains(p.string()); };
  // Both Talk.pdf and Talk (1).pdf are taken, so the counting goes on to 2.
  EXPECT_EQ(free_destination("/d", "Talk.pdf", taken)->string(), "/d/Talk (2).pdf");
  EXPECT_EQ(free_destination("/d", "notes", taken)->string(), "/d/notes (1)");
  EXPECT_EQ(free_destination("/d", ".hidden", taken)->string(), "/d/.hidden (1)");
  EXPECT_EQ(free_destination("/d", "a.b.png", taken)->string(), "/d/a.b.png");
}

TEST(DownloadNames, AClimbingTitleStaysInTheFolder) {
  const auto none = [](const std::filesystem::path&) { return false; };
  const auto path = free_destination("/home/u/Downloads", "../../x/y", none);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->parent_path(), "/home/u/Downloads");
  EXPECT_EQ(path->filename(), ".._.._x_y");
  EXPECT_EQ(free_destination("/home/u/Downloads", "..", none)->filename(), "download");
}

}  // namespace
