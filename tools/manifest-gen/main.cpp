// Writes the C++ source of one executable's application manifest: the
// constants of the shell configuration, the default icon and the table of
// Brotli-compressed front-end files, with the constructor `inner`.
//
// manifest-gen --config FILE --root DIR --frontend DIR --output FILE [--quality N]
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cpp_writer.h"
#include "frontend_files.h"
#include "icon.h"
#include "manifest/context.h"
#include "permissions.h"
#include "shell_config.h"
#include "table_layout.h"

namespace fs = std::filesystem;
using cpp::string_literal;

namespace {

struct Options {
  fs::path config;
  fs::path root;
  fs::path frontend;
  fs::path output;
  int quality = 11;
};

Options parse_options(int argc, char** argv) {
  std::map<std::string, std::string> values;
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (!flag.starts_with("--") || i + 1 >= argc) throw std::runtime_error("bad argument " + flag);
    values[flag.substr(2)] = argv[++i];
  }
  auto required = [&](const std::string& name) {
    auto it = values.find(name);
    if (it == values.end()) throw std::runtime_error("missing --" + name);
    return it->second;
  };
  Options options{required("config"), required("root"), required("frontend"), required("output")};
  if (values.count("quality")) options.quality = std::stoi(values["quality"]);
  return options;
}

void write_table(std::ostream& out, const std::vector<CompressedFile>& files) {
  for (std::size_t i = 0; i < files.size(); ++i)
    out << "// " << files[i].key << ": " << files[i].original_size << " bytes\n"
        << "const unsigned char file_" << i << "[] =\n" << cpp::bytes_literal(files[i].data) << ";\n\n";

  std::vector<std::string> keys;
  for (const auto& f : files) keys.push_back(f.key);
  const auto layout = lay_out_table(keys);

  out << "constexpr std::uint16_t pilots[] = {";
  for (auto p : layout.pilots) out << p << ",";
  out << "};\n\nconstexpr manifest::EmbeddedEntry slots[] = {\n";
  for (const auto& slot : layout.slots) {
    if (slot)
      out << "    {" << string_literal(files[*slot].key) << ", file_" << *slot << ", " << files[*slot].data.size()
          << ", " << files[*slot].original_size << "},\n";
    else
      out << "    {},\n";
  }
  out << "};\n\nconstexpr manifest::EmbeddedTable table{" << layout.seed << "ULL, pilots, slots};\n\n";
}

void write_icon(std::ostream& out, const std::vector<std::uint8_t>& pixels) {
  out << "constexpr std::uint8_t default_icon[" << pixels.size() << "] = {";
  for (std::size_t i = 0; i < pixels.size(); ++i) out << (i % 32 == 0 ? "\n    " : "") << int(pixels[i]) << ",";
  out << "\n};\n\n";
}

void write_inner(std::ostream& out, const ShellConfig& c, const ResolvedPermissions& permissions) {
  out << "Context inner(const EmbeddedTable& files) {\n"
      << "  Configuration config;\n"
      << "  config.product_name = " << string_literal(c.product_name) << ";\n"
      << "  config.version = version_constant(\"version\", " << string_literal(c.version) << ");\n"
      << "  config.identifier = " << string_literal(c.identifier) << ";\n";
  for (const auto& w : c.windows)
    out << "  config.windows.push_back(WindowEntry{" << string_literal(w.label) << ", " << string_literal(w.url) << ", "
        << string_literal(w.title) << ", " << w.width << ", " << w.height << ", " << std::boolalpha << w.resizable
        << ", " << w.create << "});\n";
  out << "  config.dev_url = url_constant(\"development address\", " << string_literal(c.dev_url) << ");\n"
      << "  config.frontend_dist = " << string_literal(c.frontend_dist) << ";\n";
  for (const auto& icon : c.bundle_icons) out << "  config.bundle_icons.push_back(" << string_literal(icon) << ");\n";
  if (c.csp) out << "  config.content_security_policy = " << string_literal(*c.csp) << ";\n";

  const auto& p = c.package;
  out << "\n  PackageInfo package;\n"
      << "  package.name = " << string_literal(p.name) << ";\n"
      << "  package.version = version_constant(\"package version\", " << string_literal(p.version) << ");\n"
      << "  package.authors = " << string_literal(p.authors) << ";\n"
      << "  package.description = " << string_literal(p.description) << ";\n"
      << "  package.crate_name = " << string_literal(p.crate_name) << ";\n";
  write_permissions(out, permissions);
  out << "\n  return Context{std::move(config), std::move(package), std::span<const std::uint8_t, "
         "default_icon_bytes>(default_icon),\n"
      << "                 EmbeddedFiles(files), std::move(permissions)};\n"
      << "}\n";
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = parse_options(argc, argv);
    const auto config = read_shell_config(options.config);
    if (config.bundle_icons.empty()) throw std::runtime_error("no bundle icons configured");
    const auto icon = read_rgba_icon(options.root / config.bundle_icons.front(), manifest::default_icon_side);
    const auto files = compress_folder(options.frontend, options.quality);

    std::ostringstream out;
    out << "// Generated by manifest-gen; do not edit.\n"
        << "#include <cstdint>\n#include <span>\n#include <utility>\n\n"
        << "#include \"manifest/constants.h\"\n#include \"manifest/generated.h\"\n\n"
        << "namespace {\n\n";
    write_table(out, files);
    write_icon(out, icon);
    out << "}  // namespace\n\nnamespace manifest::generated {\n\n"
        << "const EmbeddedTable& embedded_table() { return table; }\n\n";
    write_inner(out, config, resolve_permissions(options.root / "permissions"));
    out << "\n}  // namespace manifest::generated\n";

    // Written whole or not at all, so an interrupted build never leaves half a table.
    const auto partial = fs::path(options.output.string() + ".partial");
    {
      std::ofstream file(partial, std::ios::binary);
      file << out.str();
      if (!file) throw std::runtime_error("cannot write " + partial.string());
    }
    fs::rename(partial, options.output);
  } catch (const std::exception& e) {
    std::cerr << "manifest-gen: " << e.what() << "\n";
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
