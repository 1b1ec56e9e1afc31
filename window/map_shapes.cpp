/*
 * Draws the map's lines, pointers and badges onto the canvas, taking widths and sizes as final: no
 * zoom is applied here. Each drawing function sets the pen and brush it needs and leaves them set,
 * so later drawing cannot count on earlier settings. OffsetLine draws nothing but edits the points
 * in place; a line to be shifted goes through it before DrawLine, which pulls the last point back
 * to make room for the arrow.
 */
#include "map_shapes.h"

#include <algorithm>
#include <cmath>

namespace {

struct Direction {
  double x = 0, y = 0;
};

// The unit normal to the right of the way from a to b; none for a stretch of no length.
Direction RightOf(TPointF a, TPointF b) {
  const double dx = b.X - a.X;
  const double dy = b.Y - a.Y;
  const double length = std::hypot(dx, dy);
  // The zero normal avoids a division by zero, and adds nothing to a bisector in OffsetLine.
  if (length == 0) return {};
  // With y growing downwards, a way going right by (10, 0) gives (0, 1), which is down.
  return {-dy / length, dx / length};
}

}  // namespace

void DrawLine(TCanvas& canvas, std::vector<TPointF>& points, const LineStyle& style, double width,
              double arrow) {
  if (points.size() < 2) return;
  const TPointF tip = points.back();
  const TPointF before = points[points.size() - 2];
  const double length = std::hypot(tip.X - before.X, tip.Y - before.Y);
  // A last stretch of no length has no direction, so its arrow points right.
  const double along_x = length == 0 ? 1 : (tip.X - before.X) / length;
  const double along_y = length == 0 ? 0 : (tip.Y - before.Y) / length;
  if (arrow > 0) {
    // An arrow 10 long has its base 10 before the tip, but the line stops 8 before it: the two
    // overlap without a gap, and a thick line does not show past the tip.
    points.back().X -= along_x * arrow * 0.8;
    points.back().Y -= along_y * arrow * 0.8;
  }
  canvas.Pen = {style.colour, width, style.dash};
  canvas.Polyline(points);
  if (arrow <= 0) return;
  canvas.Brush.Color = style.colour;
  canvas.Pen = {style.colour, 1};
  const TPointF base{tip.X - along_x * arrow, tip.Y - along_y * arrow};
  const double side_x = -along_y * arrow * 0.5;
  const double side_y = along_x * arrow * 0.5;
  const TPointF head[] = {
      tip, {base.X - side_x, base.Y - side_y}, {base.X + side_x, base.Y + side_y}};
  canvas.Polygon(head);
}

void OffsetLine(std::vector<TPointF>& points, double distance) {
  if (points.size() < 2) return;
  std::vector<Direction> normals;  // of each stretch
  normals.reserve(points.size() - 1);
  for (std::size_t p = 1; p < points.size(); ++p)
    normals.push_back(RightOf(points[p - 1], points[p]));
  for (std::size_t p = 0; p < points.size(); ++p) {
    // The first and last points touch one stretch only, which serves as both in and out, so they
    // move straight sideways.
    const Direction in = p > 0 ? normals[p - 1] : normals[p];
    const Direction out = p < normals.size() ? normals[p] : normals[p - 1];
    Direction bisector{in.x + out.x, in.y + out.y};
    const double length = std::hypot(bisector.x, bisector.y);
    if (length < 1e-9) continue;  // a stretch turned back on itself, or none
    bisector = {bisector.x / length, bisector.y / length};
    // Along the bisector as far as keeps each stretch distance away, but no further than twice that
    // at a sharp corner.
    const double cosine = std::max(bisector.x * in.x + bisector.y * in.y, 0.5);
    // At a right-angled corner the cosine is about 0.71, so a distance of 10 moves the corner
    // about 14.1; the floor of 0.5 stops it at 20.
    points[p].X += bisector.x * distance / cosine;
    points[p].Y += bisector.y * distance / cosine;
  }
}

void DrawPointer(TCanvas& canvas, TPointF tip, double size) {
  canvas.Pen = {kCurrentColour, 1};
  canvas.Brush.Color = kCurrentColour;
  const TPointF shape[] = {tip, {tip.X - size / 2, tip.Y - size}, {tip.X + size / 2, tip.Y - size}};
  canvas.Polygon(shape);
}

void DrawBadge(TCanvas& canvas, TPointF right, double height, const AnsiString& number, bool text) {
  // The text gets a quarter of the height at either end, and the badge is never narrower than
  // high: at height 16, text 7 wide gives 16, text 20 wide gives 28.
  const double width = text ? std::max(height, canvas.TextWidth(number) + height / 2) : height;
  const TRectF badge{right.X - width, right.Y - height / 2, right.X, right.Y + height / 2};
  canvas.Pen = {kDeferredColour, std::max(1.5, height / 8)};
  canvas.Brush.Color = kBadgeColour;
  canvas.RoundRect(badge, height / 2);
  if (!text) return;
  canvas.FontColor = kTextColour;
  canvas.TextRect(badge, right.X - (width + canvas.TextWidth(number)) / 2,
                  right.Y - canvas.TextHeight() / 2, number);
}
