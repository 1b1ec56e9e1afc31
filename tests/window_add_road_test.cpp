#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network_snapshot.h"
#include "road_lookup.h"
#include "window_user.h"

namespace {

using Entries = std::vector<AnsiString>;

TEST_F(WindowTest, TheInitialTextsAreNoDistance) {
  const NetworkState before = Snapshot(form->RoadNetwork());
  Click(*form->Button2);
  EXPECT_EQ(shown, Entries{"'Edit3' is not a valid integer value"});
  EXPECT_EQ(Snapshot(form->RoadNetwork()), before);
}

TEST_F(WindowTest, ANewRoadIsOfferedAfterTheRoadItHangsFrom) {
  AddRoad("中山路", "忠孝路", "20");
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(EntriesOf(*form->ComboBox2).empty());
  EXPECT_EQ(EntriesOf(*form->ComboBox1).size(), 6u);
  ChooseFromList(*form->ComboBox1, "成功路");
  EXPECT_EQ(EntriesOf(*form->ComboBox2),
            (Entries{"自由路", "博愛路", "仁愛路", "中山路", "忠孝路", "中正路"}));
  ChooseFromList(*form->ComboBox2, "忠孝路");
  ShowInMode(*form->RadioButton2);
  EXPECT_EQ(form->Memo1->Text(), "從成功路－＞自由路－＞中正路－＞仁愛路－＞中山路－＞忠孝路");
  EXPECT_EQ(form->Edit4->Text(), "230");
}

TEST_F(WindowTest, JoiningTwoRoadsMakesAForkTheRouteTakes) {
  AddRoad("博愛路", "中正路", "10");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(form->RoadNetwork().roads.size(), 6u);
  ChooseRoute("博愛路", "中山路");
  ShowInMode(*form->RadioButton2);
  EXPECT_EQ(form->Memo1->Text(), "從博愛路－＞中正路－＞仁愛路－＞中山路");
  EXPECT_EQ(form->Edit4->Text(), "155");
}

// The roads added from 中山路 on, one after another, and the total of the route through them all.
struct AddedTotalRow {
  const char* title;
  std::vector<const char*> distances;
  const char* total;
};

const AddedTotalRow kAddedTotals[] = {
    {"a negative distance", {"-7"}, "-7"},
    {"past the largest 32-bit total", {"2147483647", "2147483647"}, "4294967294"},
    {"past the smallest 32-bit total", {"-2147483648", "-2147483648"}, "-4294967296"},
};

TEST_F(WindowTest, ShowsTheTotalOfAddedRoadsWhole) {
  for (const AddedTotalRow& row : kAddedTotals) {
    SCOPED_TRACE(row.title);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    AnsiString from = "中山路";
    for (const char* distance : row.distances) {
      const AnsiString to = from + "之一";
      AddRoad(from, to, distance);
      from = to;
    }
    EXPECT_TRUE(shown.empty());
    ChooseRoute("中山路", from);
    ShowInMode(*form->RadioButton2);
    EXPECT_EQ(form->Edit4->Text(), row.total);
  }
}

struct RefusalRow {
  const char* title;
  const char* road;
  const char* target;
  const char* distance;
  const char* message;
};

const RefusalRow kRefusals[] = {
    {"empty road 1", "", "忠孝路", "5", "道路名稱不可空白"},
    {"empty road 2", "中山路", "", "4", "道路名稱不可空白"},
    {"road 2 of three spaces", "中山路", "   ", "4", "道路名稱不可空白"},
    {"road 1 of two ideographic spaces", "\u3000\u3000", "忠孝路", "4", "道路名稱不可空白"},
    {"unknown road 1", "信義路", "忠孝路", "5", "找不到道路「信義路」"},
    {"both slots in use", "自由路", "忠孝路", "5", "「自由路」已有兩條連接道路"},
    {"distance 0", "中山路", "忠孝路", "0", "距離不可為 0"},
    {"both slots in use comes before distance 0", "自由路", "忠孝路", "0",
     "「自由路」已有兩條連接道路"},
    {"a road to itself", "中山路", "中山路", "5", "「中山路」連到「中山路」會形成迴圈"},
    {"back to a road before it", "仁愛路", "成功路", "5", "「仁愛路」連到「成功路」會形成迴圈"},
    {"a bad distance comes first", "", "", "abc", "'abc' is not a valid integer value"},
};

TEST_F(WindowTest, RefusesABadRoadAndChangesNothing) {
  for (const RefusalRow& row : kRefusals) {
    SCOPED_TRACE(row.title);
    shown.clear();
    const NetworkState before = Snapshot(form->RoadNetwork());
    AddRoad(row.road, row.target, row.distance);
    EXPECT_EQ(shown, Entries{row.message});
    EXPECT_EQ(Snapshot(form->RoadNetwork()), before);
  }
}

struct DistanceRow {
  const char* text;
  std::optional<std::int32_t> distance;  // none: refused
};

const DistanceRow kDistances[] = {
    {"", std::nullopt},
    {"Edit3", std::nullopt},
    {"12 ", std::nullopt},
    {"1e3", std::nullopt},
    {"2147483648", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"--1", std::nullopt},
    {"$100000000", std::nullopt},
    {" 42", 42},
    {"-7", -7},
    {"+7", 7},
    {"$1F", 31},
    {"x1f", 31},
    {"0X1F", 31},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"$FFFFFFFF", -1},
};

TEST_F(WindowTest, ConvertsTheDistanceField) {
  AnsiString from = "中山路";  // each accepted row goes on from the road it created
  for (const DistanceRow& row : kDistances) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    shown.clear();
    const AnsiString target = from + "之一";
    AddRoad(from, target, row.text);
    const DList* created = FindByName(form->RoadNetwork(), target);
    if (row.distance) {
      EXPECT_TRUE(shown.empty());
      ASSERT_NE(created, nullptr);
      EXPECT_EQ(FindByName(form->RoadNetwork(), from)->left_dist, *row.distance);
      from = target;
    } else {
      EXPECT_EQ(shown, Entries{std::string("'") + row.text + "' is not a valid integer value"});
      EXPECT_EQ(created, nullptr);
    }
  }
}

}  // namespace
