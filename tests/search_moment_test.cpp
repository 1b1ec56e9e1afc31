// Where a recorded search stands after each step: the built-in network and a small one whose
// resumptions go depth first, by hand, and on random networks, that the branches waiting come in
// the order the search resumes them and that the last moment holds the route the search left.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "network_fixture.h"
#include "random_network.h"
#include "search_moment.h"
#include "walks.h"

namespace {

using Lines = std::vector<std::string>;

// Puts one space between names and none at the ends; an empty list gives an empty text.
std::string Names(const std::vector<const DList*>& roads) {
  std::string text;
  for (const DList* road : roads) text += (text.empty() ? "" : " ") + road->name;
  return text;
}

// A moment in one line, roads by name: where it stands, what it passed, the route and its total,
// and the branches waiting as fork>branch at the route's length into it.
std::string Described(const SearchMoment& moment) {
  // Reads the current road without a test, so it needs a moment that stands on a road.
  std::string text = "at " + moment.current->name + " | passed " + Names(moment.passed) +
                     " | route " + Names(moment.roads) + " = " + std::to_string(moment.total);
  if (!moment.deferred.empty()) {
    text += " | waiting";
    for (const WaitingBranch& branch : moment.deferred) {
      // The length already includes the branch's own connection: at 自由路, 35 so far and 45 to 博愛路
      // print as 80.
      text += " " + branch.fork_road->name + ">" + branch.road->name + " " +
              std::to_string(branch.sofar);
    }
  }
  // Whether the destination was reached is printed for an ended moment alone, so a line without
  // either ending is a search still under way.
  if (moment.ended) text += moment.reached ? " | reached" : " | not reached";
  return text;
}

struct MomentCase {
  const char* title;
  std::vector<Link> links;  // none for the built-in network
  const char* start;
  const char* destination;
  // The whole list is compared, so a step too many or too few fails as well.
  Lines moments;  // one a step
};

// A fork adds a waiting branch and moves nothing, and a dead end repeats the line before it. A
// resumption takes the first waiting branch, cuts the route back to its fork and keeps the roads
// passed. Within one walk the earlier fork waits first, as A>X 5 before B>Y 6. After the
// resumption to X, the new X>Z, 5 + 5 = 10, goes ahead of B>Y, and resuming Y rebuilds A B Y = 1 +
// 5 = 6.
const MomentCase kMomentCases[] = {
    {"中正路 30 is shorter than 博愛路 45: 博愛路 waits until the dead end at 中山路",
     {},
     "成功路",
     "博愛路",
     {"at 成功路 | passed 成功路 | route 成功路 = 0",
      "at 自由路 | passed 成功路 自由路 | route 成功路 自由路 = 35",
      "at 自由路 | passed 成功路 自由路 | route 成功路 自由路 = 35 | waiting 自由路>博愛路 80",
      "at 中正路 | passed 成功路 自由路 中正路 | route 成功路 自由路 中正路 = 65 | waiting "
      "自由路>博愛路 80",
      "at 中正路 | passed 成功路 自由路 中正路 | route 成功路 自由路 中正路 = 65 | waiting "
      "自由路>博愛路 80 中正路>中山路 195",
      "at 仁愛路 | passed 成功路 自由路 中正路 仁愛路 | route 成功路 自由路 中正路 仁愛路 = 110 | "
      "waiting 自由路>博愛路 80 中正路>中山路 195",
      "at 中山路 | passed 成功路 自由路 中正路 仁愛路 中山路 | route 成功路 自由路 中正路 仁愛路 "
      "中山路 = 210 | waiting 自由路>博愛路 80 中正路>中山路 195",
      "at 中山路 | passed 成功路 自由路 中正路 仁愛路 中山路 | route 成功路 自由路 中正路 仁愛路 "
      "中山路 = 210 | waiting 自由路>博愛路 80 中正路>中山路 195",
      "at 博愛路 | passed 成功路 自由路 中正路 仁愛路 中山路 博愛路 | route 成功路 自由路 博愛路 = "
      "80 | waiting 中正路>中山路 195",
      "at 博愛路 | passed 成功路 自由路 中正路 仁愛路 中山路 博愛路 | route 成功路 自由路 博愛路 = "
      "80 | reached"}},
    {"博愛路 leads to 仁愛路, passed already, and 中山路's branch is dropped: no way to 成功路",
     {},
     "自由路",
     "成功路",
     {"at 自由路 | passed 自由路 | route 自由路 = 0",
      "at 自由路 | passed 自由路 | route 自由路 = 0 | waiting 自由路>博愛路 45",
      "at 中正路 | passed 自由路 中正路 | route 自由路 中正路 = 30 | waiting 自由路>博愛路 45",
      "at 中正路 | passed 自由路 中正路 | route 自由路 中正路 = 30 | waiting 自由路>博愛路 45 "
      "中正路>中山路 160",
      "at 仁愛路 | passed 自由路 中正路 仁愛路 | route 自由路 中正路 仁愛路 = 75 | waiting "
      "自由路>博愛路 45 中正路>中山路 160",
      "at 中山路 | passed 自由路 中正路 仁愛路 中山路 | route 自由路 中正路 仁愛路 中山路 = 175 | "
      "waiting 自由路>博愛路 45 中正路>中山路 160",
      "at 中山路 | passed 自由路 中正路 仁愛路 中山路 | route 自由路 中正路 仁愛路 中山路 = 175 | "
      "waiting 自由路>博愛路 45 中正路>中山路 160",
      "at 博愛路 | passed 自由路 中正路 仁愛路 中山路 博愛路 | route 自由路 博愛路 = 45 | waiting "
      "中正路>中山路 160",
      "at 博愛路 | passed 自由路 中正路 仁愛路 中山路 博愛路 | route 自由路 博愛路 = 45 | waiting "
      "中正路>中山路 160",
      "at 博愛路 | passed 自由路 中正路 仁愛路 中山路 博愛路 | route 自由路 博愛路 = 45",
      "at 博愛路 | passed 自由路 中正路 仁愛路 中山路 博愛路 | route 自由路 博愛路 = 45 | not "
      "reached"}},
    // X's own branch Z comes before B's older Y; resuming Y then puts B back on the route, which
    // by then runs A X Z.
    {"the branches of the walk that failed come before the older ones",
     {{"A", "B", 1}, {"A", "X", 5}, {"B", "C", 1}, {"B", "Y", 5}, {"X", "P", 1}, {"X", "Z", 5}},
     "A",
     "Y",
     {"at A | passed A | route A = 0", "at A | passed A | route A = 0 | waiting A>X 5",
      "at B | passed A B | route A B = 1 | waiting A>X 5",
      "at B | passed A B | route A B = 1 | waiting A>X 5 B>Y 6",
      "at C | passed A B C | route A B C = 2 | waiting A>X 5 B>Y 6",
      "at C | passed A B C | route A B C = 2 | waiting A>X 5 B>Y 6",
      "at X | passed A B C X | route A X = 5 | waiting B>Y 6",
      "at X | passed A B C X | route A X = 5 | waiting X>Z 10 B>Y 6",
      "at P | passed A B C X P | route A X P = 6 | waiting X>Z 10 B>Y 6",
      "at P | passed A B C X P | route A X P = 6 | waiting X>Z 10 B>Y 6",
      "at Z | passed A B C X P Z | route A X Z = 10 | waiting B>Y 6",
      "at Z | passed A B C X P Z | route A X Z = 10 | waiting B>Y 6",
      "at Y | passed A B C X P Z Y | route A B Y = 6",
      "at Y | passed A B C X P Z Y | route A B Y = 6 | reached"}},
};

TEST(SearchMoment, StandsWhereTheSearchStoodAfterEachStep) {
  for (const MomentCase& row : kMomentCases) {
    SCOPED_TRACE(row.title);
    Network network;
    if (row.links.empty()) {
      BuildNetwork(network, [](const std::string&) {});
    } else {
      BuildFrom(network, row.links);
    }
    SearchRecord record;
    // Starts from the network's own road, without ChooseStart; the random test below starts from
    // the StartRoad copy instead.
    SearchRoute(network, RoadNamed(network, row.start), row.destination, &record);
    Lines moments;
    for (std::size_t step = 0; step < record.size(); ++step) {
      // Each moment is asked for by its step alone, so none depends on the one asked for before.
      moments.push_back(Described(MomentAt(record, step)));
    }
    EXPECT_EQ(moments, row.moments);
  }
}

// The branch a resumption or a dropped branch takes, as the record names it.
WaitingBranch TakenBranch(const SearchStep& step) {
  if (const auto* resume = std::get_if<search_step::Resume>(&step)) {
    // The record calls the fork "road" and the branch "to", while a waiting branch calls them
    // fork_road and road, so the first two values change places.
    return {resume->to, resume->road, resume->slot, resume->sofar};
  }
  if (const auto* skip = std::get_if<search_step::SkipBranch>(&step)) {
    // The 0 is a filler: the caller compares lengths for a resumption alone.
    return {skip->passed, skip->road, skip->slot, 0};
  }
  // The null road tells the caller that this step takes no waiting branch.
  return {};
}

// Every search from every road to every road and to a name no road has.
void ExpectMomentsFollowTheSearches(Network& network) {
  // A search for a name no road has cannot end early at a destination, so it has to use up its
  // waiting branches.
  std::vector<std::string> destinations{"無此路"};
  for (const DList& road : network.roads) destinations.push_back(road.name);
  // One record serves all the searches, so steps left over from an earlier one would show up as
  // failures here.
  SearchRecord record;
  for (const DList& start : network.roads) {
    ChooseStart(network, start.name);
    for (const std::string& destination : destinations) {
      SCOPED_TRACE(start.name + " -> " + destination);
      SearchRoute(network, network.StartRoad, destination, &record);
      // Begins at 1 because the moment before the step is needed, and step 0 has none.
      for (std::size_t step = 1; step < record.size(); ++step) {
        const WaitingBranch taken = TakenBranch(record[step]);
        if (taken.road == nullptr) continue;
        SCOPED_TRACE("step " + std::to_string(step));
        const SearchMoment before = MomentAt(record, step - 1);
        // Guards front() on the next line, which must not be called on an empty list.
        ASSERT_FALSE(before.deferred.empty());
        // The moment before the step knows nothing of what comes next, yet its first waiting
        // branch has to be the one the search then takes or drops.
        const WaitingBranch& next = before.deferred.front();
        EXPECT_EQ(next.road, taken.road);
        EXPECT_EQ(next.fork_road, taken.fork_road);
        EXPECT_EQ(next.slot, taken.slot);
        if (const auto* resume = std::get_if<search_step::Resume>(&record[step])) {
          EXPECT_EQ(next.sofar, taken.sofar);
          // The resumed branch is no longer waiting, so the count after the step has to match what
          // the search noted as left. In the first built-in case that is 1, 中正路>中山路.
          EXPECT_EQ(MomentAt(record, step).deferred.size(), resume->left);
        }
      }
      // Needs at least one step in the record, or the index would wrap round.
      const SearchMoment last = MomentAt(record, record.size() - 1);
      EXPECT_TRUE(last.ended);
      EXPECT_EQ(last.total, network.TotalDistance);
      // A route of n legs runs through n + 1 roads, so even a route without legs holds its start.
      // It is asserted because the loop below reads roads[i + 1].
      ASSERT_EQ(last.roads.size(), network.RouteLegs.size() + 1);
      // Pointers are compared, not names, so a copy of the start road would fail here.
      EXPECT_EQ(last.roads.front(), network.RouteStart);
      ASSERT_EQ(last.legs.size(), network.RouteLegs.size());
      for (std::size_t i = 0; i < last.legs.size(); ++i) {
        EXPECT_EQ(last.legs[i].road, network.RouteLegs[i].road) << "leg " << i;
        EXPECT_EQ(last.legs[i].slot, network.RouteLegs[i].slot) << "leg " << i;
        // The legs and the roads are two accounts of one route: the slot of leg i must lead to
        // road i + 1.
        EXPECT_EQ(last.roads[i + 1], SlotTarget(*last.legs[i].road, last.legs[i].slot))
            << "leg " << i;
      }
      // Stops at the first search that fails, which keeps the output to one start and destination.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(SearchMoment, WaitsForTheBranchesInTheOrderTheSearchResumesThemOnRandomNetworks) {
  for (unsigned seed = 0; seed < 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The seed alone fixes the network, so the number in a failure's trace is enough to build it
    // again.
    std::mt19937 random(seed);
    Network network;
    GrowRandomNetwork(network, random, 12);
    ExpectMomentsFollowTheSearches(network);
    // The return inside the helper, and a failed assertion there, leave the helper alone; this one
    // ends the loop over the seeds.
    if (HasFailure()) return;
  }
}

}  // namespace
