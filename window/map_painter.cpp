#include "map_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

const double kTextHeight = std::abs(kMapFont.Height);

// Widths at a zoom of 1, and the least they shrink to as the picture is zoomed out, so that the
// route stays thicker than the rest however far out.
struct Width {
  double at_one, least;
  double At(double zoom) const { return std::max(at_one * zoom, least); }
};
constexpr Width kLine{1.2, 0.8};
constexpr Width kRouteLine{4, 2.5};
constexpr Width kFrame{1, 0.8};
constexpr Width kRouteFrame{3, 2};
constexpr Width kHalo{5, 3};

struct Painter {
  TCanvas& canvas;
  const MapLayout& layout;
  const MapViewport& viewport;
  const MapMark& mark;
  bool text = ShowsText(viewport.zoom, kTextHeight);
  std::vector<TPointF> points{};

  TPointF Client(MapPoint layout_point) const {
    const MapPoint client = viewport.ToClient(layout_point);
    return {client.x, client.y};
  }
  TRectF Client(const MapRect& rect) const {
    const TPointF top_left = Client(MapPoint{rect.x, rect.y});
    return {top_left.X, top_left.Y, top_left.X + rect.width * viewport.zoom,
            top_left.Y + rect.height * viewport.zoom};
  }

  // The nearest whole size at or below the zoomed one, so that text mostly fits what was made to
  // fit it at a zoom of 1.
  int FontHeight() const {
    return std::max(1, static_cast<int>(std::floor(kTextHeight * viewport.zoom + 1e-9)));
  }
  void UseFont(int height) {
    canvas.Font = kMapFont;
    canvas.Font.Height = -height;
  }

  // The curve, its last stretch ending at the arrow's base, and the arrow itself.
  void Connection(const MapConnection& connection, TColor colour, double width) {
    const double arrow = (connection.on_route ? 0.7 : 0.5) * kTextHeight * viewport.zoom;
    points.clear();
    for (const MapPoint& point : connection.curve) points.push_back(Client(point));
    const TPointF tip = points.back();
    points.back().X -= arrow * 0.8;
    canvas.Pen = {colour, width};
    canvas.Polyline(points);
    canvas.Brush.Color = colour;
    canvas.Pen.Width = 1;
    const TPointF head[] = {
        tip, {tip.X - arrow, tip.Y - arrow * 0.5}, {tip.X - arrow, tip.Y + arrow * 0.5}};
    canvas.Polygon(head);
  }

  void Label(const MapConnection& connection) {
    const TRectF box = Client(connection.label_box);
    const double width = canvas.TextWidth(connection.label);
    const double room = kTextHeight * viewport.zoom / 4;  // the line box is taller than the digits
    canvas.FontColor = connection.on_route ? kRouteColour : kTextColour;
    canvas.TextRect({box.Left - room, box.Top - room, box.Right + room, box.Bottom + room},
                    (box.Left + box.Right - width) / 2,
                    (box.Top + box.Bottom - canvas.TextHeight()) / 2, connection.label);
  }

  void Road(std::size_t r) {
    const MapRoad& road = layout.roads[r];
    const TRectF box = Client(road.box);
    const double radius = 0.25 * kTextHeight * viewport.zoom;
    const bool end = r == layout.route_start || r == layout.route_end;
    if (r == mark.road) {
      const double halo = kHalo.At(viewport.zoom);
      canvas.Pen = {kMarkColour, 1};
      canvas.Brush.Color = kMarkColour;
      canvas.RoundRect({box.Left - halo, box.Top - halo, box.Right + halo, box.Bottom + halo},
                       radius + halo);
    }
    canvas.Pen = road.on_route ? TPen{kRouteColour, kRouteFrame.At(viewport.zoom)}
                               : TPen{kLineColour, kFrame.At(viewport.zoom)};
    canvas.Brush.Color = end ? kRouteColour : road.on_route ? kRouteRoadColour : kRoadColour;
    canvas.RoundRect(box, radius);
    if (!text) return;
    const double pad = kTextHeight / 2 * viewport.zoom;
    const TRectF room{box.Left + pad, box.Top, box.Right - pad, box.Bottom};
    const double room_width = room.Right - room.Left;
    // The box was made to fit the name at a zoom of 1; a whole font size drawn zoomed, hinted at
    // the screen's resolution, can be a little wider than the zoomed box: such a name is drawn a
    // size smaller rather than cut.
    int height = FontHeight();
    if (road.name_fits) {
      while (height > 1 && canvas.TextWidth(road.road->name) > room_width) UseFont(--height);
    }
    const std::string name = Elided(road.road->name, room_width,
                                    [this](const std::string& s) { return canvas.TextWidth(s); });
    const double width = canvas.TextWidth(name);
    canvas.FontColor = end ? clWhite : kTextColour;
    canvas.TextRect(room, (box.Left + box.Right - width) / 2,
                    (box.Top + box.Bottom - canvas.TextHeight()) / 2, name);
    if (height != FontHeight()) UseFont(FontHeight());
  }
};

}  // namespace

void PaintMap(TCanvas& canvas, const MapLayout& layout, const MapIndex& index,
              const MapViewport& viewport, const MapMark& mark) {
  canvas.Brush.Color = kBackgroundColour;
  canvas.FillRect({0, 0, viewport.width, viewport.height});
  // Halos and arrows reach a little beyond what they surround.
  const double reach = (kHalo.least + kTextHeight) / viewport.zoom;
  MapRect seen = viewport.Visible();
  seen = {seen.x - reach, seen.y - reach, seen.width + 2 * reach, seen.height + 2 * reach};
  MapIndex::Found found;
  index.Find(seen, found);

  Painter painter{canvas, layout, viewport, mark};
  painter.UseFont(painter.FontHeight());
  if (std::binary_search(found.connections.begin(), found.connections.end(), mark.connection)) {
    const MapConnection& marked = layout.connections[mark.connection];
    const double width = (marked.on_route ? kRouteLine : kLine).At(viewport.zoom);
    painter.Connection(marked, kMarkColour, width + 2 * kHalo.At(viewport.zoom));
  }
  // The route over the rest.
  for (const bool route : {false, true}) {
    for (const std::size_t c : found.connections) {
      const MapConnection& connection = layout.connections[c];
      if (connection.on_route != route) continue;
      painter.Connection(connection, route ? kRouteColour : kLineColour,
                         (route ? kRouteLine : kLine).At(viewport.zoom));
      if (painter.text) painter.Label(connection);
    }
  }
  for (const std::size_t r : found.roads) painter.Road(r);
}

MapMetrics MetricsOf(TCanvas& canvas) {
  return {[&canvas](const std::string& text) {
            canvas.Font = kMapFont;
            return canvas.TextWidth(text);
          },
          kTextHeight};
}
