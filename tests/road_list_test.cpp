#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "road_list.h"

namespace {

using Names = std::vector<std::string>;

struct ListCase {
  const char* title;
  Names before;  // built by resetting and appending each name in turn
  std::function<void(RoadNameList&)> operation;
  Names after;
};

RoadNameList ListOf(const Names& names) {
  RoadNameList list;
  ResetRoadList(list);
  for (const std::string& name : names) AppendToRoute(list, name);
  return list;
}

const ListCase kListCases[] = {
    {"reading an empty list yields one empty name", {}, [](RoadNameList&) {}, {""}},
    {"the first destination goes into the head",
     {},
     [](RoadNameList& l) { AddDestination(l, "自由路"); },
     {"自由路"}},
    {"a destination already listed is not added again",
     {"自由路"},
     [](RoadNameList& l) { AddDestination(l, "自由路"); },
     {"自由路"}},
    {"a new destination goes at the end",
     {"自由路"},
     [](RoadNameList& l) { AddDestination(l, "博愛路"); },
     {"自由路", "博愛路"}},
    {"a destination listed earlier is not added again",
     {"自由路", "博愛路"},
     [](RoadNameList& l) { AddDestination(l, "自由路"); },
     {"自由路", "博愛路"}},
    {"an empty destination in an empty list changes nothing",
     {},
     [](RoadNameList& l) { AddDestination(l, ""); },
     {""}},
    {"an empty destination becomes an empty last entry",
     {"自由路", "博愛路"},
     [](RoadNameList& l) { AddDestination(l, ""); },
     {"自由路", "博愛路", ""}},
    {"the next destination fills the empty last entry",
     {"自由路", "博愛路"},
     [](RoadNameList& l) {
       AddDestination(l, "");
       AddDestination(l, "中正路");
     },
     {"自由路", "博愛路", "中正路"}},
    {"a second empty destination changes nothing",
     {"自由路"},
     [](RoadNameList& l) {
       AddDestination(l, "");
       AddDestination(l, "");
     },
     {"自由路", ""}},
    {"appending a new road",
     {"成功路", "自由路"},
     [](RoadNameList& l) { AppendToRoute(l, "中正路"); },
     {"成功路", "自由路", "中正路"}},
    {"appending a road that stands before the last changes nothing",
     {"成功路", "自由路"},
     [](RoadNameList& l) { AppendToRoute(l, "成功路"); },
     {"成功路", "自由路"}},
    {"appending the last road again repeats it",
     {"成功路", "自由路"},
     [](RoadNameList& l) { AppendToRoute(l, "自由路"); },
     {"成功路", "自由路", "自由路"}},
    {"cutting after a listed road",
     {"成功路", "自由路", "中正路"},
     [](RoadNameList& l) { CutRouteAfter(l, "自由路"); },
     {"成功路", "自由路"}},
    {"cutting after a road not listed changes nothing",
     {"成功路", "自由路", "中正路"},
     [](RoadNameList& l) { CutRouteAfter(l, "中山路"); },
     {"成功路", "自由路", "中正路"}},
    {"a cut road can be appended again",
     {"成功路", "自由路", "中正路"},
     [](RoadNameList& l) {
       CutRouteAfter(l, "成功路");
       AppendToRoute(l, "中正路");
     },
     {"成功路", "中正路"}},
    {"a repeated last road cut away leaves the first in place",
     {"成功路", "自由路", "自由路"},
     [](RoadNameList& l) {
       CutRouteAfter(l, "自由路");
       AddDestination(l, "自由路");
     },
     {"成功路", "自由路"}},
    {"a reset empties the list",
     {"成功路", "自由路"},
     [](RoadNameList& l) {
       ResetRoadList(l);
       AddDestination(l, "自由路");
     },
     {"自由路"}},
};

TEST(RoadNameList, Operations) {
  for (const ListCase& row : kListCases) {
    SCOPED_TRACE(row.title);
    RoadNameList list = ListOf(row.before);
    row.operation(list);
    EXPECT_EQ(ReadRoadList(list), row.after);
  }
}

TEST(RoadNameList, HasNoNodeBeforeTheFirstReset) {
  EXPECT_TRUE(ReadRoadList(RoadNameList{}).empty());
}

}  // namespace
