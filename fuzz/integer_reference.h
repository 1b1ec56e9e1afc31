#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The integer a text stands for, or none when it is no integer of the accepted forms. A second
// opinion on StrToInt, decided by comparing digit strings before any arithmetic, so that it shares
// no overflow logic with the conversion it checks.
std::optional<std::int32_t> ReferenceInteger(std::string_view text);
