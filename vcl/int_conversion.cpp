#include "int_conversion.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "exception.h"

namespace {

// The value of a non-empty run of digits, or none when a character is no digit or the value
// exceeds limit. from_chars takes no sign for an unsigned value and no base prefix.
std::optional<std::uint64_t> Digits(std::string_view digits, int base, std::uint64_t limit) {
  std::uint64_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
  if (error != std::errc() || stop != end || value > limit) return std::nullopt;
  return value;
}

std::optional<std::int32_t> Parse(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  for (std::string_view prefix : {"$", "0x", "0X", "x", "X"}) {
    if (text.starts_with(prefix)) {
      const auto value = Digits(text.substr(prefix.size()), 16, 0xFFFFFFFFu);
      if (!value) return std::nullopt;
      return static_cast<std::int32_t>(static_cast<std::uint32_t>(*value));
    }
  }
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const auto magnitude = Digits(text, 10, negative ? 2147483648u : 2147483647u);
  if (!magnitude) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(*magnitude)
                                            : static_cast<std::int64_t>(*magnitude));
}

}  // namespace

std::int32_t StrToInt(const AnsiString& text) {
  const std::optional<std::int32_t> value = Parse(text);
  if (!value) throw EConvertError("'" + text + "' is not a valid integer value");
  return *value;
}

AnsiString IntToStr(std::int64_t value) { return std::to_string(value); }
