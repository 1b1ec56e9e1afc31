#pragma once

#include <string_view>

// Whether a UTF-8 road name is empty or made of white space alone (Unicode's White_Space: spaces,
// tabs, line breaks, the ideographic space U+3000 and the like), so that it would show as nothing.
// A name that is not valid UTF-8 holds something other than white space.
bool IsBlankName(std::string_view name);
