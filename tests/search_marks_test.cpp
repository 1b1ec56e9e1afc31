// A moment of a search and the shortest route turned into what the picture marks, in the indices
// of the layout the window draws, on the built-in network.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "add_road.h"
#include "network_fixture.h"
#include "network_map.h"
#include "search_marks.h"
#include "shortest_route.h"
#include "walks.h"

namespace {

// Runs a table of cases through SearchMarksOf and compares the marks, turned back from layout
// indices into names, with the expected ones. For each case the test builds a network, applies the
// case's change, chooses 成功路 as the start and lays out either the whole network or the part drawn
// for one leg. Moments are written by hand, not taken from a search: MomentOf turns their names
// into pointers once the case's network exists. Described does the reverse for the result, so the
// tables hold no positions of the layout.
const MapMetrics kMetrics{[](const std::string& text) { return 8.0 * text.size(); }, 16};

// A road by name; with a leading "*", the start road's copy of it (the start is 成功路).
const DList* Road(Network& network, const std::string& name) {
  // The text after the star is not looked up; it is there for the reader of the table. Both
  // pointers lead to a road of the same name, but they are different objects.
  if (name.starts_with("*")) return &network.StartRoad;
  return &RoadNamed(network, name);
}

// A connection as "road.slot", slot 1 or 2.
RouteLeg LegOf(Network& network, const std::string& leg) {
  // "自由路.2" splits into the road 自由路 and the slot "2". The dot has to be there, and whatever
  // follows it other than "1" means the second slot.
  const std::size_t dot = leg.find('.');
  return {Road(network, leg.substr(0, dot)),
          leg.substr(dot + 1) == "1" ? Slot::kFirst : Slot::kSecond};
}

std::string Describe(const MapLayout& layout, std::size_t connection) {
  // The index counts connections, and the connection in turn holds the index of the road it
  // leaves. This gives the same "road.slot" form that LegOf reads.
  const MapConnection& drawn = layout.connections[connection];
  return layout.roads[drawn.from].road->name + (drawn.slot == Slot::kFirst ? ".1" : ".2");
}

// Roads by name, and connections as "road.slot" with " #number" after a branch's.
struct Marks {
  // Stays true for a moment that stands on no road, which is how that case differs from having no
  // moment at all.
  bool moment = false;
  std::string current{};
  // The passed and on_route lists are sorted by name; the other three keep the order SearchMarksOf
  // gave them, so their order is tested too.
  std::vector<std::string> passed{}, on_route{}, route{}, deferred{}, shortest{};
  bool operator==(const Marks&) const = default;
};

std::vector<std::string> Flagged(const MapLayout& layout, const std::vector<bool>& flags) {
  std::vector<std::string> names;
  for (std::size_t r = 0; r < flags.size(); ++r) {
    // One index serves both vectors: flag r belongs to road r of the layout.
    if (flags[r]) names.push_back(layout.roads[r].road->name);
  }
  // Sorting frees the expected lists from the layout's order of roads. Strings compare by their
  // bytes, so the tables list 中正路, 仁愛路, 成功路, 自由路.
  std::sort(names.begin(), names.end());
  return names;
}

Marks Described(const MapLayout& layout, const MapSearchMarks& marks) {
  Marks described{marks.moment};
  // The no-road value is not an index, so it is tested before the lookup; the name then stays
  // empty.
  if (marks.current != MapLayout::kNoRoad)
    described.current = layout.roads[marks.current].road->name;
  // Empty flags mean that no road is marked. Otherwise there has to be one flag for each road
  // drawn, or Flagged would pair flags with the wrong roads.
  EXPECT_TRUE(marks.passed.empty() || marks.passed.size() == layout.roads.size());
  EXPECT_TRUE(marks.on_route.empty() || marks.on_route.size() == layout.roads.size());
  described.passed = Flagged(layout, marks.passed);
  described.on_route = Flagged(layout, marks.on_route);
  for (const std::size_t c : marks.route) described.route.push_back(Describe(layout, c));
  for (const MapSearchMarks::Deferred& branch : marks.deferred) {
    // The number is printed as given rather than counted here, because leaving out a branch leaves
    // a gap: the partial picture shows #2 without a #1.
    described.deferred.push_back(Describe(layout, branch.connection) + " #" +
                                 std::to_string(branch.number));
  }
  for (const std::size_t c : marks.shortest) described.shortest.push_back(Describe(layout, c));
  return described;
}

// Holds names because the tables are built before any case has a network to point into.
struct MomentGiven {
  const char* current = nullptr;  // none
  std::vector<std::string> passed{};
  std::vector<std::string> roads{};  // the route so far
  // In a full route there is one leg fewer than roads, leg i leading from road i to road i + 1:
  // kOnRenAi has four roads and three legs. Cases may leave either list empty.
  std::vector<std::string> legs{};
  std::vector<std::string> deferred{};  // fork roads' connections, in the order they resume
};

SearchMoment MomentOf(Network& network, const MomentGiven& given) {
  SearchMoment moment;
  if (given.current != nullptr) moment.current = Road(network, given.current);
  for (const std::string& name : given.passed) moment.passed.push_back(Road(network, name));
  for (const std::string& name : given.roads) moment.roads.push_back(Road(network, name));
  for (const std::string& leg : given.legs) moment.legs.push_back(LegOf(network, leg));
  for (const std::string& leg : given.deferred) {
    const RouteLeg fork = LegOf(network, leg);
    // The branch is given by its fork, and the road it leads to is looked up from the slot. The
    // route's length is put at 0, since the expected marks hold no distances.
    moment.deferred.push_back({SlotTarget(*fork.road, fork.slot), fork.road, fork.slot, 0});
  }
  return moment;
}

// The search from 成功路 to 中山路 standing on 仁愛路: it took 自由路's second connection and
// 中正路's first, the shorter ones.
const MomentGiven kOnRenAi{"仁愛路",
                           {"成功路", "自由路", "中正路", "仁愛路"},
                           {"成功路", "自由路", "中正路", "仁愛路"},
                           {"成功路.1", "自由路.2", "中正路.1"},
                           {"自由路.1", "中正路.2"}};

struct MarksCase {
  const char* title;
  std::function<void(Network&)> change;  // after the built-in network is built
  bool part = false;  // the part of the network drawn for the route 成功路 -> 自由路 alone
  // No value means no moment is passed at all, while an empty MomentGiven is a moment with no
  // current road.
  std::optional<MomentGiven> moment;
  const char* shortest_to = nullptr;  // the shortest route from 成功路 there, when given
  Marks expected;
};

// These copy kOnRenAi, so they must stay below it: objects in one file are initialized in order.
// To 中山路 the greedy route is 35 + 30 + 45 + 100 = 210, but 中正路's second connection gives 35 + 30 +
// 130 = 195, hence 中正路.2 among the shortest. The added connection of 10 undercuts the 35 between
// the same roads, hence 成功路.2.
const std::vector<MarksCase> kMarksCases = {
    {"neither a moment nor a shortest route", {}, false, std::nullopt, nullptr, {}},
    {"a moment on 仁愛路 with two branches waiting",
     {},
     false,
     kOnRenAi,
     nullptr,
     {true,
      "仁愛路",
      {"中正路", "仁愛路", "成功路", "自由路"},
      {"中正路", "仁愛路", "成功路", "自由路"},
      {"成功路.1", "自由路.2", "中正路.1"},
      {"自由路.1 #1", "中正路.2 #2"},
      {}}},
    {"the branches numbered in the order they resume, not the order of the roads",
     {},
     false,
     MomentGiven{"仁愛路", {}, {}, {}, {"中正路.2", "自由路.1"}},
     nullptr,
     {true, "仁愛路", {}, {}, {}, {"中正路.2 #1", "自由路.1 #2"}, {}}},
    {"the start road's copy stands for its road",
     {},
     false,
     MomentGiven{"*成功路", {"*成功路"}, {"*成功路"}, {}, {}},
     nullptr,
     {true, "成功路", {"成功路"}, {"成功路"}, {}, {}, {}}},
    {"a moment standing on no road", {}, false, MomentGiven{}, nullptr, {true}},
    {"the shortest route alone, which is not the greedy one",
     {},
     false,
     std::nullopt,
     "中山路",
     {false, "", {}, {}, {}, {}, {"成功路.1", "自由路.2", "中正路.2"}}},
    {"a moment and the shortest route",
     {},
     false,
     kOnRenAi,
     "中山路",
     {true,
      "仁愛路",
      {"中正路", "仁愛路", "成功路", "自由路"},
      {"中正路", "仁愛路", "成功路", "自由路"},
      {"成功路.1", "自由路.2", "中正路.1"},
      {"自由路.1 #1", "中正路.2 #2"},
      {"成功路.1", "自由路.2", "中正路.2"}}},
    {"by the second of two connections between the same two roads",
     [](Network& network) { AddRoad(network, "成功路", "自由路", 10); },
     false,
     MomentGiven{"自由路", {"成功路", "自由路"}, {"成功路", "自由路"}, {"成功路.2"}, {}},
     "博愛路",
     {true,
      "自由路",
      {"成功路", "自由路"},
      {"成功路", "自由路"},
      {"成功路.2"},
      {},
      {"成功路.2", "自由路.1"}}},
    // 仁愛路 and 中山路 are not drawn: what leads to them is left out, the numbers kept.
    {"only what the picture draws",
     {},
     true,
     MomentGiven{"仁愛路",
                 {"成功路", "自由路", "中正路", "仁愛路"},
                 {"成功路", "自由路", "中正路", "仁愛路"},
                 {"成功路.1", "自由路.2", "中正路.1"},
                 {"中正路.2", "自由路.1"}},
     "中山路",
     {true,
      "",
      {"中正路", "成功路", "自由路"},
      {"中正路", "成功路", "自由路"},
      {"成功路.1", "自由路.2"},
      {"自由路.1 #2"},
      {"成功路.1", "自由路.2"}}},
};

TEST(SearchMarks, AreTheMomentAndTheShortestRouteInTheLayoutsIndices) {
  for (const MarksCase& row : kMarksCases) {
    SCOPED_TRACE(row.title);
    // Built again for each case, so that a connection added by one does not reach the next.
    BuiltInNetwork built;
    Network& network = built.network;
    // Comes before the start is chosen and the layout made, so that both work on the changed
    // network.
    if (row.change) row.change(network);
    ChooseStart(network, "成功路");
    MapLayout layout;
    if (row.part) {
      const RouteLeg leg{&RoadNamed(network, "成功路"), Slot::kFirst};
      // The route refers to the leg above instead of holding it, so the leg has to live as long as
      // the route is used.
      const MapRoute route{leg.road, {&leg, 1}};
      layout = LayoutMap(RoadsToDraw(network, route, 0), route, kMetrics);
      // 成功路, 自由路, 中正路 and 博愛路. With more roads drawn the case would no longer show that marks are
      // left out.
      ASSERT_EQ(layout.roads.size(), 4u);
    } else {
      layout = LayoutNetworkMap(network, RouteOf(network), kMetrics);
    }
    std::optional<SearchMoment> moment;
    if (row.moment) moment = MomentOf(network, *row.moment);
    std::optional<ShortestRoute> shortest;
    if (row.shortest_to != nullptr) {
      shortest = FindShortestRoute(network, network.StartRoad, row.shortest_to);
      // A null pointer below means there is no shortest route to mark, so a failed lookup has to
      // stop here and not pass for that.
      ASSERT_TRUE(shortest.has_value());
    }
    // The moment and the route stay in their optionals; null stands for the one a case does not
    // give.
    const MapSearchMarks marks =
        SearchMarksOf(layout, moment ? &*moment : nullptr, shortest ? &*shortest : nullptr);
    const Marks described = Described(layout, marks);
    // Compared field by field so that a failure names the list that differs.
    EXPECT_EQ(described.moment, row.expected.moment);
    EXPECT_EQ(described.current, row.expected.current);
    EXPECT_EQ(described.passed, row.expected.passed);
    EXPECT_EQ(described.on_route, row.expected.on_route);
    EXPECT_EQ(described.route, row.expected.route);
    EXPECT_EQ(described.deferred, row.expected.deferred);
    EXPECT_EQ(described.shortest, row.expected.shortest);
  }
}

}  // namespace
