#pragma once

#include <QFont>

#include "ansi_string.h"

// A font as the form describes it: a family and a height; a negative height is the character
// height in pixels.
struct TFont {
  AnsiString Name = "MS Sans Serif";
  int Height = -11;
};

QFont ToQFont(const TFont& font);
