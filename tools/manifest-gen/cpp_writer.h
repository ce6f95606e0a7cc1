#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// C++ source spellings of constant data for the generated manifest.
namespace cpp {

// A quoted string literal for any bytes (octal escapes, so no escape can run
// into the character after it).
std::string string_literal(std::string_view bytes);

// Adjacent string literals of at most `line_width` characters each, one per line.
std::string bytes_literal(std::span<const std::uint8_t> bytes, std::size_t line_width = 100);

}  // namespace cpp
