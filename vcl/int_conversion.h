#pragma once

#include <cstdint>

#include "ansi_string.h"

// Leading blanks, then an optional sign and decimal digits, or an unsigned hexadecimal number
// introduced by "$", "x", "X", "0x" or "0X" (its 32-bit pattern, so "$FFFFFFFF" is -1). Anything
// else, or a value that does not fit in 32 bits, raises EConvertError.
std::int32_t StrToInt(const AnsiString& text);

AnsiString IntToStr(std::int64_t value);
