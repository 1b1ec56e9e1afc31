// Feeds any bytes to StrToInt and aborts when it disagrees with the reference: a value for exactly
// the integer forms, and for every other text the conversion error with its exact message.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "exception.h"
#include "int_conversion.h"
#include "integer_reference.h"

namespace {

[[noreturn]] void Disagree(const std::string& text, const std::string& what) {
  std::fprintf(stderr, "StrToInt(\"%s\") %s\n", text.c_str(), what.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = ReferenceInteger(text);
  try {
    const std::int32_t value = StrToInt(text);
    if (!expected) Disagree(text, "gave " + std::to_string(value) + " for no integer");
    if (value != *expected) {
      Disagree(text, "gave " + std::to_string(value) + ", not " + std::to_string(*expected));
    }
  } catch (const EConvertError& error) {
    if (expected) Disagree(text, "refused " + std::to_string(*expected));
    if (error.Message() != "'" + text + "' is not a valid integer value") {
      Disagree(text, "refused with \"" + error.Message() + "\"");
    }
  }
  return 0;
}
