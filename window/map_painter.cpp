#include "map_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "map_legend.h"
#include "map_shapes.h"

namespace {

const double kTextHeight = std::abs(kMapFont.Height);

bool Contains(const std::vector<std::size_t>& sorted, std::size_t item) {
  return std::binary_search(sorted.begin(), sorted.end(), item);
}

struct Painter {
  TCanvas& canvas;
  const MapLayout& layout;
  const MapViewport& viewport;
  const MapMark& mark;
  const MapSearchMarks& search;
  bool text = ShowsText(viewport.zoom, kTextHeight);
  // The connections with a style of their own, sorted, for a look-up of each one in view.
  std::vector<std::size_t> route{};
  std::vector<std::size_t> deferred{};
  std::vector<TPointF> points{};

  void Sort() {
    if (!search.moment) return;
    route = search.route;
    std::sort(route.begin(), route.end());
    for (const MapSearchMarks::Deferred& branch : search.deferred) {
      deferred.push_back(branch.connection);
    }
    std::sort(deferred.begin(), deferred.end());
  }

  // Text heights at the zoom.
  double Zoomed(double heights) const { return heights * kTextHeight * viewport.zoom; }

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

  // A moment's route takes the layout's place.
  const LineStyle& StyleOf(std::size_t c) const {
    if (!search.moment) return layout.connections[c].on_route ? kRouteStyle : kPlainStyle;
    if (Contains(route, c)) return kRouteStyle;
    return Contains(deferred, c) ? kDeferredStyle : kPlainStyle;
  }
  bool OnRoute(std::size_t r) const {
    return search.moment ? search.on_route[r] : layout.roads[r].on_route;
  }

  void Curve(const MapConnection& connection) {
    points.clear();
    for (const MapPoint& point : connection.curve) points.push_back(Client(point));
  }

  void Connection(const MapConnection& connection, const LineStyle& style, double width) {
    Curve(connection);
    DrawLine(canvas, points, style, width, Zoomed(style.arrow));
  }

  void Label(const MapConnection& connection, bool on_route) {
    const TRectF box = Client(connection.label_box);
    const double width = canvas.TextWidth(connection.label);
    const double room = Zoomed(0.25);  // the line box is taller than the digits
    canvas.FontColor = on_route ? kRouteColour : kTextColour;
    canvas.TextRect({box.Left - room, box.Top - room, box.Right + room, box.Bottom + room},
                    (box.Left + box.Right - width) / 2,
                    (box.Top + box.Bottom - canvas.TextHeight()) / 2, connection.label);
  }

  // Left of the distance, the branch's number.
  void Badge(const MapSearchMarks::Deferred& branch) {
    const TRectF label = Client(layout.connections[branch.connection].label_box);
    DrawBadge(canvas, {label.Left - Zoomed(0.2), (label.Top + label.Bottom) / 2},
              std::max(Zoomed(1.15), 4.0), std::to_string(branch.number), text);
  }

  // Beside the route's line, below it where it goes right, so that both show on a leg they share.
  void Shortest(const MapConnection& connection) {
    Curve(connection);
    const double width = kShortestLine.At(viewport.zoom);
    OffsetLine(points, (kRouteLine.At(viewport.zoom) + width) / 2 + 1);
    DrawLine(canvas, points, kShortestStyle, width, 0);
  }

  void Road(std::size_t r) {
    const MapRoad& road = layout.roads[r];
    const TRectF box = Client(road.box);
    const double radius = Zoomed(0.25);
    const bool end = !search.moment && (r == layout.route_start || r == layout.route_end);
    const bool current = search.moment && r == search.current;
    const bool on_route = OnRoute(r);
    if (r == mark.road) Around(box, radius, kHalo.At(viewport.zoom), kMarkColour);
    if (current) Around(box, radius, kCurrentOutline.At(viewport.zoom), kCurrentColour);
    canvas.Pen = on_route ? TPen{kRouteColour, kRouteFrame.At(viewport.zoom)}
                          : TPen{kLineColour, kFrame.At(viewport.zoom)};
    canvas.Brush.Color = end                                 ? kRouteColour
                         : search.moment && search.passed[r] ? kPassedColour
                         : on_route && !search.moment        ? kRouteRoadColour
                                                             : kRoadColour;
    canvas.RoundRect(box, radius);
    if (text) Name(road, box, end ? clWhite : kTextColour);
  }

  // Above the road, over what lies there, pointing at it.
  void Pointer(std::size_t r) {
    const TRectF box = Client(layout.roads[r].box);
    DrawPointer(
        canvas,
        {(box.Left + box.Right) / 2, box.Top - kCurrentOutline.At(viewport.zoom) - Zoomed(0.15)},
        std::max(Zoomed(0.6), 5.0));
  }

  // A rounded ring width wide around the box, as wide apart from it.
  void Around(const TRectF& box, double radius, double width, TColor colour) {
    canvas.Pen = {colour, 1};
    canvas.Brush.Color = colour;
    canvas.RoundRect({box.Left - width, box.Top - width, box.Right + width, box.Bottom + width},
                     radius + width);
  }

  void Name(const MapRoad& road, const TRectF& box, TColor colour) {
    const double pad = Zoomed(0.5);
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
    canvas.FontColor = colour;
    canvas.TextRect(room, (box.Left + box.Right - width) / 2,
                    (box.Top + box.Bottom - canvas.TextHeight()) / 2, name);
    if (height != FontHeight()) UseFont(FontHeight());
  }
};

}  // namespace

void PaintMap(TCanvas& canvas, const MapLayout& layout, const MapIndex& index,
              const MapViewport& viewport, const MapMark& mark, const MapSearchMarks& search) {
  canvas.Brush.Color = kBackgroundColour;
  canvas.FillRect({0, 0, viewport.width, viewport.height});
  // Halos and arrows reach a little beyond what they surround, and a branch's number further
  // beside its distance.
  const double reach = (kHalo.least + kTextHeight) / viewport.zoom + 2 * kTextHeight;
  MapRect seen = viewport.Visible();
  seen = {seen.x - reach, seen.y - reach, seen.width + 2 * reach, seen.height + 2 * reach};
  MapIndex::Found found;
  index.Find(seen, found);

  Painter painter{canvas, layout, viewport, mark, search};
  painter.Sort();
  painter.UseFont(painter.FontHeight());
  if (Contains(found.connections, mark.connection)) {
    const MapConnection& marked = layout.connections[mark.connection];
    const LineStyle& style = painter.StyleOf(mark.connection);
    painter.Connection(marked, {kMarkColour, style.width, psSolid, style.arrow},
                       style.width.At(viewport.zoom) + 2 * kHalo.At(viewport.zoom));
  }
  // The marked connections over the rest, the route over all.
  for (const LineStyle* pass : {&kPlainStyle, &kDeferredStyle, &kRouteStyle}) {
    for (const std::size_t c : found.connections) {
      const LineStyle& style = painter.StyleOf(c);
      if (&style != pass) continue;
      painter.Connection(layout.connections[c], style, style.width.At(viewport.zoom));
      if (painter.text) painter.Label(layout.connections[c], pass == &kRouteStyle);
    }
  }
  for (const MapSearchMarks::Deferred& branch : search.deferred) {
    if (Contains(found.connections, branch.connection)) painter.Badge(branch);
  }
  for (const std::size_t c : search.shortest) {
    if (Contains(found.connections, c)) painter.Shortest(layout.connections[c]);
  }
  for (const std::size_t r : found.roads) painter.Road(r);
  if (Contains(found.roads, search.current)) painter.Pointer(search.current);
  PaintLegend(canvas, LegendOf(layout, search), viewport.width, viewport.height);
}

MapMetrics MetricsOf(TCanvas& canvas) {
  return {[&canvas](const std::string& text) {
            canvas.Font = kMapFont;
            return canvas.TextWidth(text);
          },
          kTextHeight};
}
