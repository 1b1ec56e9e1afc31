#pragma once

#include <span>
#include <vector>

#include "ansi_string.h"
#include "canvas.h"
#include "map_layout.h"
#include "search_marks.h"

// The legend of the picture: a framed box at the client's bottom left, over the picture and not
// scrolled with it, a row a style that the picture shows, its sample beside its name.

enum class LegendSample { kCurrentRoad, kPassedRoad, kRoute, kDeferred, kShortest };

struct LegendRow {
  LegendSample sample;
  AnsiString name;
};

// The rows for what the layout and the marks hold, in a fixed order; none when there is nothing
// to name.
std::vector<LegendRow> LegendOf(const MapLayout& layout, const MapSearchMarks& marks);

// Where the legend of the rows stands in a client of that size: within it, as far as it fits.
TRectF LegendBox(TCanvas& canvas, std::span<const LegendRow> rows, double client_width,
                 double client_height);

void PaintLegend(TCanvas& canvas, std::span<const LegendRow> rows, double client_width,
                 double client_height);
