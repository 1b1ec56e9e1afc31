#pragma once

// The road network's window's picture as the screen shows it, read a pixel at a time: each side
// takes it with its own means, so that one table of probes runs on both.

#include <cstdio>
#include <memory>
#include <string>

#include "Unit2.h"
#include "ansi_string.h"
#include "font.h"
#include "map_layout.h"

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  // As #rrggbb.
  std::string Describe() const {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", red & 0xFF, green & 0xFF, blue & 0xFF);
    return text;
  }
};

class MapPicture {
 public:
  virtual ~MapPicture() = default;
  // The device pixel under a point of the client, given in the designer's pixels.
  virtual Rgb At(MapPoint client) const = 0;
};

// What the picture shows now; a failure of the test when it is not drawn at the desktop's scale.
std::unique_ptr<MapPicture> PictureOf(TForm2& map);

// The text's width in the font as the screen draws it in the picture at the desktop's scale, in
// the designer's pixels: measured by the side's own means, not through the canvas that draws it.
double ScreenTextWidth(TForm2& map, const TFont& font, const AnsiString& text);
