#include "map_view.h"

#include <algorithm>
#include <cmath>

namespace {

double Margin(double client, double content) { return std::max(0.0, (client - content) / 2); }

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

MapRect AroundSegment(MapPoint a, MapPoint b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool ConnectionMeets(const MapConnection& connection, const MapRect& rect) {
  if (Meet(connection.label_box, rect)) return true;
  for (std::size_t p = 1; p < connection.curve.size(); ++p) {
    if (Meet(AroundSegment(connection.curve[p - 1], connection.curve[p]), rect)) return true;
  }
  return false;
}

}  // namespace

bool Meet(const MapRect& a, const MapRect& b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

MapPoint MapViewport::ToClient(MapPoint layout) const {
  return {layout.x * zoom - scroll_x + Margin(width, ContentWidth()),
          layout.y * zoom - scroll_y + Margin(height, ContentHeight())};
}

MapPoint MapViewport::ToLayout(MapPoint client) const {
  return {(client.x + scroll_x - Margin(width, ContentWidth())) / zoom,
          (client.y + scroll_y - Margin(height, ContentHeight())) / zoom};
}

MapRect MapViewport::Visible() const {
  const MapPoint top_left = ToLayout({0, 0});
  return {top_left.x, top_left.y, width / zoom, height / zoom};
}

MapViewport Clamped(MapViewport viewport) {
  viewport.scroll_x =
      std::clamp(viewport.scroll_x, 0.0, std::max(0.0, viewport.ContentWidth() - viewport.width));
  viewport.scroll_y =
      std::clamp(viewport.scroll_y, 0.0, std::max(0.0, viewport.ContentHeight() - viewport.height));
  return viewport;
}

double FitZoom(const MapRect& bounds, double width, double height) {
  if (bounds.width <= 0 || bounds.height <= 0) return 1;
  return std::clamp(std::min(width / bounds.width, height / bounds.height), kMinZoom, 1.0);
}

MapViewport ZoomedAbout(const MapViewport& viewport, double zoom, MapPoint client_point) {
  const MapPoint held = viewport.ToLayout(client_point);
  MapViewport zoomed = viewport;
  zoomed.zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  zoomed.scroll_x = 0;
  zoomed.scroll_y = 0;
  const MapPoint unscrolled = zoomed.ToClient(held);
  zoomed.scroll_x = unscrolled.x - client_point.x;
  zoomed.scroll_y = unscrolled.y - client_point.y;
  return Clamped(zoomed);
}

MapViewport CentredOn(const MapViewport& viewport, MapPoint layout) {
  MapViewport centred = viewport;
  centred.scroll_x = layout.x * viewport.zoom - viewport.width / 2;
  centred.scroll_y = layout.y * viewport.zoom - viewport.height / 2;
  return Clamped(centred);
}

std::string Elided(const std::string& text, double width,
                   const std::function<double(const std::string&)>& text_width) {
  if (text_width(text) <= width) return text;
  static const std::string kEllipsis = "…";
  if (text_width(kEllipsis) > width) return "";
  // The character starts, and a binary search for the most of them that fit before the ellipsis.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuationByte(static_cast<unsigned char>(text[i]))) starts.push_back(i);
  }
  std::size_t fits = 0;
  std::size_t too_many = starts.size();
  while (too_many - fits > 1) {
    const std::size_t kept = (fits + too_many) / 2;
    if (text_width(text.substr(0, starts[kept]) + kEllipsis) <= width) {
      fits = kept;
    } else {
      too_many = kept;
    }
  }
  return text.substr(0, fits == 0 ? 0 : starts[fits]) + kEllipsis;
}

MapIndex::MapIndex(const MapLayout& layout) : layout_(&layout), bounds_(layout.bounds) {
  // About one item a cell, and cells no smaller than a short road's box.
  const std::size_t items = layout.roads.size() + layout.connections.size();
  const double area = bounds_.width * bounds_.height;
  cell_ = std::max(64.0, std::sqrt(area / static_cast<double>(std::max<std::size_t>(items, 1))));
  columns_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(bounds_.width / cell_)));
  rows_ = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(bounds_.height / cell_)));
  road_cells_.resize(columns_ * rows_);
  connection_cells_.resize(columns_ * rows_);
  for (std::size_t r = 0; r < layout.roads.size(); ++r) {
    AddTo(road_cells_, layout.roads[r].box, static_cast<std::uint32_t>(r));
  }
  for (std::size_t c = 0; c < layout.connections.size(); ++c) {
    const MapConnection& connection = layout.connections[c];
    const auto item = static_cast<std::uint32_t>(c);
    for (std::size_t p = 1; p < connection.curve.size(); ++p) {
      AddTo(connection_cells_, AroundSegment(connection.curve[p - 1], connection.curve[p]), item);
    }
    AddTo(connection_cells_, connection.label_box, item);
  }
}

// The bounds' origin is (0, 0); what lies beyond a side is counted in the cell at that side.
std::size_t MapIndex::CellOf(double at, std::size_t count) const {
  return std::min(count - 1, static_cast<std::size_t>(std::max(0.0, at / cell_)));
}

void MapIndex::AddTo(std::vector<std::vector<std::uint32_t>>& cells, const MapRect& rect,
                     std::uint32_t item) {
  for (std::size_t row = CellOf(rect.y, rows_); row <= CellOf(rect.Bottom(), rows_); ++row) {
    for (std::size_t column = CellOf(rect.x, columns_); column <= CellOf(rect.Right(), columns_);
         ++column) {
      std::vector<std::uint32_t>& cell = cells[row * columns_ + column];
      // The segments of one curve come one after the other: a cell holds the curve once.
      if (cell.empty() || cell.back() != item) cell.push_back(item);
    }
  }
}

void MapIndex::Gather(const std::vector<std::vector<std::uint32_t>>& cells, const MapRect& rect,
                      std::vector<std::size_t>& found) const {
  found.clear();
  if (!Meet(rect, bounds_)) return;
  for (std::size_t row = CellOf(rect.y, rows_); row <= CellOf(rect.Bottom(), rows_); ++row) {
    for (std::size_t column = CellOf(rect.x, columns_); column <= CellOf(rect.Right(), columns_);
         ++column) {
      const std::vector<std::uint32_t>& cell = cells[row * columns_ + column];
      found.insert(found.end(), cell.begin(), cell.end());
    }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
}

// A cell holds what meets it; of that, what meets the rectangle itself.
void MapIndex::Find(const MapRect& rect, Found& found) const {
  Gather(road_cells_, rect, found.roads);
  std::erase_if(found.roads, [&](std::size_t r) { return !Meet(layout_->roads[r].box, rect); });
  Gather(connection_cells_, rect, found.connections);
  std::erase_if(found.connections,
                [&](std::size_t c) { return !ConnectionMeets(layout_->connections[c], rect); });
}
