#include "blank_name.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

// Unicode's White_Space code points.
bool IsWhiteSpace(char32_t c) {
  static constexpr char32_t kSingles[] = {0x20,   0x85,   0xA0,   0x1680, 0x2028,
                                          0x2029, 0x202F, 0x205F, 0x3000};
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x2000 && c <= 0x200A) ||
         std::find(std::begin(kSingles), std::end(kSingles), c) != std::end(kSingles);
}

// The code point that starts at text[at], moving at past it; none for an ill-formed sequence, an
// overlong one among them, which a toolkit shows as a replacement character, not as a blank.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const std::size_t length = lead >= 0xF8   ? 0
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 0;
  if (length == 0 || at + length - 1 > text.size()) return std::nullopt;
  char32_t c = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at++]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  static constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[length] || c > 0x10FFFF) return std::nullopt;
  return c;
}

}  // namespace

bool IsBlankName(std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const std::optional<char32_t> c = NextCodePoint(name, at);
    if (!c || !IsWhiteSpace(*c)) return false;
  }
  return true;
}
