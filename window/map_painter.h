#pragma once

#include <cstddef>

#include "canvas.h"
#include "map_layout.h"
#include "map_style.h"
#include "map_view.h"
#include "search_marks.h"

// What the tree has selected: a road, and one of its connections when a connection is selected.
struct MapMark {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t road = kNone;  // indices into the layout's
  std::size_t connection = kNone;
};

// The layout as the viewport shows it, over the whole client, with the search's marks (a moment's
// route in place of the layout's) and the legend of what it shows in the client's bottom left
// corner: only what is in view is drawn, and no text when it would be too small to read.
void PaintMap(TCanvas& canvas, const MapLayout& layout, const MapIndex& index,
              const MapViewport& viewport, const MapMark& mark, const MapSearchMarks& search);

// The layout's measures in the picture's font, for the layout to make every box fit its name.
MapMetrics MetricsOf(TCanvas& canvas);
