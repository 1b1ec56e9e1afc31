#pragma once

#include <cstddef>

#include "canvas.h"
#include "font.h"
#include "map_layout.h"
#include "map_view.h"

// How the picture of the network looks. The route is drawn in a strong colour and, for eyes that do
// not tell it apart, thicker too, its first and last roads filled with it; what is selected in the
// tree has a halo of its own colour.
constexpr TColor kBackgroundColour = clWhite;
constexpr TColor kRouteColour = ColorOfRGB(200, 0, 0);
constexpr TColor kRouteRoadColour = ColorOfRGB(255, 228, 228);
constexpr TColor kRoadColour = clWhite;
constexpr TColor kLineColour = ColorOfRGB(100, 100, 100);
constexpr TColor kTextColour = clBlack;
constexpr TColor kMarkColour = ColorOfRGB(0, 100, 220);

// The picture's font at a zoom of 1; it is laid out in this font and zoomed with it.
const TFont kMapFont{"MS Sans Serif", -14};

// What the tree has selected: a road, and one of its connections when a connection is selected.
struct MapMark {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t road = kNone;  // indices into the layout's
  std::size_t connection = kNone;
};

// The layout as the viewport shows it, over the whole client: only what is in view is drawn, and
// no text when it would be too small to read.
void PaintMap(TCanvas& canvas, const MapLayout& layout, const MapIndex& index,
              const MapViewport& viewport, const MapMark& mark);

// The layout's measures in the picture's font, for the layout to make every box fit its name.
MapMetrics MetricsOf(TCanvas& canvas);
