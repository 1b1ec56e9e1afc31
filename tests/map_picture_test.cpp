// The picture of the road network in pixels, at the desktop's scale (on Linux QT_SCALE_FACTOR, on
// Windows the session's DPI; 1 when unset): probes at points computed from the layout find each
// leg of the route written here in the route's colour and thick, every other connection not, the
// route's first and last roads filled with it, and the road selected in the tree with its halo. No
// picture is compared whole: fonts and toolkits draw a few per cent of pixels differently.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "map_painter.h"
#include "map_picture.h"
#include "map_window_fixture.h"
#include "recording_canvas.h"
#include "window_user.h"

namespace {

// The route's colour, or a pixel at least three quarters of it: red well above green and blue.
bool LooksLikeTheRoute(const Rgb& colour) {
  return colour.red - colour.green > 100 && colour.red - colour.blue > 100;
}

bool LooksLikeTheMark(const Rgb& colour) {
  return colour.blue - colour.red > 100 && colour.blue - colour.green > 50;
}

double DistanceToSegment(MapPoint point, MapPoint a, MapPoint b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = dx * dx + dy * dy;
  const double t =
      length == 0 ? 0
                  : std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / length, 0.0, 1.0);
  return std::hypot(point.x - (a.x + t * dx), point.y - (a.y + t * dy));
}

// Whether a curve other than the one probed passes near the point, in client pixels: where two
// curves cross, the one drawn last owns the pixel.
bool NearAnotherCurve(const MapLayout& layout, const MapViewport& view, const MapConnection& own,
                      MapPoint point) {
  for (const MapConnection& other : layout.connections) {
    if (&other == &own) continue;
    for (std::size_t p = 1; p < other.curve.size(); ++p) {
      if (DistanceToSegment(point, view.ToClient(other.curve[p - 1]),
                            view.ToClient(other.curve[p])) < 6) {
        return true;
      }
    }
  }
  return false;
}

// A connection as the test names it: from, to and distance.
using Leg = std::tuple<std::string, std::string, std::string>;

struct PictureCase {
  const char* title;
  std::function<void(MapWindowFixture&)> commands;
  std::set<Leg> route;
  const char* start;  // nullptr without a route
  const char* end;
};

class MapPictureTest : public MapWindowFixture {};

const std::vector<PictureCase> kPictureCases = {
    {"成功路 to 博愛路",
     [](MapWindowFixture& test) { test.ShowRoute("成功路", "博愛路"); },
     {{"成功路", "自由路", "35"}, {"自由路", "博愛路", "45"}},
     "成功路",
     "博愛路"},
    {"成功路 to 中山路, by the shorter connection at each fork",
     [](MapWindowFixture& test) { test.ShowRoute("成功路", "中山路"); },
     {{"成功路", "自由路", "35"},
      {"自由路", "中正路", "30"},
      {"中正路", "仁愛路", "45"},
      {"仁愛路", "中山路", "100"}},
     "成功路",
     "中山路"},
    {"through the second of two connections between the same roads",
     [](MapWindowFixture& test) {
       test.Add("成功路", "自由路", "10");
       test.ShowRoute("成功路", "博愛路");
     },
     {{"成功路", "自由路", "10"}, {"自由路", "博愛路", "45"}},
     "成功路",
     "博愛路"},
    {"to a road added after the route was shown, then shown again",
     [](MapWindowFixture& test) {
       test.ShowRoute("成功路", "博愛路");
       test.Add("博愛路", "民生路", "15");
       test.ShowRoute("成功路", "民生路");
     },
     {{"成功路", "自由路", "35"}, {"自由路", "博愛路", "45"}, {"博愛路", "民生路", "15"}},
     "成功路",
     "民生路"},
    {"cleared",
     [](MapWindowFixture& test) {
       test.ShowRoute("成功路", "博愛路");
       test.Clear();
     },
     {},
     nullptr,
     nullptr},
};

TEST_F(MapPictureTest, DrawsTheRouteItsLegsAndItsEndsAndNothingElseInItsColour) {
  for (const PictureCase& row : kPictureCases) {
    SCOPED_TRACE(row.title);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    TForm2& map = OpenMap();
    row.commands(*this);
    const std::unique_ptr<MapPicture> picture = PictureOf(map);
    const MapLayout& layout = map.Layout();
    const MapViewport view = map.Viewport();

    std::set<Leg> drawn_as_route;
    for (const MapConnection& connection : layout.connections) {
      const Leg leg{layout.roads[connection.from].road->name,
                    layout.roads[connection.to].road->name, connection.label};
      const bool on_route = row.route.count(leg) != 0;
      SCOPED_TRACE(std::get<0>(leg) + " -> " + std::get<1>(leg) + " " + std::get<2>(leg));
      std::size_t probes = 0;
      for (std::size_t p = 1; p < connection.curve.size(); ++p) {
        const MapPoint a = view.ToClient(connection.curve[p - 1]);
        const MapPoint b = view.ToClient(connection.curve[p]);
        if (std::hypot(b.x - a.x, b.y - a.y) < 8) continue;  // a bend, too short to hit
        const MapPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
        std::vector<MapPoint> points{middle};
        // Thick too: a pixel off the middle of a level stretch is still the route's.
        if (a.y == b.y && on_route) {
          points.push_back({middle.x, middle.y - 1});
          points.push_back({middle.x, middle.y + 1});
        }
        for (const MapPoint& point : points) {
          if (NearAnotherCurve(layout, view, connection, point)) continue;
          ++probes;
          const Rgb pixel = picture->At(point);
          EXPECT_EQ(LooksLikeTheRoute(pixel), on_route)
              << pixel.Describe() << " at " << point.x << ", " << point.y;
        }
      }
      EXPECT_GT(probes, 0u) << "no stretch long enough to probe";
      if (on_route) drawn_as_route.insert(leg);
    }
    EXPECT_EQ(drawn_as_route, row.route) << "a leg of the route is not in the picture";

    // Inside each box, left of its name; on each box's left side, its frame.
    const double pad = std::abs(kMapFont.Height) / 4.0;
    for (const MapRoad& road : layout.roads) {
      SCOPED_TRACE(road.road->name);
      const bool end = (row.start != nullptr && road.road->name == row.start) ||
                       (row.end != nullptr && road.road->name == row.end);
      const double middle = road.box.y + road.box.height / 2;
      const Rgb inside = picture->At(view.ToClient({road.box.x + pad, middle}));
      EXPECT_EQ(LooksLikeTheRoute(inside), end) << "inside " << inside.Describe();
      bool on_route = end;
      for (const Leg& leg : row.route) on_route = on_route || std::get<1>(leg) == road.road->name;
      const Rgb frame = picture->At(view.ToClient({road.box.x, middle}));
      EXPECT_EQ(LooksLikeTheRoute(frame), on_route) << "frame " << frame.Describe();
    }
  }
}

TEST_F(MapPictureTest, HalosTheRoadSelectedInTheTree) {
  TForm2& map = OpenMap();
  Activate(map);
  FocusByTab(*map.TreeView1);
  PressKey(Key::kDown);
  PressKey(Key::kDown);
  const std::size_t selected = 2;
  ASSERT_EQ(map.TreeView1->Selected(), map.ItemOfRoad(selected));
  const std::unique_ptr<MapPicture> picture = PictureOf(map);
  const MapViewport view = map.Viewport();
  for (std::size_t r = 0; r < map.Layout().roads.size(); ++r) {
    const MapRect& box = map.Layout().roads[r].box;
    SCOPED_TRACE(map.Layout().roads[r].road->name);
    // Just above the box, clear of its frame and of the halo of the box above it.
    const MapPoint above = view.ToClient({box.x + box.width / 2, box.y});
    const Rgb pixel = picture->At({above.x, above.y - 2});
    EXPECT_EQ(LooksLikeTheMark(pixel), r == selected) << pixel.Describe();
  }
}

// Ctrl and the wheel zoom about the pointer; the wheel alone scrolls.
TEST_F(MapPictureTest, CtrlAndTheWheelZoomAboutThePointer) {
  TForm2& map = OpenMap();
  TPaintBox& picture = *map.PaintBox1;
  const MapRect& box = map.Layout().roads[1].box;
  const MapPoint road = map.Viewport().ToClient({box.x + box.width / 2, box.y + box.height / 2});
  const TPointF at{road.x, road.y};
  const double height = map.Viewport().height;
  TurnWheel(picture, at, 240, kControl);
  EXPECT_NEAR(map.Viewport().zoom, kZoomStep * kZoomStep, 1e-9);
  const MapPoint after = map.Viewport().ToClient({box.x + box.width / 2, box.y + box.height / 2});
  EXPECT_NEAR(after.x, road.x, 1);
  // Up and down, the low picture stands in the middle of the client, which the scroll bar that the
  // zoom brings makes lower (at once on Windows): the road moves up by half of what it lost.
  EXPECT_NEAR(after.y, road.y - (height - map.Viewport().height) / 2, 1);
  TurnWheel(picture, at, -120, kControl);
  EXPECT_NEAR(map.Viewport().zoom, kZoomStep, 1e-9);

  // The built-in network is wide and low: zoomed in, it scrolls sideways, as a tilted wheel does.
  for (int notch = 0; notch < 20 && map.Viewport().ContentWidth() < map.Viewport().width + 100;
       ++notch) {
    TurnWheel(picture, at, 120, kControl);
  }
  ASSERT_GT(map.Viewport().ContentWidth(), map.Viewport().width + 100);
  const MapViewport zoomed = map.Viewport();
  TurnWheel(picture, at, 120, kNoModifier, true);
  EXPECT_DOUBLE_EQ(map.Viewport().zoom, zoomed.zoom);
  EXPECT_GT(map.Viewport().scroll_x, zoomed.scroll_x);
}

// Longer than a box grows for (240 pixels in the picture's font).
const AnsiString kLongName = "臺北市信義區忠孝東路五段一百二十三巷四十五弄";

// At each zoom step out and in, every name that fits its box at the picture's own size is drawn
// whole inside its box, and one too long for any box is cut with "…" inside it: a font of a whole
// size, zoomed, is no reason to cut a name.
TEST_F(MapPictureTest, NamesAreWholeAtEveryZoomStepWhileTheyFit) {
  AddRoad("中山路", kLongName, "15");
  TForm2& map = OpenMap();
  Activate(map);
  FocusByTab(*map.PaintBox1);
  std::vector<std::function<void()>> steps;
  for (int step = 0; step < 5; ++step) steps.push_back([] { PressKey(Key::kMinus, kControl); });
  steps.push_back([] { PressKey(Key::kZero, kControl); });
  for (int step = 0; step < 12; ++step) steps.push_back([] { PressKey(Key::kPlus, kControl); });
  int zooms_with_text = 0;
  for (const auto& step : steps) {
    step();
    const MapViewport view = map.Viewport();
    SCOPED_TRACE("zoom " + std::to_string(view.zoom));
    RecordingCanvas canvas(map.PaintBox1->Canvas());
    map.PaintBox1->OnPaint(canvas);
    if (canvas.texts.empty()) continue;
    ++zooms_with_text;
    for (const MapRoad& road : map.Layout().roads) {
      const MapPoint left = view.ToClient({road.box.x, road.box.y});
      const MapPoint right = view.ToClient({road.box.Right(), road.box.Bottom()});
      if (left.x < 0 || left.y < 0 || right.x > view.width || right.y > view.height) continue;
      SCOPED_TRACE(road.road->name);
      const bool long_name = road.road->name == kLongName;
      const auto drawn = std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const auto& t) {
        return t.left >= left.x - 0.5 && t.right <= right.x + 0.5 &&
               (long_name ? t.text.ends_with("…") : t.text == road.road->name);
      });
      if (drawn == canvas.texts.end()) {
        ADD_FAILURE() << "not drawn whole in its box";
      } else if (long_name) {
        const std::string kept =
            drawn->text.substr(0, drawn->text.size() - std::string("…").size());
        EXPECT_FALSE(kept.empty());
        EXPECT_TRUE(kLongName.starts_with(kept)) << drawn->text;
      }
    }
  }
  EXPECT_GE(zooms_with_text, 8);
}

// A road's box is as wide as its name as the screen draws it, with half the text's height either
// side, and a name too long is given the widest box.
TEST_F(MapPictureTest, EachBoxIsAsWideAsItsNameOnTheScreen) {
  AddRoad("中山路", kLongName, "15");
  AddRoad("民生路", "Chaoyang Road", "20");
  TForm2& map = OpenMap();
  const double pad = std::abs(kMapFont.Height) / 2.0;
  for (const MapRoad& road : map.Layout().roads) {
    SCOPED_TRACE(road.road->name);
    const double name = ScreenTextWidth(map, kMapFont, road.road->name);
    EXPECT_NEAR(road.box.width, std::min(name, 240.0) + 2 * pad, 1);
  }
}

}  // namespace
