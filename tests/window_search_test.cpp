// The road network's window playing back the search that found the route shown: its steps as the
// list shows them, the shortest route and the route's legs beside them; moving through the steps
// with the buttons and the list's keys, the picture and its description following; playing at the
// pace chosen and pausing at the end, by the button and by Space, the focus left where it was; each
// step's marks in the picture; and the steps of a new search once it is shown.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "built_in_steps.h"
#include "handle_events.h"
#include "map_marks_probes.h"
#include "map_picture.h"
#include "map_style.h"
#include "map_window_fixture.h"
#include "recording_canvas.h"
#include "window_user.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using Lines = std::vector<std::string>;

struct SearchCase {
  const char* start;
  const char* destination;
  Lines steps;
  std::string shortest;  // the line over the steps
  Lines legs;
};

const SearchCase kSearches[] = {
    // 博愛路 is reached from 自由路 alone: the route found after the dead end is the shortest.
    {"成功路",
     "博愛路",
     kStepsToBoai,
     "最短路徑：從成功路－＞自由路－＞博愛路，總距離 80；本路徑就是最短路徑",
     {"成功路 → 自由路 35 (累計 35)", "自由路 → 博愛路 45 (累計 80)；未走：中正路 30"}},
    // The dead end is the destination; 中正路's own connection to it is shorter than the way round.
    {"成功路",
     "中山路",
     {
         "1. 從成功路出發",
         "2. 成功路 → 自由路，距離 35，累計 35",
         "3. 自由路有兩條連接：走較短的中正路 30，記下博愛路（累計 80）",
         "4. 自由路 → 中正路，距離 30，累計 65",
         "5. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 195）",
         "6. 中正路 → 仁愛路，距離 45，累計 110",
         "7. 仁愛路 → 中山路，距離 100，累計 210",
         "8. 到達中山路，總距離 210",
     },
     "最短路徑：從成功路－＞自由路－＞中正路－＞中山路，總距離 195；本路徑 210，多 15",
     {"成功路 → 自由路 35 (累計 35)", "自由路 → 中正路 30 (累計 65)；未走：博愛路 45",
      "中正路 → 仁愛路 45 (累計 110)；未走：中山路 130", "仁愛路 → 中山路 100 (累計 210)"}},
    // From a fork: the search starts by choosing.
    {"中正路",
     "中山路",
     {
         "1. 從中正路出發",
         "2. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 130）",
         "3. 中正路 → 仁愛路，距離 45，累計 45",
         "4. 仁愛路 → 中山路，距離 100，累計 145",
         "5. 到達中山路，總距離 145",
     },
     "最短路徑：從中正路－＞中山路，總距離 130；本路徑 145，多 15",
     {"中正路 → 仁愛路 45 (累計 45)；未走：中山路 130", "仁愛路 → 中山路 100 (累計 145)"}},
};

// The picture's description at a step, from 0, of the search to 博愛路.
std::string AtStep(std::size_t step) {
  const std::string& row = kStepsToBoai[step];
  return kPictureToBoai + "；第 " + std::to_string(step + 1) + " 步，共 " +
         std::to_string(kStepsToBoai.size()) + " 步：" + row.substr(row.find(". ") + 2);
}

class SearchWindowTest : public MapWindowFixture {
 public:
  // The route shown in the second mode, then the road network's window opened on it, in front.
  TForm2& OpenOn(const AnsiString& start, const AnsiString& destination) {
    ShowRoute(start, destination);
    TForm2& map = OpenMap();
    Activate(map);
    return map;
  }
  TListBox& Steps() { return *Map().ListBox1; }
  int Selected() { return SelectedRowOf(Steps()); }

  // A key pressed on the control, as after Tab to it.
  void PressOn(TControl& control, Key key) {
    FocusByTab(control);
    PressKey(key);
  }
  void Fastest() {
    for (int press = 0; press < 3; ++press) Click(*Map().Button5);
  }
  // Until the selected step is that one; false when it never was within the limit.
  bool WaitForStep(int step, milliseconds limit = milliseconds(10000)) {
    return HandleEventsUntil([&] { return Selected() == step; }, limit);
  }
};

// Each search, with the window open all along and opened after it was shown.
TEST_F(SearchWindowTest, ListsTheStepsTheShortestRouteAndTheLegsOfTheSearchShown) {
  for (const SearchCase& row : kSearches) {
    for (const bool open_first : {true, false}) {
      SCOPED_TRACE(std::string(row.start) + " → " + row.destination +
                   (open_first ? ", open all along" : ", opened after"));
      form = MakeForm<TForm1>();
      ShowOnScreen(*form);
      if (open_first) OpenMap();
      ShowRoute(row.start, row.destination);
      if (!open_first) OpenMap();
      EXPECT_EQ(RowsOf(Steps()), row.steps);
      EXPECT_EQ(Selected(), -1);
      EXPECT_EQ(ShownTextOf(*Map().Label4), row.shortest);
      EXPECT_EQ(RowsOf(*Map().ListBox2), row.legs);
    }
  }
}

TEST_F(SearchWindowTest, NoStepsWithoutARouteShown) {
  OpenMap();
  Route("成功路", "博愛路");
  EXPECT_EQ(RowsOf(Steps()), Lines{}) << "chosen, not shown";
  Show();
  ASSERT_EQ(RowsOf(Steps()).size(), kStepsToBoai.size());
  Clear();
  EXPECT_EQ(RowsOf(Steps()), Lines{}) << "cleared";
  EXPECT_EQ(ShownTextOf(*Map().Label4), "");
  EXPECT_EQ(RowsOf(*Map().ListBox2), Lines{});
}

struct MoveCase {
  const char* title;
  std::function<void(SearchWindowTest&)> act;
  int selected;  // the step, from 0
};

// Each after the one before, on the search to 博愛路.
const MoveCase kMoves[] = {
    {"下一步 with no step selected: the first",
     [](SearchWindowTest& test) { Click(*test.Map().Button2); }, 0},
    {"下一步", [](SearchWindowTest& test) { Click(*test.Map().Button2); }, 1},
    {"下一步 again", [](SearchWindowTest& test) { Click(*test.Map().Button2); }, 2},
    {"上一步", [](SearchWindowTest& test) { Click(*test.Map().Button1); }, 1},
    {"上一步 again", [](SearchWindowTest& test) { Click(*test.Map().Button1); }, 0},
    {"上一步 on the first step stays", [](SearchWindowTest& test) { Click(*test.Map().Button1); },
     0},
    {"End in the list", [](SearchWindowTest& test) { test.PressOn(test.Steps(), Key::kEnd); }, 9},
    {"下一步 on the last step stays", [](SearchWindowTest& test) { Click(*test.Map().Button2); },
     9},
    {"Up in the list", [](SearchWindowTest& test) { test.PressOn(test.Steps(), Key::kUp); }, 8},
    {"Home in the list", [](SearchWindowTest& test) { test.PressOn(test.Steps(), Key::kHome); }, 0},
    {"Down in the list", [](SearchWindowTest& test) { test.PressOn(test.Steps(), Key::kDown); }, 1},
    {"下一步 from a step the keys chose",
     [](SearchWindowTest& test) { Click(*test.Map().Button2); }, 2},
};

TEST_F(SearchWindowTest, TheButtonsAndTheListsKeysMoveThroughTheStepsAndThePictureFollows) {
  TForm2& map = OpenOn("成功路", "博愛路");
  EXPECT_EQ(DescriptionOf(*map.PaintBox1), kPictureToBoai) << "before any step";
  for (const MoveCase& row : kMoves) {
    SCOPED_TRACE(row.title);
    row.act(*this);
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_EQ(DescriptionOf(*map.PaintBox1), AtStep(row.selected));
    EXPECT_FALSE(map.Playing());
  }
}

TEST_F(SearchWindowTest, TheFasterAndSlowerButtonsShowThePace) {
  TForm2& map = OpenOn("成功路", "博愛路");
  EXPECT_EQ(ShownTextOf(*map.Label3), "每步 1 秒");
  struct Pace {
    TButton* button;
    const char* shown;
  };
  for (const Pace& pace : {Pace{map.Button5, "每步 0.7 秒"}, Pace{map.Button5, "每步 0.5 秒"},
                           Pace{map.Button5, "每步 0.3 秒"}, Pace{map.Button5, "每步 0.3 秒"},
                           Pace{map.Button4, "每步 0.5 秒"}, Pace{map.Button4, "每步 0.7 秒"},
                           Pace{map.Button4, "每步 1 秒"}, Pace{map.Button4, "每步 1.5 秒"},
                           Pace{map.Button4, "每步 2 秒"}, Pace{map.Button4, "每步 2 秒"}}) {
    Click(*pace.button);
    EXPECT_EQ(ShownTextOf(*map.Label3), pace.shown);
  }
}

// A step a second, then the pace made quicker while playing: the steps come no sooner than the
// pace and, once quicker, sooner than a second each. Each step is told as it comes, and the last
// one pauses.
TEST_F(SearchWindowTest, PlayingAdvancesAtThePaceTellsEachStepAndPausesAtTheLast) {
  TForm2& map = OpenOn("成功路", "博愛路");
  ForgetNotices(map);
  ASSERT_EQ(ShownTextOf(*map.Button3), "播放");
  const Clock::time_point started = Clock::now();
  Click(*map.Button3);
  EXPECT_EQ(Selected(), 0) << "played from the first step";
  EXPECT_TRUE(map.Playing());
  EXPECT_EQ(ShownTextOf(*map.Button3), "暫停");
  ASSERT_TRUE(WaitForStep(1));
  EXPECT_GE(Clock::now() - started, milliseconds(900)) << "sooner than the pace";
  EXPECT_EQ(LastNotice(map), kStepsToBoai[1]);
  EXPECT_EQ(DescriptionOf(*map.PaintBox1), AtStep(1));
  EXPECT_TRUE(map.Playing());

  Fastest();
  ASSERT_EQ(ShownTextOf(*map.Label3), "每步 0.3 秒");
  const Clock::time_point quicker = Clock::now();
  const int from = Selected();
  const int last = static_cast<int>(kStepsToBoai.size()) - 1;
  ASSERT_LE(from, last - 4) << "the clicks took too long to tell the paces apart";
  ASSERT_TRUE(WaitForStep(from + 1));
  const Clock::time_point first = Clock::now();
  ASSERT_TRUE(WaitForStep(last));
  const Clock::time_point end = Clock::now();
  EXPECT_FALSE(map.Playing()) << "went on past the last step";
  EXPECT_EQ(ShownTextOf(*map.Button3), "播放");
  EXPECT_LT(end - quicker, (last - from) * milliseconds(900)) << "no quicker than a second a step";
  EXPECT_GE(end - first, (last - from - 1) * milliseconds(240)) << "quicker than the pace";
  EXPECT_EQ(LastNotice(map), kStepsToBoai.back());
}

struct PlayFromCase {
  const char* title;
  std::vector<Key> keys;  // in the list, from its first step
  int selected;           // once 播放 is pressed
};

const PlayFromCase kPlayFrom[] = {
    {"no step selected: from the first", {}, 0},
    {"a step selected: from it", {Key::kHome, Key::kDown, Key::kDown, Key::kDown, Key::kDown}, 4},
    {"the last step selected: from the first again", {Key::kEnd}, 0},
};

TEST_F(SearchWindowTest, PlayStartsAtTheFirstStepOrGoesOnFromTheOneSelected) {
  for (const PlayFromCase& row : kPlayFrom) {
    SCOPED_TRACE(row.title);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    TForm2& map = OpenOn("成功路", "博愛路");
    Fastest();
    FocusByTab(Steps());
    for (const Key key : row.keys) PressKey(key);
    Click(*map.Button3);
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_TRUE(map.Playing());
    EXPECT_TRUE(WaitForStep(row.selected + 1));
    Click(*map.Button3);
    EXPECT_FALSE(map.Playing());
    EXPECT_EQ(ShownTextOf(*map.Button3), "播放");
    // Two steps' time and more, paused.
    const int paused_at = Selected();
    HandleEventsFor(milliseconds(700));
    EXPECT_EQ(Selected(), paused_at);
  }
}

// Space plays and pauses where the focus is on the steps or on the picture; the steps played keep
// the focus where it was.
TEST_F(SearchWindowTest, SpacePlaysAndPausesOnTheStepsAndThePictureAndTheFocusStays) {
  for (const char* name : {"ListBox1", "PaintBox1"}) {
    SCOPED_TRACE(name);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    TForm2& map = OpenOn("成功路", "博愛路");
    Fastest();
    TControl& control = *map.FindComponent(name);
    PressOn(control, Key::kSpace);
    EXPECT_TRUE(map.Playing());
    EXPECT_EQ(ShownTextOf(*map.Button3), "暫停");
    EXPECT_EQ(Selected(), 0);
    ASSERT_TRUE(WaitForStep(2));
    EXPECT_EQ(FocusedName(map), name);
    PressKey(Key::kSpace);
    EXPECT_FALSE(map.Playing());
    EXPECT_EQ(ShownTextOf(*map.Button3), "播放");
    EXPECT_EQ(FocusedName(map), name);
  }
}

// A connection by its road and slot (1 or 2), as the tree lists them.
struct Connection {
  const char* road;
  int slot;
};

struct Branch {
  Connection connection;
  int number;  // in the order the search comes back to the branches
};

struct MomentCase {
  int step;  // from 1, as the list numbers the steps
  const char* current;
  std::vector<std::string> passed;
  std::vector<Connection> route;
  std::vector<Branch> branches;
};

const char* const kRoads[] = {"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"};
const Connection kConnections[] = {{"成功路", 1}, {"自由路", 1}, {"自由路", 2}, {"博愛路", 1},
                                   {"中正路", 1}, {"中正路", 2}, {"仁愛路", 1}};

// On the search to 博愛路.
const MomentCase kMoments[] = {
    {1, "成功路", {"成功路"}, {}, {}},
    {6,
     "仁愛路",
     {"成功路", "自由路", "中正路", "仁愛路"},
     {{"成功路", 1}, {"自由路", 2}, {"中正路", 1}},
     {{{"自由路", 1}, 1}, {{"中正路", 2}, 2}}},
    {8,
     "中山路",
     {"成功路", "自由路", "中正路", "仁愛路", "中山路"},
     {{"成功路", 1}, {"自由路", 2}, {"中正路", 1}, {"仁愛路", 1}},
     {{{"自由路", 1}, 1}, {{"中正路", 2}, 2}}},
    // Back at 自由路's branch: the route cut back to it, and the other branch now the first.
    {9,
     "博愛路",
     {"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"},
     {{"成功路", 1}, {"自由路", 1}},
     {{{"中正路", 2}, 1}}},
};

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool SameConnection(const Connection& a, const Connection& b) {
  return std::string(a.road) == b.road && a.slot == b.slot;
}

// The step selected by the list's keys; each road and connection probed where the layout put it:
// the current road's dark ring, the passed roads' grey, the route so far's red, and the badge of
// each waiting branch beside its distance with its number in it.
TEST_F(SearchWindowTest, ThePictureMarksTheMomentOfTheStepSelected) {
  TForm2& map = OpenOn("成功路", "博愛路");
  for (const MomentCase& row : kMoments) {
    SCOPED_TRACE("step " + std::to_string(row.step));
    PressOn(Steps(), Key::kHome);
    for (int step = 1; step < row.step; ++step) PressKey(Key::kDown);
    ASSERT_EQ(Selected(), row.step - 1);
    const std::unique_ptr<MapPicture> picture = PictureOf(map);
    const MapLayout& layout = map.Layout();
    const MapViewport view = map.Viewport();
    const double pad = std::abs(kMapFont.Height) / 4.0;
    for (const char* name : kRoads) {
      SCOPED_TRACE(name);
      const MapRect& box = layout.roads[RoadOf(layout, name)].box;
      const MapPoint edge = view.ToClient({box.x + box.width / 4, box.y});
      // Within the ring's width: a road stacked right above has a ring of its own.
      bool ring = false;
      for (double up = 0; up <= kCurrentOutline.At(view.zoom); up += 0.5) {
        ring = ring || LooksLikeTheCurrentOutline(picture->At({edge.x, edge.y - up}));
      }
      EXPECT_EQ(ring, row.current == std::string(name)) << "the current road's ring";
      const Rgb inside = picture->At(view.ToClient({box.x + pad, Middle(box).y}));
      const bool passed = Has(row.passed, name);
      EXPECT_TRUE(passed ? LooksPassed(inside) : LooksBlank(inside)) << inside.Describe();
    }

    RecordingCanvas canvas(map.PaintBox1->Canvas());
    map.PaintBox1->OnPaint(canvas);
    const double h = std::abs(kMapFont.Height) * view.zoom;
    for (const Connection& connection : kConnections) {
      SCOPED_TRACE(std::string(connection.road) + " " + std::to_string(connection.slot));
      const MapConnection& drawn =
          layout.connections[ConnectionOf(layout, connection.road, connection.slot)];
      const bool on_route =
          std::any_of(row.route.begin(), row.route.end(),
                      [&](const Connection& leg) { return SameConnection(leg, connection); });
      const Rgb line = picture->At(view.ToClient(MiddleOfLongestStretch(drawn)));
      EXPECT_EQ(LooksLikeTheRoute(line), on_route) << line.Describe();

      // Left of the distance, across where a badge stands.
      const MapPoint label =
          view.ToClient({drawn.label_box.x, drawn.label_box.y + drawn.label_box.height / 2});
      bool badge = false;
      for (double x = label.x - 1.5 * h; x <= label.x; x += 0.5) {
        badge = badge || LooksLikeABadge(picture->At({x, label.y}));
      }
      std::string number = "(none)";
      for (const RecordingCanvas::Text& text : canvas.texts) {
        const double x = (text.left + text.right) / 2;
        const double y = (text.top + text.bottom) / 2;
        if (x > label.x - 1.5 * h && x < label.x && std::abs(y - label.y) < h / 2) {
          number = text.text;
        }
      }
      std::string expected = "(none)";
      for (const Branch& branch : row.branches) {
        if (SameConnection(branch.connection, connection)) expected = std::to_string(branch.number);
      }
      EXPECT_EQ(badge, expected != "(none)") << "a badge";
      EXPECT_EQ(number, expected) << "the number beside the distance";
    }
  }
}

// With 中山路 → 民生路 15 added.
const Lines kToMinSheng = {
    "1. 從成功路出發",
    "2. 成功路 → 自由路，距離 35，累計 35",
    "3. 自由路有兩條連接：走較短的中正路 30，記下博愛路（累計 80）",
    "4. 自由路 → 中正路，距離 30，累計 65",
    "5. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 195）",
    "6. 中正路 → 仁愛路，距離 45，累計 110",
    "7. 仁愛路 → 中山路，距離 100，累計 210",
    "8. 中山路 → 民生路，距離 15，累計 225",
    "9. 到達民生路，總距離 225",
};
const std::string kToMinShengShortest =
    "最短路徑：從成功路－＞自由路－＞中正路－＞中山路－＞民生路，總距離 210；本路徑 225，多 15";
const Lines kToMinShengLegs = {"成功路 → 自由路 35 (累計 35)",
                               "自由路 → 中正路 30 (累計 65)；未走：博愛路 45",
                               "中正路 → 仁愛路 45 (累計 110)；未走：中山路 130",
                               "仁愛路 → 中山路 100 (累計 210)", "中山路 → 民生路 15 (累計 225)"};

struct NewSearchCase {
  const char* title;
  std::function<void(SearchWindowTest&)> act;
  Lines steps;
  int selected;
  std::string shortest;
  Lines legs;
};

// Each after the one before, the window open all along on the search to 博愛路, its fourth step
// selected.
const std::vector<NewSearchCase> kNewSearches = {
    {"a road added: the same search, at the same step",
     [](SearchWindowTest& test) { test.Add("中山路", "民生路", "15"); },
     kStepsToBoai,
     3,
     "最短路徑：從成功路－＞自由路－＞博愛路，總距離 80；本路徑就是最短路徑",
     {"成功路 → 自由路 35 (累計 35)", "自由路 → 博愛路 45 (累計 80)；未走：中正路 30"}},
    {"the new road searched for and shown",
     [](SearchWindowTest& test) { test.ShowRoute("成功路", "民生路"); }, kToMinSheng, -1,
     kToMinShengShortest, kToMinShengLegs},
    {"another destination, searched and not shown: the steps of the route shown",
     [](SearchWindowTest& test) { test.Destination("仁愛路"); }, kToMinSheng, -1,
     kToMinShengShortest, kToMinShengLegs},
    {"and shown",
     [](SearchWindowTest& test) { test.Show(); },
     {
         "1. 從成功路出發",
         "2. 成功路 → 自由路，距離 35，累計 35",
         "3. 自由路有兩條連接：走較短的中正路 30，記下博愛路（累計 80）",
         "4. 自由路 → 中正路，距離 30，累計 65",
         "5. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 195）",
         "6. 中正路 → 仁愛路，距離 45，累計 110",
         "7. 到達仁愛路，總距離 110",
     },
     -1,
     "最短路徑：從成功路－＞自由路－＞博愛路－＞仁愛路，總距離 105；本路徑 110，多 5",
     {"成功路 → 自由路 35 (累計 35)", "自由路 → 中正路 30 (累計 65)；未走：博愛路 45",
      "中正路 → 仁愛路 45 (累計 110)；未走：中山路 130"}},
};

TEST_F(SearchWindowTest, ANewSearchShownBringsItsStepsAndANewRoadKeepsThem) {
  TForm2& map = OpenOn("成功路", "博愛路");
  PressOn(Steps(), Key::kHome);
  for (int step = 0; step < 3; ++step) PressKey(Key::kDown);
  ASSERT_EQ(Selected(), 3);
  for (const NewSearchCase& row : kNewSearches) {
    SCOPED_TRACE(row.title);
    row.act(*this);
    ASSERT_TRUE(shown.empty()) << shown.front();
    EXPECT_EQ(RowsOf(Steps()), row.steps);
    EXPECT_EQ(Selected(), row.selected);
    EXPECT_EQ(ShownTextOf(*map.Label4), row.shortest);
    EXPECT_EQ(RowsOf(*map.ListBox2), row.legs);
  }
  Activate(map);
  Click(*map.Button2);
  EXPECT_EQ(DescriptionOf(*map.PaintBox1),
            "7 條道路，8 條連接，路徑：成功路－＞自由路－＞中正路－＞仁愛路，總距離 110；"
            "第 1 步，共 7 步：從成功路出發");
}

// The same search goes on playing as a road is added; another one shown stops it.
TEST_F(SearchWindowTest, ANewSearchShownStopsThePlaying) {
  TForm2& map = OpenOn("成功路", "博愛路");
  Click(*map.Button3);
  ASSERT_TRUE(map.Playing());
  Add("中山路", "民生路", "15");
  ASSERT_TRUE(shown.empty()) << shown.front();
  EXPECT_TRUE(map.Playing()) << "a road added";
  EXPECT_EQ(RowsOf(Steps()), kStepsToBoai);
  Destination("中山路");
  Show();
  EXPECT_FALSE(map.Playing()) << "another search shown";
  EXPECT_EQ(ShownTextOf(*map.Button3), "播放");
  EXPECT_EQ(Selected(), -1);
  EXPECT_EQ(RowsOf(Steps()).size(), 8u);
}

}  // namespace
