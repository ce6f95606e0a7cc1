#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Raw RGBA pixels (8 bits a channel) of a PNG that must be exactly side × side.
std::vector<std::uint8_t> read_rgba_icon(const std::filesystem::path& png, unsigned side);
