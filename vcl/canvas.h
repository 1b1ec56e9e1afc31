#pragma once

#include <cstdint>
#include <span>

#include "ansi_string.h"
#include "font.h"

// A colour as VCL keeps it: 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor ColorOfRGB(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}
constexpr unsigned RedOf(TColor color) { return color & 0xFF; }
constexpr unsigned GreenOf(TColor color) { return color >> 8 & 0xFF; }
constexpr unsigned BlueOf(TColor color) { return color >> 16 & 0xFF; }

constexpr TColor clBlack = ColorOfRGB(0, 0, 0);
constexpr TColor clWhite = ColorOfRGB(255, 255, 255);

struct TPointF {
  double X = 0;
  double Y = 0;
};

struct TRectF {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
};

// A dashed pen draws dashes three of its widths long with gaps of two, on every side alike.
enum TPenStyle { psSolid, psDash };

struct TPen {
  TColor Color = clBlack;
  double Width = 1;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
};

// What a control draws on, in the designer's pixels at 96 dots per inch from the control's top
// left: each side scales to the desktop's resolution, so that a pen of width 1 is two device
// pixels wide at a scale of 2. Coordinates are fractional, for a side that draws on whole device
// pixels to round at the desktop's scale rather than before it. Every call draws with the Pen,
// Brush, Font and FontColor as they are when it is made; shapes are smoothed (antialiased).
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TColor FontColor = clBlack;

  // The rectangle in the Brush's colour, with no outline.
  virtual void FillRect(const TRectF& rect) = 0;
  // Filled with the Brush, outlined with the Pen centred on the rectangle's edge.
  virtual void RoundRect(const TRectF& rect, double radius) = 0;
  // The lines from each point to the next, in the Pen: joined round, cut square at the ends.
  virtual void Polyline(std::span<const TPointF> points) = 0;
  // The closed shape, filled with the Brush and outlined with the Pen.
  virtual void Polygon(std::span<const TPointF> points) = 0;
  // One line of text in the Font and FontColor, its top left at (x, y), on no background, with
  // what falls outside rect cut off.
  virtual void TextRect(const TRectF& rect, double x, double y, const AnsiString& text) = 0;

  // The text's advance and the height of a line in the Font. Measuring works at any time, also
  // outside painting.
  virtual double TextWidth(const AnsiString& text) = 0;
  virtual double TextHeight() = 0;
};
