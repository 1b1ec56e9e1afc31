#include "integer_reference.h"

#include <algorithm>
#include <cstddef>

namespace {

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
  return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexDigitValue(char c) {
  if (IsDecimalDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// The length of the prefix that introduces a hexadecimal number, 0 when there is none.
std::size_t HexPrefixLength(std::string_view text) {
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  return 0;
}

// The digits without leading zeros, keeping one digit of an all-zero run.
std::string_view Significant(std::string_view digits) {
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
  return digits.substr(first);
}

std::optional<std::int32_t> Hexadecimal(std::string_view digits) {
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsHexDigit)) return std::nullopt;
  const std::string_view significant = Significant(digits);
  if (significant.size() > 8) return std::nullopt;
  std::uint32_t pattern = 0;
  for (char c : significant)
    pattern = (pattern << 4) | static_cast<std::uint32_t>(HexDigitValue(c));
  return static_cast<std::int32_t>(pattern);
}

// Decimal digit strings without leading zeros order like their values when the shorter comes first
// and those of equal length compare character by character.
bool AtMost(std::string_view digits, std::string_view limit) {
  return digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
}

std::optional<std::int32_t> Decimal(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDecimalDigit)) return std::nullopt;
  const std::string_view significant = Significant(text);
  if (!AtMost(significant, negative ? "2147483648" : "2147483647")) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : significant) magnitude = magnitude * 10 + (c - '0');
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> ReferenceInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const std::size_t prefix = HexPrefixLength(text);
  if (prefix > 0) return Hexadecimal(text.substr(prefix));
  return Decimal(text);
}
