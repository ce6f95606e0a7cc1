#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The bytes of a file of the fixture front end (FIXTURE_SITE).
inline std::string fixture_file(const std::string& relative) {
  std::ifstream in(std::filesystem::path(FIXTURE_SITE) / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
