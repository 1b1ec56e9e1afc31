// A moment of a search, the shortest route and the legend in the road network's window's picture,
// in pixels at the desktop's scale: each mark by more than its colour, the dashed lines with gaps
// along them, and the legend naming what is shown.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "map_legend.h"
#include "map_marks_probes.h"
#include "map_painter.h"
#include "map_picture.h"
#include "map_window_fixture.h"
#include "recording_canvas.h"

namespace {

// The search from 成功路 to 中山路 standing on 仁愛路, by 自由路's second connection and 中正路's
// first, their first and second waiting; and the shortest route, by 中正路's second.
const char* const kPassed[] = {"成功路", "自由路", "中正路", "仁愛路"};

MapSearchMarks OnRenAi(const MapLayout& layout, bool with_shortest) {
  MapSearchMarks marks;
  marks.moment = true;
  marks.current = RoadOf(layout, "仁愛路");
  marks.passed.assign(layout.roads.size(), false);
  for (const char* name : kPassed) marks.passed[RoadOf(layout, name)] = true;
  marks.on_route = marks.passed;
  marks.route = {ConnectionOf(layout, "成功路", 1), ConnectionOf(layout, "自由路", 2),
                 ConnectionOf(layout, "中正路", 1)};
  marks.deferred = {{ConnectionOf(layout, "自由路", 1), 1}, {ConnectionOf(layout, "中正路", 2), 2}};
  if (with_shortest) {
    marks.shortest = {ConnectionOf(layout, "成功路", 1), ConnectionOf(layout, "自由路", 2),
                      ConnectionOf(layout, "中正路", 2)};
  }
  return marks;
}

class MapMarksPictureTest : public MapWindowFixture {
 protected:
  // The route 成功路 -> 博愛路 shown, which the moment's replaces, and the marks given.
  TForm2& ShowMarks(const std::function<MapSearchMarks(const MapLayout&)>& marks) {
    TForm2& map = OpenMap();
    ShowRoute("成功路", "博愛路");
    map.ShowSearchMarks(marks(map.Layout()));
    return map;
  }

  static RecordingCanvas Recorded(TForm2& map) {
    RecordingCanvas canvas(map.PaintBox1->Canvas());
    map.PaintBox1->OnPaint(canvas);
    return canvas;
  }
};

TEST_F(MapMarksPictureTest, OutlinesTheCurrentRoadAndPointsAtIt) {
  TForm2& map = ShowMarks([](const MapLayout& layout) { return OnRenAi(layout, false); });
  const std::unique_ptr<MapPicture> picture = PictureOf(map);
  const MapViewport view = map.Viewport();
  for (const MapRoad& road : map.Layout().roads) {
    SCOPED_TRACE(road.road->name);
    const bool current = road.road->name == "仁愛路";
    // Going up from the box's top edge, a quarter of the way along: its ring.
    const MapPoint edge = view.ToClient({road.box.x + road.box.width / 4, road.box.y});
    bool ring = false;
    for (double up = 0; up <= 6; up += 0.5) {
      ring = ring || LooksLikeTheCurrentOutline(picture->At({edge.x, edge.y - up}));
    }
    EXPECT_EQ(ring, current) << "ring";
    // Above the middle, clear of the ring and short of any box above: the pointer.
    const MapPoint top = view.ToClient({road.box.x + road.box.width / 2, road.box.y});
    bool pointer = false;
    for (double up = 7; up <= 12; up += 0.5) {
      pointer = pointer || LooksLikeTheCurrentOutline(picture->At({top.x, top.y - up}));
    }
    EXPECT_EQ(pointer, current) << "pointer";
  }
}

// The roads passed filled grey, the moment's route in the route's colour and thickness, and the
// route shown before, 成功路 -> 自由路 -> 博愛路, no longer.
TEST_F(MapMarksPictureTest, FillsThePassedRoadsAndDrawsTheMomentsRouteInsteadOfTheRouteShown) {
  TForm2& map = ShowMarks([](const MapLayout& layout) { return OnRenAi(layout, false); });
  const std::unique_ptr<MapPicture> picture = PictureOf(map);
  const MapLayout& layout = map.Layout();
  const MapViewport view = map.Viewport();
  const double pad = std::abs(kMapFont.Height) / 4.0;
  for (const MapRoad& road : layout.roads) {
    SCOPED_TRACE(road.road->name);
    const bool passed =
        std::find(std::begin(kPassed), std::end(kPassed), road.road->name) != std::end(kPassed);
    const Rgb inside = picture->At(view.ToClient({road.box.x + pad, Middle(road.box).y}));
    EXPECT_EQ(LooksPassed(inside), passed) << inside.Describe();
    EXPECT_TRUE(passed || LooksBlank(inside)) << inside.Describe();
  }
  struct Leg {
    const char* road;
    int slot;
    bool route;
  };
  for (const Leg leg : {Leg{"成功路", 1, true}, Leg{"自由路", 2, true}, Leg{"中正路", 1, true},
                        Leg{"仁愛路", 1, false}, Leg{"博愛路", 1, false}}) {
    SCOPED_TRACE(std::string(leg.road) + " " + std::to_string(leg.slot));
    const MapConnection& connection = layout.connections[ConnectionOf(layout, leg.road, leg.slot)];
    const Rgb pixel = picture->At(view.ToClient(MiddleOfLongestStretch(connection)));
    EXPECT_EQ(LooksLikeTheRoute(pixel), leg.route) << pixel.Describe();
  }
  // The route shown before ended at 博愛路, which it filled.
  const MapRect& end = layout.roads[RoadOf(layout, "博愛路")].box;
  EXPECT_FALSE(LooksLikeTheRoute(picture->At(view.ToClient({end.x + pad, Middle(end).y}))));
}

// Each branch's number in its badge beside its connection's distance, left of it.
TEST_F(MapMarksPictureTest, NumbersEachBranchBesideItsDistance) {
  TForm2& map = ShowMarks([](const MapLayout& layout) { return OnRenAi(layout, false); });
  const RecordingCanvas canvas = Recorded(map);
  const std::unique_ptr<MapPicture> picture = PictureOf(map);
  const MapLayout& layout = map.Layout();
  const MapViewport view = map.Viewport();
  const double h = std::abs(kMapFont.Height) * view.zoom;
  for (const MapSearchMarks::Deferred& branch : map.SearchMarks().deferred) {
    const std::string number = std::to_string(branch.number);
    SCOPED_TRACE("branch " + number);
    const MapRect& label = layout.connections[branch.connection].label_box;
    const MapPoint label_left = view.ToClient({label.x, label.y + label.height / 2});
    const auto drawn = std::find_if(canvas.texts.begin(), canvas.texts.end(), [&](const auto& t) {
      return t.text == number && t.right <= label_left.x && t.right > label_left.x - 2 * h &&
             std::abs((t.top + t.bottom) / 2 - label_left.y) < h / 2;
    });
    ASSERT_NE(drawn, canvas.texts.end()) << "not drawn left of the distance";
    const MapPoint centre{(drawn->left + drawn->right) / 2, (drawn->top + drawn->bottom) / 2};
    const auto badge =
        std::find_if(canvas.rounded.begin(), canvas.rounded.end(), [&](const auto& r) {
          return r.pen.Color == kDeferredColour && r.rect.Left < centre.x &&
                 centre.x < r.rect.Right && r.rect.Top < centre.y && centre.y < r.rect.Bottom;
        });
    ASSERT_NE(badge, canvas.rounded.end()) << "in no badge";
    // The badge's ring, across its left side.
    bool ring = false;
    for (double x = badge->rect.Left - 1; x <= badge->rect.Left + 2; x += 0.5) {
      ring = ring || LooksLikeABranch(picture->At({x, centre.y}));
    }
    EXPECT_TRUE(ring);
  }
}

// Along a dashed line, its colour and, between its dashes, the background: on the branches, and on
// the shortest route, which runs beside the route where they share a leg.
TEST_F(MapMarksPictureTest, DashesTheBranchesAndTheShortestRouteWithGapsAlongThem) {
  TForm2& map = ShowMarks([](const MapLayout& layout) { return OnRenAi(layout, true); });
  const RecordingCanvas canvas = Recorded(map);
  const std::unique_ptr<MapPicture> picture = PictureOf(map);
  struct Dashed {
    const char* what;
    TColor colour;
    bool (*looks)(const Rgb&);
    std::size_t lines;
  };
  // Each connection's line, and the sample in the legend.
  for (const Dashed dashed : {Dashed{"branches", kDeferredColour, LooksLikeABranch, 3},
                              Dashed{"shortest route", kShortestColour, LooksLikeTheShortest, 4}}) {
    SCOPED_TRACE(dashed.what);
    std::size_t lines = 0;
    for (const RecordingCanvas::Line& line : canvas.lines) {
      if (line.pen.Color != dashed.colour) continue;
      ++lines;
      EXPECT_EQ(line.pen.Style, psDash);
      // The longest stretch, but for its ends, where other lines meet it.
      std::size_t longest = 1;
      const auto length = [&](std::size_t p) {
        return std::hypot(line.points[p].X - line.points[p - 1].X,
                          line.points[p].Y - line.points[p - 1].Y);
      };
      for (std::size_t p = 1; p < line.points.size(); ++p) {
        if (length(p) > length(longest)) longest = p;
      }
      const TPointF a = line.points[longest - 1];
      const TPointF b = line.points[longest];
      int coloured = 0, gaps = 0;
      for (double t = 0.2; t <= 0.8; t += 0.5 / length(longest)) {
        const Rgb pixel = picture->At({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
        coloured += dashed.looks(pixel) ? 1 : 0;
        gaps += LooksBlank(pixel) ? 1 : 0;
      }
      EXPECT_GE(coloured, 3) << "no dashes along " << length(longest) << " pixels";
      EXPECT_GE(gaps, 2) << "no gaps along " << length(longest) << " pixels";
    }
    EXPECT_EQ(lines, dashed.lines);
  }
}

struct LegendCase {
  const char* title;
  std::function<void(MapMarksPictureTest&)> commands;
  std::function<MapSearchMarks(const MapLayout&)> marks;
  std::vector<AnsiString> names;
};

MapSearchMarks NoMarks(const MapLayout&) { return {}; }

// A moment at the search's start, standing on the start road with no branch yet.
MapSearchMarks AtTheStart(const MapLayout& layout) {
  MapSearchMarks marks;
  marks.moment = true;
  marks.current = RoadOf(layout, "成功路");
  marks.passed.assign(layout.roads.size(), false);
  marks.passed[marks.current] = true;
  marks.on_route = marks.passed;
  return marks;
}

const std::vector<LegendCase> kLegendCases = {
    {"no route", [](MapMarksPictureTest&) {}, NoMarks, {}},
    {"the route shown",
     [](MapMarksPictureTest& test) { test.ShowRoute("成功路", "博愛路"); },
     NoMarks,
     {"路徑"}},
    {"the route shown and the shortest route",
     [](MapMarksPictureTest& test) { test.ShowRoute("成功路", "博愛路"); },
     [](const MapLayout& layout) {
       MapSearchMarks marks;
       marks.shortest = {ConnectionOf(layout, "成功路", 1), ConnectionOf(layout, "自由路", 1)};
       return marks;
     },
     {"路徑", "最短路徑"}},
    {"a moment at the start",
     [](MapMarksPictureTest&) {},
     AtTheStart,
     {"目前道路", "已走過", "目前路徑"}},
    {"a moment with branches waiting, and the shortest route",
     [](MapMarksPictureTest& test) { test.ShowRoute("成功路", "博愛路"); },
     [](const MapLayout& layout) { return OnRenAi(layout, true); },
     {"目前道路", "已走過", "目前路徑", "記下的分支（依序號回頭）", "最短路徑"}},
};

// A framed box at the client's bottom left, a row a style shown, and no box with none.
TEST_F(MapMarksPictureTest, TheLegendNamesWhatThePictureShows) {
  for (const LegendCase& row : kLegendCases) {
    SCOPED_TRACE(row.title);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    TForm2& map = OpenMap();
    row.commands(*this);
    map.ShowSearchMarks(row.marks(map.Layout()));
    const MapViewport view = map.Viewport();
    const std::vector<LegendRow> rows = LegendOf(map.Layout(), map.SearchMarks());
    const TRectF box = LegendBox(map.PaintBox1->Canvas(), rows, view.width, view.height);
    EXPECT_GE(box.Left, 0);
    EXPECT_LE(box.Right, view.width);
    EXPECT_LE(box.Bottom, view.height);
    EXPECT_LT(box.Left, view.width / 4);
    EXPECT_GT(box.Top, view.height / 2);

    const RecordingCanvas canvas = Recorded(map);
    std::vector<AnsiString> names;
    for (const RecordingCanvas::Text& text : canvas.texts) {
      if (text.left > box.Left && text.right < box.Right && text.top > box.Top &&
          text.bottom < box.Bottom && text.text.size() > 1) {
        names.push_back(text.text);
      }
    }
    EXPECT_EQ(names, row.names);

    // Across the box's left side, its frame, where there is a box.
    const std::unique_ptr<MapPicture> picture = PictureOf(map);
    const double middle = (box.Top + box.Bottom) / 2;
    bool frame = false;
    for (double x = box.Left - 1; x <= box.Left + 1.5; x += 0.5) {
      frame = frame || !LooksBlank(picture->At({x, middle}));
    }
    EXPECT_EQ(frame, !row.names.empty());
  }
}

}  // namespace
