// Checks the table an executable carries against the folder it was built from
// (EMBEDDED_FOLDER), so it runs for the fixture and for the product build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "manifest/generated.h"

namespace fs = std::filesystem;

namespace {

// Builds a new view over the generated table on each call.
manifest::EmbeddedFiles files() { return manifest::EmbeddedFiles(manifest::generated::embedded_table()); }

// istreambuf_iterator reads every byte without skipping whitespace; a file that cannot be opened
// gives an empty vector.
std::vector<std::uint8_t> read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(EmbeddedFiles, HoldsEveryFileOfTheFolderAndNothingElse) {
  std::set<std::string> on_disk;
  // Keys are paths relative to EMBEDDED_FOLDER with forward slashes and a leading slash, so a
  // top-level index.html becomes "/index.html"; folders get no key.
  for (const auto& entry : fs::recursive_directory_iterator(EMBEDDED_FOLDER))
    if (entry.is_regular_file()) on_disk.insert("/" + fs::relative(entry.path(), EMBEDDED_FOLDER).generic_string());
  std::set<std::string> embedded;
  for (auto key : files().keys()) embedded.insert(std::string(key));
  EXPECT_EQ(embedded, on_disk);
  EXPECT_TRUE(embedded.count("/index.html"));
}

TEST(EmbeddedFiles, EveryKeyDecompressesToTheBytesOfItsFile) {
  for (auto key : files().keys()) {
    auto bytes = files().get(key);
    ASSERT_TRUE(bytes) << key;
    // Dropping the leading slash makes the key join onto the folder path; an absolute right-hand
    // side would replace the folder instead.
    EXPECT_TRUE(*bytes == read(fs::path(EMBEDDED_FOLDER) / std::string(key.substr(1)))) << key;
  }
}

TEST(EmbeddedFiles, OnlyTheExactKeyOfAFileFindsIt) {
  // Lookup is exact: no case folding, no trailing or doubled slash, no folder key and no prefix
  // match.
  for (const char* key : {"index.html", "/Index.html", "/index.html/", "//index.html", "/assets", "/assets/", "/", "",
                          "/index.htm"})
    EXPECT_FALSE(files().get(key)) << key;
  // The explicit length keeps the trailing NUL in the view, so a key matching only up to a
  // C-string terminator must also miss.
  EXPECT_FALSE(files().get(std::string_view("/index.html\0", 12)));
}

TEST(EmbeddedFiles, TheConstructorCarriesTheConfiguration) {
  // inner builds the whole context from the table, so the configuration fixed at build time can be
  // checked field by field.
  const auto context = manifest::generated::inner(manifest::generated::embedded_table());
  const auto& config = context.config;
  EXPECT_EQ(config.product_name, "Brambleworth");
  EXPECT_EQ(config.version, (manifest::SemanticVersion{1, 0, 0, "", ""}));
  EXPECT_EQ(config.dev_url.to_string(), "http://localhost:5173/");
  EXPECT_EQ(config.frontend_dist, "../dist");
  EXPECT_EQ(config.content_security_policy, std::nullopt);
  ASSERT_EQ(config.windows.size(), 1u);
  EXPECT_EQ(config.windows[0].label, "main");
  EXPECT_EQ(config.windows[0].url, "index.html");
  EXPECT_EQ(config.windows[0].title, "Brambleworth");
  EXPECT_EQ(config.windows[0].width, 1280u);
  EXPECT_EQ(config.windows[0].height, 800u);
  EXPECT_FALSE(config.windows[0].create);
  EXPECT_EQ(config.bundle_icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                           "icons/128x128@2x.png", "icons/icon.icns",
                                                           "icons/icon.ico"}));
  EXPECT_EQ(context.package.name, "Brambleworth");
  EXPECT_EQ(context.package.version, (manifest::SemanticVersion{1, 0, 0, "", ""}));
  EXPECT_EQ(context.package.authors, "you");
  EXPECT_EQ(context.package.crate_name, "app");
  EXPECT_EQ(context.default_icon.size(), 4096u);
  EXPECT_TRUE(context.files.contains("/index.html"));
}

TEST(EmbeddedFiles, DataThatDoesNotDecompressCountsAsMissing) {
  static const std::uint8_t garbage[] = {0x1b, 0xff, 0xff, 0xff, 0x00, 0x13};
  static const manifest::EmbeddedEntry slots[] = {{"/index.html", garbage, sizeof garbage, 12}};
  static const std::uint16_t pilots[] = {0};
  // A hand-built one-slot table whose data is not Brotli: the key is found, yet get returns
  // nothing because decoding fails.
  static const manifest::EmbeddedTable table{1, pilots, slots};
  manifest::EmbeddedFiles broken(table);
  EXPECT_TRUE(broken.contains("/index.html"));
  EXPECT_FALSE(broken.get("/index.html"));
}

TEST(EmbeddedFiles, ADecodedSizeOtherThanTheTablesCountsAsMissing) {
  const auto table = files();
  const auto size = table.size_of("/index.html");
  ASSERT_TRUE(size);
  ASSERT_GT(*size, 0u);
  std::vector<std::uint8_t> bytes(*size + 1);
  EXPECT_FALSE(table.read_into("/index.html", bytes));
  // A buffer one byte too large or one too small is refused; only exactly size_of bytes succeeds.
  EXPECT_FALSE(table.read_into("/index.html", std::span(bytes).first(*size - 1)));
  EXPECT_TRUE(table.read_into("/index.html", std::span(bytes).first(*size)));
  EXPECT_FALSE(table.size_of("/no-such-file"));
  // An empty input fails even when the expected output is empty too.
  EXPECT_FALSE(manifest::brotli_decode_into({}, {}));
}
