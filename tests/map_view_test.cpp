// How the window looks at the map: zoom and fit, scrolling and centring, what is in view, and the
// text it drops or shortens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "generated_networks.h"
#include "map_view.h"
#include "network_fixture.h"
#include "network_map.h"
#include "walks.h"

namespace {

// As a 16-pixel font measures: a Chinese character 16 wide, any other 8.
double TextWidth(const std::string& text) {
  double width = 0;
  for (const unsigned char byte : text) {
    if (byte < 0x80) width += 8;
    if (byte >= 0xE0) width += 16;  // the lead byte of a three-byte character, … among them
  }
  return width;
}

const MapMetrics kMetrics{TextWidth, 16};

MapViewport View(double width, double height, double zoom, double scroll_x = 0,
                 double scroll_y = 0) {
  return {{0, 0, 1000, 400}, zoom, scroll_x, scroll_y, width, height};
}

struct FitCase {
  const char* title;
  MapRect bounds;
  double width, height;
  double zoom;
};

const FitCase kFitCases[] = {
    {"wider than the client: its width fits", {0, 0, 2000, 100}, 500, 500, 0.25},
    {"higher than the client: its height fits", {0, 0, 100, 2000}, 500, 400, 0.2},
    {"smaller than the client: its own size", {0, 0, 300, 200}, 600, 600, 1},
    {"exactly the client", {0, 0, 600, 300}, 600, 300, 1},
    {"too large for any zoom: the furthest out", {0, 0, 1000000, 100}, 600, 400, kMinZoom},
    {"no client yet", {0, 0, 300, 200}, 0, 0, kMinZoom},
};

TEST(MapView, FitsThePictureToTheClient) {
  for (const FitCase& row : kFitCases) {
    SCOPED_TRACE(row.title);
    EXPECT_DOUBLE_EQ(FitZoom(row.bounds, row.width, row.height), row.zoom);
  }
}

struct ClientCase {
  const char* title;
  MapViewport view;
  MapPoint layout;
  MapPoint client;
};

const ClientCase kClientCases[] = {
    {"at its own size", View(500, 300, 1), {100, 50}, {100, 50}},
    {"zoomed and scrolled", View(500, 300, 2, 150, 40), {100, 50}, {50, 60}},
    // 1000 x 400 at 0.5 is 500 x 200 in a client of 800 x 300: 150 and 50 to spare at each side.
    {"smaller than the client, in its middle", View(800, 300, 0.5), {100, 50}, {200, 75}},
};

TEST(MapView, PlacesTheLayoutInTheClient) {
  for (const ClientCase& row : kClientCases) {
    SCOPED_TRACE(row.title);
    const MapPoint client = row.view.ToClient(row.layout);
    EXPECT_DOUBLE_EQ(client.x, row.client.x);
    EXPECT_DOUBLE_EQ(client.y, row.client.y);
    const MapPoint back = row.view.ToLayout(client);
    EXPECT_DOUBLE_EQ(back.x, row.layout.x);
    EXPECT_DOUBLE_EQ(back.y, row.layout.y);
  }
  const MapRect visible = View(500, 300, 2, 150, 40).Visible();
  EXPECT_DOUBLE_EQ(visible.x, 75);
  EXPECT_DOUBLE_EQ(visible.y, 20);
  EXPECT_DOUBLE_EQ(visible.width, 250);
  EXPECT_DOUBLE_EQ(visible.height, 150);
}

struct ZoomCase {
  const char* title;
  MapViewport view;
  double zoom;
  MapPoint about;  // in the client
  double zoomed;
  MapPoint scroll;
};

const ZoomCase kZoomCases[] = {
    // The layout's point (300, 100) is under (300, 100); at 2 it is at (600, 200) in the content.
    {"in, about a point", View(500, 300, 1), 2, {300, 100}, 2, {300, 100}},
    {"out again, about the same point", View(500, 300, 2, 300, 100), 1, {300, 100}, 1, {0, 0}},
    {"in, about the client's top left",
     View(500, 300, 1, 100, 50),
     1.25,
     {0, 0},
     1.25,
     {125, 62.5}},
    {"no further in than the most", View(500, 300, 3), 10, {0, 0}, kMaxZoom, {0, 0}},
    {"no further out than the least", View(500, 300, 0.1), 0.01, {0, 0}, kMinZoom, {0, 0}},
    // At 0.8 the point (500, 100) would need a scroll of (400, 80), but the content is 800 x 320.
    {"out, kept within the content", View(500, 300, 1, 500, 100), 0.8, {0, 0}, 0.8, {300, 20}},
};

TEST(MapView, ZoomsAboutAPointWithinTheContent) {
  for (const ZoomCase& row : kZoomCases) {
    SCOPED_TRACE(row.title);
    const MapViewport zoomed = ZoomedAbout(row.view, row.zoom, row.about);
    EXPECT_DOUBLE_EQ(zoomed.zoom, row.zoomed);
    EXPECT_DOUBLE_EQ(zoomed.scroll_x, row.scroll.x);
    EXPECT_DOUBLE_EQ(zoomed.scroll_y, row.scroll.y);
  }
}

struct CentreCase {
  const char* title;
  MapViewport view;
  MapPoint layout;
  MapPoint scroll;
};

const CentreCase kCentreCases[] = {
    {"in the middle of the content", View(400, 200, 1), {500, 200}, {300, 100}},
    {"zoomed", View(400, 200, 2), {500, 200}, {800, 300}},
    {"near the top left: as far as the content goes", View(400, 200, 1), {50, 20}, {0, 0}},
    {"near the bottom right", View(400, 200, 1), {990, 390}, {600, 200}},
    {"a picture smaller than the client stays in its middle", View(800, 600, 0.5), {0, 0}, {0, 0}},
};

TEST(MapView, CentresOnAPointAsFarAsTheContentGoes) {
  for (const CentreCase& row : kCentreCases) {
    SCOPED_TRACE(row.title);
    const MapViewport centred = CentredOn(row.view, row.layout);
    EXPECT_DOUBLE_EQ(centred.scroll_x, row.scroll.x);
    EXPECT_DOUBLE_EQ(centred.scroll_y, row.scroll.y);
  }
}

struct TextCase {
  const char* title;
  double zoom;
  bool shown;
};

// A 16-pixel font: 6 pixels and more can be read.
const TextCase kTextCases[] = {
    {"at its own size", 1, true},
    {"at the smallest that can be read", 6.0 / 16, true},
    {"just below it", 0.37, false},
    {"zoomed out as far as it goes", kMinZoom, false},
};

TEST(MapView, DropsTextTooSmallToRead) {
  for (const TextCase& row : kTextCases) {
    SCOPED_TRACE(row.title);
    EXPECT_EQ(ShowsText(row.zoom, 16), row.shown);
  }
}

// Five pixels a byte: a character cut inside its bytes would be narrower than the whole one.
double ByteWidth(const std::string& text) { return 5.0 * static_cast<double>(text.size()); }

struct ElisionCase {
  const char* title;
  std::string text;
  double width;
  std::string shown;
  double (*text_width)(const std::string&) = TextWidth;
};

const ElisionCase kElisionCases[] = {
    {"a name that fits", "成功路", 48, "成功路"},
    {"a pixel too long: the ellipsis takes a character's room", "成功路", 47, "成…"},
    {"as many characters as fit before the ellipsis", "忠孝東路三段", 70, "忠孝東…"},
    {"characters of different widths", "Road 12345", 50, "Road…"},
    {"room for the ellipsis alone", "成功路", 16, "…"},
    {"no room even for the ellipsis", "成功路", 15, ""},
    {"an empty name", "", 0, ""},
    // 成 and two bytes of 功 and … would be 40 wide.
    {"room for a character and part of the next", "成功路", 40, "成…", ByteWidth},
};

TEST(MapView, ElidesANameToItsRoomKeepingCharactersWhole) {
  for (const ElisionCase& row : kElisionCases) {
    SCOPED_TRACE(row.title);
    EXPECT_EQ(Elided(row.text, row.width, row.text_width), row.shown);
  }
}

// What a plain look at every road and connection finds in the rectangle.
MapIndex::Found FoundByLookingAtAll(const MapLayout& layout, const MapRect& rect) {
  MapIndex::Found found;
  for (std::size_t r = 0; r < layout.roads.size(); ++r) {
    if (Meet(layout.roads[r].box, rect)) found.roads.push_back(r);
  }
  for (std::size_t c = 0; c < layout.connections.size(); ++c) {
    const MapConnection& connection = layout.connections[c];
    bool meets = Meet(connection.label_box, rect);
    for (std::size_t p = 1; p < connection.curve.size(); ++p) {
      const MapPoint a = connection.curve[p - 1];
      const MapPoint b = connection.curve[p];
      meets = meets || Meet({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                             std::abs(b.y - a.y)},
                            rect);
    }
    if (meets) found.connections.push_back(c);
  }
  return found;
}

struct IndexCase {
  const char* title;
  std::function<std::string(Network&)> build;
};

const IndexCase kIndexCases[] = {
    {"the built-in six",
     [](Network& network) {
       BuildNetwork(network, [](const std::string&) {});
       return std::string("博愛路");
     }},
    {"a chain of 1,000", [](Network& n) { return Generate(n, Shape::kChain, 1000).name; }},
    {"1,000 roads in wide random layers",
     [](Network& n) { return Generate(n, Shape::kLayered, 1000).name; }},
    {"a chain of diamonds of 300",
     [](Network& n) { return Generate(n, Shape::kDiamonds, 300).name; }},
};

// Rectangles as parts of the bounds: where they start and how much of each side they take.
struct Part {
  const char* title;
  double x, y, width, height;
};

const Part kParts[] = {
    {"the whole picture", 0, 0, 1, 1},
    {"its top left corner", 0, 0, 0.1, 0.2},
    {"a window in the middle", 0.4, 0.3, 0.2, 0.3},
    {"a thin column", 0.5, 0, 0.001, 1},
    {"a thin row", 0, 0.5, 1, 0.001},
    {"past its right side", 1.1, 0, 0.5, 1},
    {"above it", 0, -1, 1, 0.5},
    {"larger than it", -1, -1, 3, 3},
};

// A case's network with the route to its destination, and its picture.
struct CaseMap {
  explicit CaseMap(const IndexCase& row) {
    const std::string destination = row.build(network);
    ChooseStart(network, network.FirstRoad->name);
    SearchRoute(network, network.StartRoad, destination);
    layout = LayoutNetworkMap(network, RouteOf(network), kMetrics);
  }
  Network network;
  MapLayout layout;
};

TEST(MapIndex, FindsWhatALookAtEveryRoadAndConnectionFinds) {
  for (const IndexCase& row : kIndexCases) {
    SCOPED_TRACE(row.title);
    const CaseMap map(row);
    const MapLayout& layout = map.layout;
    const MapIndex index(layout);
    const MapRect& bounds = layout.bounds;
    for (const Part& part : kParts) {
      SCOPED_TRACE(part.title);
      const MapRect rect{bounds.width * part.x, bounds.height * part.y, bounds.width * part.width,
                         bounds.height * part.height};
      MapIndex::Found found;
      index.Find(rect, found);
      const MapIndex::Found expected = FoundByLookingAtAll(layout, rect);
      EXPECT_EQ(found.roads, expected.roads);
      EXPECT_EQ(found.connections, expected.connections);
    }
    // Each road's own box finds it.
    for (std::size_t r = 0; r < layout.roads.size(); r += 97) {
      MapIndex::Found found;
      index.Find(layout.roads[r].box, found);
      EXPECT_TRUE(std::binary_search(found.roads.begin(), found.roads.end(), r)) << r;
    }
  }
}

// Tiles side by side over the picture and a tile beyond each side, smaller than the index's
// smallest cell where the picture allows: every row and column of cells, the last ones among them,
// finds what a look at everything finds.
TEST(MapIndex, FindsWhatLiesInEveryRowAndColumnOfItsCells) {
  for (const IndexCase& row : kIndexCases) {
    SCOPED_TRACE(row.title);
    const CaseMap map(row);
    const MapLayout& layout = map.layout;
    const MapIndex index(layout);
    const MapRect& bounds = layout.bounds;
    const double across = std::max(48.0, bounds.width / 100);
    const double down = std::max(48.0, bounds.height / 100);
    MapIndex::Found found;
    for (double y = -down; y < bounds.height + down; y += down) {
      for (double x = -across; x < bounds.width + across; x += across) {
        const MapRect tile{x, y, across, down};
        index.Find(tile, found);
        const MapIndex::Found expected = FoundByLookingAtAll(layout, tile);
        ASSERT_EQ(found.roads, expected.roads) << "the tile at " << x << ", " << y;
        ASSERT_EQ(found.connections, expected.connections) << "the tile at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
