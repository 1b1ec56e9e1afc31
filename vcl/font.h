#pragma once

#include <string>
#include <vector>

#include "ansi_string.h"

// A font as the form describes it: a family and a height; a negative height is the character
// height in pixels.
struct TFont {
  AnsiString Name = "MS Sans Serif";
  int Height = -11;
};

// The faces to draw a font name with, in the order of preference: the first one the system has
// is taken. A name with no substitutes is drawn with the face of that name.
void SetFontSubstitutes(const AnsiString& name, std::vector<AnsiString> faces);
