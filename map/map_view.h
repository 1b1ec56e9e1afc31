#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "map_layout.h"

// How a window looks at a map: how far it is zoomed in and which part of the picture is in view.
// Client coordinates are the window's pixels from its drawing area's top left; the picture, zoomed,
// is the content that the scroll position moves through.

constexpr double kMinZoom = 0.05;  // further out, a road is a dot: a fit goes no further
constexpr double kMaxZoom = 4;
constexpr double kZoomStep = 1.25;  // a key press or a notch of the wheel

struct MapViewport {
  MapRect bounds;  // the layout's
  double zoom = 1;
  double scroll_x = 0;  // the content's point at the client's top left
  double scroll_y = 0;
  double width = 0;  // the client's
  double height = 0;

  // In whole pixels, as scroll bars count them.
  double ContentWidth() const { return std::ceil(bounds.width * zoom); }
  double ContentHeight() const { return std::ceil(bounds.height * zoom); }
  // A picture narrower or lower than the client stands in its middle.
  MapPoint ToClient(MapPoint layout) const;
  MapPoint ToLayout(MapPoint client) const;
  // The part of the layout the client shows.
  MapRect Visible() const;
};

// The viewport scrolled no further than its content goes: from 0 to the content less the client.
MapViewport Clamped(MapViewport viewport);

// The zoom at which the whole picture fits the client: at most 1, so that a small network is shown
// at its own size, and at least kMinZoom.
double FitZoom(const MapRect& bounds, double width, double height);

// Zoomed to zoom, kept between kMinZoom and kMaxZoom, with the picture's point that was under
// client_point still there as far as the scroll range allows.
MapViewport ZoomedAbout(const MapViewport& viewport, double zoom, MapPoint client_point);

// Scrolled to have the layout's point in the client's middle, as far as the scroll range allows.
MapViewport CentredOn(const MapViewport& viewport, MapPoint layout);

// Below this height in pixels a text cannot be read: a picture zoomed out that far has none.
constexpr double kSmallestText = 6;
inline bool ShowsText(double zoom, double text_height) {
  return zoom * text_height >= kSmallestText;
}

// The text as it fits in width: whole, or its longest start that fits with "…" after it, or "" when
// not even "…" fits. Characters are kept whole, never cut inside their UTF-8 bytes.
std::string Elided(const std::string& text, double width,
                   const std::function<double(const std::string&)>& text_width);

// Whether the rectangles share a point, their sides included.
bool Meet(const MapRect& a, const MapRect& b);

// The roads and connections of a layout that meet a rectangle, found through a grid of cells laid
// over the layout: painting a view of ten thousand roads looks at what is in view alone. The
// layout must stay as it is while the index is in use.
class MapIndex {
 public:
  explicit MapIndex(const MapLayout& layout);

  struct Found {
    std::vector<std::size_t> roads;  // indices into the layout's, ascending, each once
    std::vector<std::size_t> connections;
  };
  // What meets rect: a road by its box, a connection by its label's box or the rectangle around one
  // of its curve's segments.
  void Find(const MapRect& rect, Found& found) const;

 private:
  std::size_t CellOf(double at, std::size_t count) const;
  void AddTo(std::vector<std::vector<std::uint32_t>>& cells, const MapRect& rect,
             std::uint32_t item);
  void Gather(const std::vector<std::vector<std::uint32_t>>& cells, const MapRect& rect,
              std::vector<std::size_t>& found) const;

  const MapLayout* layout_;
  MapRect bounds_;
  double cell_ = 1;
  std::size_t columns_ = 1;
  std::size_t rows_ = 1;
  std::vector<std::vector<std::uint32_t>> road_cells_;  // by cell, row by row
  std::vector<std::vector<std::uint32_t>> connection_cells_;
};
