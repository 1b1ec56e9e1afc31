#pragma once

#include <span>
#include <vector>

#include "ansi_string.h"
#include "canvas.h"
#include "map_style.h"

// The picture's shapes in client pixels, drawn alike in the picture, at its zoom, and in its
// legend.

// The line through points in the style, its last stretch ending at the arrow's base and the arrow
// itself, arrow long, pointing along the last stretch to the last point. points is changed.
void DrawLine(TCanvas& canvas, std::vector<TPointF>& points, const LineStyle& style, double width,
              double arrow);

// points moved sideways by distance, to the right of the way they go (down on a line going right):
// each corner moves along the bisector so that each stretch stays parallel to its own.
void OffsetLine(std::vector<TPointF>& points, double distance);

// The triangle pointing down at tip, size high and wide.
void DrawPointer(TCanvas& canvas, TPointF tip, double size);

// A branch's number in a rounded badge, height high, the middle of its right side at right, in the
// canvas's Font, which the badge widens to fit; text false draws the badge alone.
void DrawBadge(TCanvas& canvas, TPointF right, double height, const AnsiString& number, bool text);
