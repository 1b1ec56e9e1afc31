#pragma once

#include <algorithm>

#include "canvas.h"
#include "font.h"

// How the picture of the network looks. Every mark differs from the rest by more than its colour,
// for eyes that do not tell the colours apart: the route is thicker, its first and last roads
// filled with it; a search's road has a dark outline and a pointer, the roads it passed are filled
// a darker shade, the branches it keeps waiting are dashed and numbered, and the shortest route is
// dashed, thick, and drawn beside the route where they share a leg. What is selected in the tree
// has a halo of its own colour.
constexpr TColor kBackgroundColour = clWhite;
constexpr TColor kRouteColour = ColorOfRGB(200, 0, 0);
constexpr TColor kRouteRoadColour = ColorOfRGB(255, 228, 228);
constexpr TColor kRoadColour = clWhite;
constexpr TColor kLineColour = ColorOfRGB(100, 100, 100);
constexpr TColor kTextColour = clBlack;
constexpr TColor kMarkColour = ColorOfRGB(0, 100, 220);
constexpr TColor kCurrentColour = ColorOfRGB(25, 25, 25);
constexpr TColor kPassedColour = ColorOfRGB(205, 205, 205);
constexpr TColor kDeferredColour = ColorOfRGB(215, 115, 0);
constexpr TColor kBadgeColour = ColorOfRGB(255, 238, 214);  // inside a branch's number
constexpr TColor kShortestColour = ColorOfRGB(0, 135, 145);

// The picture's font at a zoom of 1; it is laid out in this font and zoomed with it.
const TFont kMapFont{"MS Sans Serif", -14};

// Widths at a zoom of 1, and the least they shrink to as the picture is zoomed out, so that the
// route stays thicker than the rest however far out.
struct Width {
  double at_one, least;
  double At(double zoom) const { return std::max(at_one * zoom, least); }
};
constexpr Width kLine{1.2, 0.8};
constexpr Width kRouteLine{4, 2.5};
constexpr Width kDeferredLine{2.4, 1.6};
constexpr Width kShortestLine{3.2, 2};
constexpr Width kFrame{1, 0.8};
constexpr Width kRouteFrame{3, 2};
constexpr Width kHalo{5, 3};
constexpr Width kCurrentOutline{3.5, 2};

// How a connection is drawn: its line, and its arrow's length in text heights (none at 0).
struct LineStyle {
  TColor colour;
  Width width;
  TPenStyle dash;
  double arrow;
};
constexpr LineStyle kPlainStyle{kLineColour, kLine, psSolid, 0.5};
constexpr LineStyle kRouteStyle{kRouteColour, kRouteLine, psSolid, 0.7};
constexpr LineStyle kDeferredStyle{kDeferredColour, kDeferredLine, psDash, 0.6};
constexpr LineStyle kShortestStyle{kShortestColour, kShortestLine, psDash, 0};
