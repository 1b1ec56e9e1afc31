#pragma once

#include <vector>

#include "ansi_string.h"
#include "font.h"

// The faces set for the font's name, in the order of preference; the name alone when none are.
std::vector<AnsiString> FacesFor(const TFont& font);
