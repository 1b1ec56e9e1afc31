#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "exception.h"
#include "int_conversion.h"

namespace {

using namespace std::string_literals;

struct ConversionCase {
  std::string text;
  std::optional<std::int32_t> value;  // none: the conversion fails
};

const ConversionCase kConversions[] = {
    {"42", 42},
    {" 42", 42},
    {"   -7", -7},
    {" $1F", 31},  // blanks come before every form, the hexadecimal ones too
    {"  0x1F", 31},
    {" x1F", 31},
    {" X1F", 31},
    {"  0X1F", 31},
    {"+7", 7},
    {"007", 7},
    {"010", 10},                           // decimal, not octal
    {"00000000002147483647", 2147483647},  // leading zeros count for nothing
    {"0", 0},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"$1F", 31},
    {"$1f", 31},
    {"x1f", 31},
    {"X1F", 31},
    {"0x1F", 31},
    {"0X1F", 31},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"$00000000FF", 255},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"Edit3", std::nullopt},
    {"12 ", std::nullopt},
    {"1e3", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"$100000000", std::nullopt},
    {"$G", std::nullopt},
    {"-$1F", std::nullopt},
    {"$ 1F", std::nullopt},  // no blank, and no sign, after the prefix
    {"$+1F", std::nullopt},
    {"--1", std::nullopt},
    {"+", std::nullopt},
    {"- 7", std::nullopt},
    {"\t7", std::nullopt},
    {"１２", std::nullopt},      // full-width digits are not digits
    {"7\0junk"s, std::nullopt},  // the message keeps the text after a NUL byte
};

TEST(StrToInt, AcceptsExactlyTheIntegerForms) {
  for (const ConversionCase& row : kConversions) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    try {
      const std::int32_t value = StrToInt(row.text);
      if (row.value) {
        EXPECT_EQ(value, *row.value);
      } else {
        ADD_FAILURE() << "converted to " << value;
      }
    } catch (const EConvertError& error) {
      if (row.value) {
        ADD_FAILURE() << "refused: " << error.Message();
      } else {
        EXPECT_EQ(error.Message(), std::string("'") + row.text + "' is not a valid integer value");
      }
    }
  }
}

TEST(IntToStr, WritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-125), "-125");
  EXPECT_EQ(IntToStr(6442450941), "6442450941");
}

}  // namespace
