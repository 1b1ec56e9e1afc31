#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "network.h"
#include "road_list.h"

namespace {

using Names = std::vector<std::string>;

// The list is handed roads: one road for each name, the empty one included.
class Roads {
 public:
  const DList& operator()(const std::string& name) {
    const DList*& road = by_name_[name];
    if (road == nullptr) road = &CreateRoad(network_, name);
    return *road;
  }

 private:
  Network network_;
  std::map<std::string, const DList*> by_name_;
};

struct ListCase {
  const char* title;
  Names before;  // built by resetting and appending each name in turn
  std::function<void(RoadNameList&, Roads&)> operation;
  Names after;
};

RoadNameList ListOf(const Names& names, Roads& road) {
  RoadNameList list;
  ResetRoadList(list);
  for (const std::string& name : names) AppendToRoute(list, road(name));
  return list;
}

const ListCase kListCases[] = {
    {"reading an empty list yields one empty name", {}, [](RoadNameList&, Roads&) {}, {""}},
    {"the first destination goes into the head",
     {},
     [](RoadNameList& l, Roads& road) { AddDestination(l, road("自由路")); },
     {"自由路"}},
    {"a destination already listed is not added again",
     {"自由路"},
     [](RoadNameList& l, Roads& road) { AddDestination(l, road("自由路")); },
     {"自由路"}},
    {"a new destination goes at the end",
     {"自由路"},
     [](RoadNameList& l, Roads& road) { AddDestination(l, road("博愛路")); },
     {"自由路", "博愛路"}},
    {"a destination listed earlier is not added again",
     {"自由路", "博愛路"},
     [](RoadNameList& l, Roads& road) { AddDestination(l, road("自由路")); },
     {"自由路", "博愛路"}},
    {"an empty destination in an empty list changes nothing",
     {},
     [](RoadNameList& l, Roads& road) { AddDestination(l, road("")); },
     {""}},
    {"an empty destination becomes an empty last entry",
     {"自由路", "博愛路"},
     [](RoadNameList& l, Roads& road) { AddDestination(l, road("")); },
     {"自由路", "博愛路", ""}},
    {"the next destination fills the empty last entry",
     {"自由路", "博愛路"},
     [](RoadNameList& l, Roads& road) {
       AddDestination(l, road(""));
       AddDestination(l, road("中正路"));
     },
     {"自由路", "博愛路", "中正路"}},
    {"a second empty destination changes nothing",
     {"自由路"},
     [](RoadNameList& l, Roads& road) {
       AddDestination(l, road(""));
       AddDestination(l, road(""));
     },
     {"自由路", ""}},
    {"appending a new road",
     {"成功路", "自由路"},
     [](RoadNameList& l, Roads& road) { AppendToRoute(l, road("中正路")); },
     {"成功路", "自由路", "中正路"}},
    {"appending a road that stands before the last changes nothing",
     {"成功路", "自由路"},
     [](RoadNameList& l, Roads& road) { AppendToRoute(l, road("成功路")); },
     {"成功路", "自由路"}},
    {"appending the last road again repeats it",
     {"成功路", "自由路"},
     [](RoadNameList& l, Roads& road) { AppendToRoute(l, road("自由路")); },
     {"成功路", "自由路", "自由路"}},
    {"cutting after a listed road",
     {"成功路", "自由路", "中正路"},
     [](RoadNameList& l, Roads& road) { CutRouteAfter(l, road("自由路")); },
     {"成功路", "自由路"}},
    {"cutting after a road not listed changes nothing",
     {"成功路", "自由路", "中正路"},
     [](RoadNameList& l, Roads& road) { CutRouteAfter(l, road("中山路")); },
     {"成功路", "自由路", "中正路"}},
    {"a cut road can be appended again",
     {"成功路", "自由路", "中正路"},
     [](RoadNameList& l, Roads& road) {
       CutRouteAfter(l, road("成功路"));
       AppendToRoute(l, road("中正路"));
     },
     {"成功路", "中正路"}},
    {"a repeated last road cut away leaves the first in place",
     {"成功路", "自由路", "自由路"},
     [](RoadNameList& l, Roads& road) {
       CutRouteAfter(l, road("自由路"));
       AddDestination(l, road("自由路"));
     },
     {"成功路", "自由路"}},
    {"a reset empties the list",
     {"成功路", "自由路"},
     [](RoadNameList& l, Roads& road) {
       ResetRoadList(l);
       AddDestination(l, road("自由路"));
     },
     {"自由路"}},
};

TEST(RoadNameList, Operations) {
  for (const ListCase& row : kListCases) {
    SCOPED_TRACE(row.title);
    Roads road;
    RoadNameList list = ListOf(row.before, road);
    row.operation(list, road);
    EXPECT_EQ(ReadRoadList(list), row.after);
  }
}

TEST(RoadNameList, HasNoNodeBeforeTheFirstReset) {
  EXPECT_TRUE(ReadRoadList(RoadNameList{}).empty());
}

// The list exactly as its scans are described: a chain of names read from the head.
class PlainList {
 public:
  void Reset() { names_.assign(1, ""); }

  void AddDestination(const std::string& name) {
    const std::size_t stop = Scan(name);
    if (stop + 1 < names_.size() || names_[stop] == name) return;
    Put(stop, name);
  }

  void AppendToRoute(const std::string& name) {
    const std::size_t stop = Scan(name);
    if (stop + 1 < names_.size()) return;
    Put(stop, name);
  }

  void CutRouteAfter(const std::string& name) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) {
        names_.resize(i + 1);
        return;
      }
    }
  }

  const Names& names() const { return names_; }

 private:
  // The first node that holds name, holds the empty name, or is the last.
  std::size_t Scan(const std::string& name) const {
    std::size_t i = 0;
    while (names_[i] != name && !names_[i].empty() && i + 1 < names_.size()) ++i;
    return i;
  }

  void Put(std::size_t stop, const std::string& name) {
    if (names_[stop].empty()) {
      names_[stop] = name;
    } else {
      names_.push_back(name);
    }
  }

  Names names_;
};

// Thousands of roads, cut away and listed again at other places, leave the positions kept by road
// number stale in every way.
TEST(RoadNameList, AgreesWithAPlainScanOverLongRandomSequences) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    const auto uniform = [&](int high) {
      return std::uniform_int_distribution<int>(0, high)(random);
    };
    Roads road;
    RoadNameList list;
    PlainList plain;
    ResetRoadList(list);
    plain.Reset();
    std::size_t longest = 0;
    for (int step = 0; step < 20000 && !::testing::Test::HasFailure(); ++step) {
      const std::string name = uniform(50) == 0 ? "" : "路" + std::to_string(uniform(5000));
      const int operation = uniform(999);
      if (operation == 0) {
        ResetRoadList(list);
        plain.Reset();
      } else if (operation < 3) {
        CutRouteAfter(list, road(name));
        plain.CutRouteAfter(name);
      } else if (operation < 300) {
        AppendToRoute(list, road(name));
        plain.AppendToRoute(name);
      } else {
        AddDestination(list, road(name));
        plain.AddDestination(name);
      }
      ASSERT_EQ(ReadRoadList(list), plain.names()) << "after step " << step;
      longest = std::max(longest, list.nodes.size());
    }
    EXPECT_GT(longest, 1000u) << "too short to list thousands of roads";
  }
}

}  // namespace
