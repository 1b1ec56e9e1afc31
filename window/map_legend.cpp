#include "map_legend.h"

#include <algorithm>

#include "map_shapes.h"
#include "map_style.h"

namespace {

// The legend keeps its size however the picture is zoomed.
const TFont kLegendFont{"MS Sans Serif", -13};
constexpr double kMargin = 8;  // from the client's sides
constexpr double kPadX = 8;
constexpr double kPadY = 5;
constexpr double kSampleWidth = 44;
constexpr double kGap = 8;  // between a sample and its name
constexpr double kRadius = 4;

bool Any(const std::vector<bool>& flags) {
  return std::find(flags.begin(), flags.end(), true) != flags.end();
}

double RowHeight(TCanvas& canvas) { return std::max(canvas.TextHeight(), 16.0) + 6; }

void DrawSample(TCanvas& canvas, LegendSample sample, double left, double middle) {
  const double right = left + kSampleWidth;
  std::vector<TPointF> line{{left + 2, middle}, {right - 2, middle}};
  switch (sample) {
    case LegendSample::kCurrentRoad: {
      const TRectF box{left + 8, middle - 3, right - 8, middle + 7};
      const double outline = kCurrentOutline.at_one;
      canvas.Pen = {kCurrentColour, 1};
      canvas.Brush.Color = kCurrentColour;
      canvas.RoundRect(
          {box.Left - outline, box.Top - outline, box.Right + outline, box.Bottom + outline},
          2 + outline);
      canvas.Pen = {kLineColour, kFrame.at_one};
      canvas.Brush.Color = kRoadColour;
      canvas.RoundRect(box, 2);
      DrawPointer(canvas, {(box.Left + box.Right) / 2, box.Top - outline - 1}, 6);
      break;
    }
    case LegendSample::kPassedRoad:
      canvas.Pen = {kLineColour, kFrame.at_one};
      canvas.Brush.Color = kPassedColour;
      canvas.RoundRect({left + 8, middle - 6, right - 8, middle + 6}, 3);
      break;
    case LegendSample::kRoute:
      DrawLine(canvas, line, kRouteStyle, kRouteLine.at_one, 10);
      break;
    case LegendSample::kDeferred: {
      line.front().X = left + 17;
      DrawLine(canvas, line, kDeferredStyle, kDeferredLine.at_one, 8);
      DrawBadge(canvas, {left + 16, middle}, 16, "1", true);
      break;
    }
    case LegendSample::kShortest:
      DrawLine(canvas, line, kShortestStyle, kShortestLine.at_one, 0);
      break;
  }
}

}  // namespace

std::vector<LegendRow> LegendOf(const MapLayout& layout, const MapSearchMarks& marks) {
  std::vector<LegendRow> rows;
  if (marks.moment) {
    if (marks.current != MapLayout::kNoRoad)
      rows.push_back({LegendSample::kCurrentRoad, "目前道路"});
    if (Any(marks.passed)) rows.push_back({LegendSample::kPassedRoad, "已走過"});
    if (Any(marks.on_route)) rows.push_back({LegendSample::kRoute, "目前路徑"});
    if (!marks.deferred.empty()) {
      rows.push_back({LegendSample::kDeferred, "記下的分支（依序號回頭）"});
    }
  } else if (layout.route_start != MapLayout::kNoRoad) {
    rows.push_back({LegendSample::kRoute, "路徑"});
  }
  if (!marks.shortest.empty()) rows.push_back({LegendSample::kShortest, "最短路徑"});
  return rows;
}

TRectF LegendBox(TCanvas& canvas, std::span<const LegendRow> rows, double client_width,
                 double client_height) {
  canvas.Font = kLegendFont;
  double names = 0;
  for (const LegendRow& row : rows) names = std::max(names, canvas.TextWidth(row.name));
  const double width = 2 * kPadX + kSampleWidth + kGap + names;
  const double height = 2 * kPadY + static_cast<double>(rows.size()) * RowHeight(canvas);
  const double left = std::max(0.0, std::min(kMargin, client_width - width));
  const double top = std::max(0.0, client_height - kMargin - height);
  return {left, top, left + width, top + height};
}

void PaintLegend(TCanvas& canvas, std::span<const LegendRow> rows, double client_width,
                 double client_height) {
  if (rows.empty()) return;
  const TRectF box = LegendBox(canvas, rows, client_width, client_height);
  canvas.Pen = {kLineColour, 1};
  canvas.Brush.Color = kBackgroundColour;
  canvas.RoundRect(box, kRadius);
  const double row_height = RowHeight(canvas);
  double top = box.Top + kPadY;
  for (const LegendRow& row : rows) {
    const double middle = top + row_height / 2;
    const double left = box.Left + kPadX;
    canvas.Font = kLegendFont;
    DrawSample(canvas, row.sample, left, middle);
    canvas.FontColor = kTextColour;
    canvas.TextRect({box.Left, top, box.Right - kPadX / 2, top + row_height},
                    left + kSampleWidth + kGap, middle - canvas.TextHeight() / 2, row.name);
    top += row_height;
  }
}
