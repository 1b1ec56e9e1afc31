// What the road network's window says of a search played back: a sentence a step, the shortest
// route beside the one found, and the rows of the route's legs, on the built-in network and on
// small ones for a tie at a fork and two connections into the same road.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "network_fixture.h"
#include "search_texts.h"
#include "shortest_route.h"
#include "walks.h"

namespace {

using Lines = std::vector<std::string>;

// Serves two tables: the texts are one for each step of the record in the first, and one for each
// leg of the route in the second.
struct SearchCase {
  const char* title;
  std::vector<Link> links;  // none for the built-in network
  const char* start;
  const char* destination;
  Lines texts;
};

// A searched network, the start chosen as the window chooses it.
struct Searched {
  // The record's steps point at roads, so the network has to live as long as the record is read.
  Network network;
  SearchRecord record;
  bool reached = false;

  Searched(const std::vector<Link>& links, const char* start, const char* destination) {
    if (links.empty()) {
      BuildNetwork(network, [](const std::string&) {});
    } else {
      BuildFrom(network, links);
    }
    ChooseStart(network, start);
    // Runs from the StartRoad copy, after ChooseStart has set it. The network keeps the route and
    // its total, which the tests read from there.
    reached = SearchRoute(network, network.StartRoad, destination, &record);
  }
};

// A deferred branch is told with the total it would give: at 中正路, 65 so far and 130 to 中山路 make
// 195. The connection taken is told with its own distance, as 仁愛路 45.
const SearchCase kStepCases[] = {
    {"the shorter connection first, then back to the branch it passed over",
     {},
     "成功路",
     "博愛路",
     {"1. 從成功路出發", "2. 成功路 → 自由路，距離 35，累計 35",
      "3. 自由路有兩條連接：走較短的中正路 30，記下博愛路（累計 80）",
      "4. 自由路 → 中正路，距離 30，累計 65",
      "5. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 195）",
      "6. 中正路 → 仁愛路，距離 45，累計 110", "7. 仁愛路 → 中山路，距離 100，累計 210",
      "8. 中山路沒有連接", "9. 回到自由路記下的博愛路，累計 80", "10. 到達博愛路，總距離 80"}},
    {"a road passed already, a branch dropped, and no way there",
     {},
     "自由路",
     "成功路",
     {"1. 從自由路出發", "2. 自由路有兩條連接：走較短的中正路 30，記下博愛路（累計 45）",
      "3. 自由路 → 中正路，距離 30，累計 30",
      "4. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 160）",
      "5. 中正路 → 仁愛路，距離 45，累計 75", "6. 仁愛路 → 中山路，距離 100，累計 175",
      "7. 中山路沒有連接", "8. 回到自由路記下的博愛路，累計 45",
      "9. 博愛路 → 仁愛路：仁愛路已走過，不再走", "10. 中正路記下的中山路已走過，不再走",
      "11. 找不到通往成功路的路徑，最後停在博愛路，累計 45"}},
    {"two connections as long: the first one connected, not the shorter",
     {{"一路", "二路", 5}, {"一路", "三路", 5}},
     "一路",
     "二路",
     {"1. 從一路出發", "2. 一路有兩條連接，一樣長：走先接上的二路 5，記下三路（累計 5）",
      "3. 一路 → 二路，距離 5，累計 5", "4. 到達二路，總距離 5"}},
    {"the start is the destination",
     {},
     "中山路",
     "中山路",
     {"1. 從中山路出發", "2. 到達中山路，總距離 0"}},
};

TEST(SearchTexts, TellEachStepInASentence) {
  for (const SearchCase& row : kStepCases) {
    SCOPED_TRACE(row.title);
    const Searched searched(row.links, row.start, row.destination);
    Lines texts;
    for (std::size_t step = 0; step < searched.record.size(); ++step) {
      // Steps count from 0 and the sentences from 1. The destination is passed along because the
      // sentence for a failed search names it, while the record's last step is on the road where
      // the search stopped.
      texts.push_back(StepText(searched.record, step, row.destination));
    }
    EXPECT_EQ(texts, row.texts);
  }
}

struct ShortestCase {
  const char* title;
  const char* start;
  const char* destination;
  const char* text;
};

// The difference is the search's total less the shortest: 210 - 195 = 15, and for 仁愛路 35 + 30 + 45
// = 110 against 35 + 45 + 25 = 105.
const ShortestCase kShortestCases[] = {
    {"the greedy walk takes 中正路's shorter connection first", "成功路", "中山路",
     "最短路徑：從成功路－＞自由路－＞中正路－＞中山路，總距離 195；本路徑 210，多 15"},
    {"中正路 30 is shorter than 博愛路 45, but 博愛路 leads to 仁愛路 in 25", "成功路", "仁愛路",
     "最短路徑：從成功路－＞自由路－＞博愛路－＞仁愛路，總距離 105；本路徑 110，多 5"},
    {"the only route", "成功路", "博愛路",
     "最短路徑：從成功路－＞自由路－＞博愛路，總距離 80；本路徑就是最短路徑"},
    {"no route", "自由路", "成功路", "最短路徑：無，沒有路徑通往終點"},
};

TEST(SearchTexts, SetTheRouteBesideTheShortest) {
  for (const ShortestCase& row : kShortestCases) {
    SCOPED_TRACE(row.title);
    const Searched searched({}, row.start, row.destination);
    const std::optional<ShortestRoute> shortest =
        FindShortestRoute(searched.network, searched.network.StartRoad, row.destination);
    // A failed search leaves a total too, 45 for 自由路 to 成功路, so the total by itself does not tell
    // whether there is a route.
    EXPECT_EQ(ShortestRouteText(shortest, searched.network.TotalDistance, searched.reached),
              row.text);
  }
}

// Two routes of 4: the search's through 二路, and the other through 三路, held as the shortest. The
// totals tell.
TEST(SearchTexts, CallARouteAsLongAsTheShortestTheShortest) {
  // The search takes 二路 because 1 is less than 2, and comes to 1 + 3 = 4; the way through 三路 is 2
  // + 2 = 4.
  const Searched searched(
      {{"一路", "二路", 1}, {"一路", "三路", 2}, {"二路", "四路", 3}, {"三路", "四路", 2}}, "一路",
      "四路");
  const Network& network = searched.network;
  // Roads stand in the order the links first name them: 一路, 二路, 三路, 四路. Reordering the links would
  // change these indices and the slots below.
  const DList& first = network.roads[0];
  const DList& third = network.roads[2];
  const ShortestRoute other{
      {&first, &third, &network.roads[3]}, {{&first, Slot::kSecond}, {&third, Slot::kFirst}}, 4};
  // The text names the roads of the route it was given, even though the search went another way.
  EXPECT_EQ(ShortestRouteText(other, network.TotalDistance, searched.reached),
            "最短路徑：從一路－＞三路－＞四路，總距離 4；本路徑就是最短路徑");
}

// The connection not taken shows its own distance, not a running total: 博愛路 45, where the record
// speaks of 80. It is judged against the final route, so when 博愛路 is taken after all, 中正路 30
// becomes the one left. With two connections into 二路 the slot tells them apart: 3 taken, 7 not.
const SearchCase kLegCases[] = {
    {"forks at 自由路 and 中正路",
     {},
     "成功路",
     "中山路",
     {"成功路 → 自由路 35 (累計 35)", "自由路 → 中正路 30 (累計 65)；未走：博愛路 45",
      "中正路 → 仁愛路 45 (累計 110)；未走：中山路 130", "仁愛路 → 中山路 100 (累計 210)"}},
    {"the branch passed over, taken after all",
     {},
     "成功路",
     "博愛路",
     {"成功路 → 自由路 35 (累計 35)", "自由路 → 博愛路 45 (累計 80)；未走：中正路 30"}},
    {"no fork",
     {},
     "博愛路",
     "中山路",
     {"博愛路 → 仁愛路 25 (累計 25)", "仁愛路 → 中山路 100 (累計 125)"}},
    {"both connections into the same road: the leg's own and the other",
     {{"一路", "二路", 7}, {"一路", "二路", 3}, {"二路", "三路", 4}},
     "一路",
     "三路",
     {"一路 → 二路 3 (累計 3)；未走：二路 7", "二路 → 三路 4 (累計 7)"}},
};

TEST(SearchTexts, ListTheLegsWithTheirRunningTotals) {
  for (const SearchCase& row : kLegCases) {
    SCOPED_TRACE(row.title);
    const Searched searched(row.links, row.start, row.destination);
    Lines texts;
    for (std::size_t i = 0; i < searched.network.RouteLegs.size(); ++i) {
      // Gets the whole list and an index, since the running total of a leg needs the legs before
      // it.
      texts.push_back(LegText(searched.network.RouteLegs, i));
    }
    EXPECT_EQ(texts, row.texts);
  }
}

}  // namespace
