/*
 * Spells arbitrary bytes as C++ string literal source. Printable ASCII is kept as is, and any
 * other byte becomes a three-digit octal escape; the splitting function shares the same escaping
 * rule.
 */
#include "cpp_writer.h"

namespace cpp {
namespace {

void append_escaped(std::string& out, unsigned char c) {
  if (c == '"' || c == '\\') {
    out += '\\';
    out += static_cast<char>(c);
  } else if (c >= 0x20 && c < 0x7f && c != '?') {  // "??" would start a trigraph in older dialects
    out += static_cast<char>(c);
  } else {
    out += '\\';
    // Always three octal digits, so byte 10 becomes \012 and a digit that follows it can't be read
    // as part of the escape.
    out += static_cast<char>('0' + ((c >> 6) & 7));
    out += static_cast<char>('0' + ((c >> 3) & 7));
    out += static_cast<char>('0' + (c & 7));
  }
}

}  // namespace

std::string string_literal(std::string_view bytes) {
  std::string out = "\"";
  for (unsigned char c : bytes) append_escaped(out, c);
  return out + "\"";
}

std::string bytes_literal(std::span<const std::uint8_t> bytes, std::size_t line_width) {
  std::string out;
  out.reserve(bytes.size() * 3);
  std::size_t line_start = 0;
  out += "\"";
  for (auto c : bytes) {
    // The check runs before each byte is added, so a line can pass line_width by up to one
    // escape's length.
    if (out.size() - line_start >= line_width) {
      out += "\"\n\"";
      // line_start now points at the new line's opening quote, so every line is measured from its
      // quote just as the first one is.
      line_start = out.size() - 1;
    }
    append_escaped(out, c);
  }
  return out + "\"";
}

}  // namespace cpp
