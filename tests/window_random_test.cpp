// Random command sequences on the real window, checked after every step against what the window
// shows and what its network holds. A failure names its seed; ROADROUTE_SEED replays one seed,
// ROADROUTE_SEEDS sets how many sequences run and ROADROUTE_STEPS the length of each.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "int_conversion.h"
#include "network_model.h"
#include "road_lookup.h"
#include "window_user.h"

namespace {

// The lengths of the connections from one road to another; two when both slots lead there.
std::vector<std::int64_t> ConnectionLengths(const DList& from, const DList& to) {
  std::vector<std::int64_t> lengths;
  if (from.left_dist != 0 && from.left == &to) lengths.push_back(from.left_dist);
  if (from.right_dist != 0 && from.right == &to) lengths.push_back(from.right_dist);
  return lengths;
}

AnsiString RouteText(const std::vector<AnsiString>& route) {
  AnsiString text = "從";
  for (std::size_t i = 0; i < route.size(); ++i) text += (i ? "－＞" : "") + route[i];
  return text;
}

std::vector<AnsiString> OddNames() {
  return {"",
          "e\xCC\x81\xCC\x81",   // combining acute accents
          "\xF0\x9F\x9A\x97路",  // an emoji
          "１２３路",            // full-width digits
          "路\xE2\x80\x8D",      // a zero-width joiner
          "中山路 ",             // a built-in name with a trailing blank is another name
          "－＞從"};
}

std::vector<AnsiString> LongNames() {
  std::string chinese;
  for (int i = 0; i < 10000; ++i) chinese += "長";
  return {std::string(10000, 'a'), chinese};
}

const char* const kDistanceTexts[] = {
    "5",   "12",  " 42",        "+7",          "$1F",       "x10",        "-3", "-100",
    "0",   "$0",  "2147483647", "-2147483648", "$FFFFFFFF", "2147483648", "",   "abc",
    "12 ", "1e3", "--1",        "$",           "0x",        "１２",
};

class RandomSession {
 public:
  explicit RandomSession(unsigned seed)
      : random_(seed),
        form_(MakeForm<TForm1>()),
        with_long_names_(seed % 10 == 0),
        with_map_(seed % 3 == 0 && !with_long_names_) {
    Application->OnException = [this](const Exception& error) {
      shown_.push_back(error.Message());
    };
    // The road network's window open, so that every search is recorded and played back.
    if (with_map_) Press(*form_->Button4);
  }
  ~RandomSession() { Application->OnException = nullptr; }

  void Step() {
    shown_.clear();
    switch (Uniform(0, 9)) {
      case 0:
      case 1:
        ChooseStart();
        break;
      case 2:
      case 3:
        ChooseDestination();
        break;
      case 4:
        ChooseMode(Uniform(1, 3));
        break;
      case 5:
      case 6:
        Show();
        break;
      case 7:
        Clear();
        break;
      default:
        AddRoad();
        break;
    }
    CheckAlways();
  }

 private:
  enum class Phase { kNoStart, kNoDestination, kRoute };

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  template <typename Container>
  const auto& AnyOf(const Container& items) {
    return items[Uniform(0, static_cast<int>(std::size(items)) - 1)];
  }

  const Network& network() const { return form_->RoadNetwork(); }

  void ChooseStart() {
    const int index = Uniform(0, 5);
    Pick(*form_->ComboBox1, index);
    start_ = form_->ComboBox1->Text();
    phase_ = Phase::kNoDestination;
    const std::vector<AnsiString> destinations = EntriesOf(*form_->ComboBox2);
    EXPECT_EQ(form_->ComboBox2->Text(), "");
    EXPECT_EQ(std::set<AnsiString>(destinations.begin(), destinations.end()).size(),
              destinations.size())
        << "a destination listed twice";
    const DList* start = FindByName(network(), start_);
    for (const AnsiString& name : destinations) {
      const DList* destination = FindByName(network(), name);
      ASSERT_NE(destination, nullptr) << "no road " << name;
      EXPECT_TRUE(Leads(*start, *destination)) << name << " not reachable";
    }
    // Every destination offered must get a route that ends at it.
    for (int i = 0; i < static_cast<int>(destinations.size()); ++i) {
      Pick(*form_->ComboBox2, i);
      phase_ = Phase::kRoute;
      ChooseMode(2);
      Show();
    }
  }

  void ChooseDestination() {
    if (EntryCount(*form_->ComboBox2) == 0) return;
    Pick(*form_->ComboBox2, Uniform(0, EntryCount(*form_->ComboBox2) - 1));
    phase_ = Phase::kRoute;
  }

  void ChooseMode(int mode) {
    TRadioButton* buttons[] = {form_->RadioButton1, form_->RadioButton2, form_->RadioButton3};
    Press(*buttons[mode - 1]);
    mode_ = mode;
  }

  void Show() {
    Press(*form_->Button3);
    if (mode_ == 1 || mode_ == 3) memo_ = "救人ㄛ！怎麼算ㄚ！";
    if (mode_ != 2) return;
    total_ = "";
    if (phase_ == Phase::kNoStart) memo_ = "請選擇起始道路";
    if (phase_ == Phase::kNoDestination) memo_ = "請選擇目的道路";
    if (phase_ == Phase::kRoute) CheckRoute();
  }

  void CheckRoute() {
    const std::vector<AnsiString> route = ReadRoadList(network().RoadList);
    const AnsiString destination = form_->ComboBox2->Text();
    ASSERT_FALSE(route.empty());
    EXPECT_EQ(route.front(), start_);
    EXPECT_EQ(route.back(), destination);
    std::set<std::int64_t> lengths{0};  // of every way along the route's connections
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
      const auto steps =
          ConnectionLengths(*FindByName(network(), route[i]), *FindByName(network(), route[i + 1]));
      ASSERT_FALSE(steps.empty()) << route[i] << " has no connection to " << route[i + 1];
      std::set<std::int64_t> longer;
      for (std::int64_t length : lengths) {
        for (std::int64_t step : steps) longer.insert(length + step);
      }
      lengths = std::move(longer);
    }
    // The route by connection, as the picture draws it: each leg from one of its roads to the next,
    // adding up to the total.
    ASSERT_NE(network().RouteStart, nullptr);
    EXPECT_EQ(network().RouteStart->name, route.front());
    const std::vector<RouteLeg>& legs = network().RouteLegs;
    ASSERT_EQ(legs.size(), route.size() - 1) << "the legs are another route's";
    std::int64_t along_legs = 0;
    for (std::size_t i = 0; i < legs.size(); ++i) {
      EXPECT_EQ(legs[i].road->name, route[i]) << "leg " << i;
      EXPECT_EQ(SlotTarget(*legs[i].road, legs[i].slot)->name, route[i + 1]) << "leg " << i;
      along_legs += SlotDistance(*legs[i].road, legs[i].slot);
    }
    EXPECT_EQ(along_legs, network().TotalDistance);
    // Written out by the standard library rather than IntToStr, so that a fault there shows.
    const auto total = lengths.find(network().TotalDistance);
    EXPECT_TRUE(total != lengths.end()) << "the total is no sum of the route";
    memo_ = RouteText(route);
    total_ = std::to_string(total != lengths.end() ? *total : *lengths.begin());
    if (with_map_) CheckPlayback(route);
  }

  // The search's last step and the route's legs in the road network's window say the route and
  // the total the main window shows.
  void CheckPlayback(const std::vector<AnsiString>& route) {
    const TForm2& map = *form_->Form2;
    const TListBox& steps = *map.ListBox1;
    ASSERT_GT(steps.Count(), 0) << "no steps for the route shown";
    const AnsiString end = "到達" + route.back() + "，總距離 " + total_;
    const AnsiString last = steps.OnData(steps.Count() - 1);
    EXPECT_TRUE(last.size() >= end.size() && last.ends_with(end)) << last;
    const TListBox& legs = *map.ListBox2;
    ASSERT_EQ(legs.Count(), static_cast<int>(route.size()) - 1);
    for (int i = 0; i < legs.Count(); ++i) {
      const AnsiString leg = legs.OnData(i);
      EXPECT_TRUE(leg.starts_with(route[i] + " → " + route[i + 1] + " ")) << leg;
    }
    if (legs.Count() > 0) {
      const AnsiString leg = legs.OnData(legs.Count() - 1);
      EXPECT_NE(leg.find("(累計 " + total_ + ")"), AnsiString::npos) << leg;
    }
  }

  void Clear() {
    Press(*form_->Button1);
    memo_ = total_ = "";
  }

  // Long names come in every tenth sequence only: once a road has one, every route through it is
  // a line of tens of thousands of characters for the memo to lay out, which slows a sequence
  // tenfold.
  AnsiString AnyName() {
    const int draw = Uniform(0, 99);
    if (draw < 50) return AnyOf(network().roads).name;
    if (draw < 75) return "新路" + std::to_string(Uniform(0, 30));
    if (draw < 98 || !with_long_names_) return AnyOf(odd_names_);
    return AnyOf(long_names_);
  }

  // The add-road command against the model of what it must do: the message it shows, and the
  // network it leaves, unchanged by a refusal.
  void AddRoad() {
    const AnsiString road_name = AnyName();
    const AnsiString target_name = AnyName();
    const AnsiString distance_text = AnyOf(kDistanceTexts);
    Fill(*form_->Edit1, road_name);
    Fill(*form_->Edit2, target_name);
    Fill(*form_->Edit3, distance_text);
    const NetworkState before = Snapshot(network());

    std::optional<std::int32_t> distance;
    AnsiString refusal;
    try {
      distance = StrToInt(distance_text);
    } catch (const EConvertError& error) {
      refusal = error.Message();
    }
    if (distance) {
      refusal = Refusal(ExpectedAddRoad(network(), road_name, target_name, *distance), road_name,
                        target_name);
    }
    Press(*form_->Button2);
    if (!refusal.empty()) {
      EXPECT_EQ(shown_, std::vector<AnsiString>{refusal});
      EXPECT_EQ(Snapshot(network()), before) << "a refused road changed the network";
    } else {
      EXPECT_TRUE(shown_.empty());
      EXPECT_EQ(Snapshot(network()), Connected(before, road_name, target_name, *distance))
          << "not connected as asked";
    }
  }

  static AnsiString Refusal(AddRoadResult result, const AnsiString& road,
                            const AnsiString& target) {
    switch (result) {
      case AddRoadResult::kConnected:
        return "";
      case AddRoadResult::kEmptyName:
        return "道路名稱不可空白";
      case AddRoadResult::kUnknownRoad:
        return "找不到道路「" + road + "」";
      case AddRoadResult::kSlotsFull:
        return "「" + road + "」已有兩條連接道路";
      case AddRoadResult::kZeroDistance:
        return "距離不可為 0";
      case AddRoadResult::kClosesCycle:
        return "「" + road + "」連到「" + target + "」會形成迴圈";
    }
    return "?";
  }

  void CheckAlways() {
    std::set<AnsiString> names;
    for (const DList& road : network().roads) {
      EXPECT_TRUE(names.insert(road.name).second) << "two roads named " << road.name;
    }
    EXPECT_EQ(
        EntriesOf(*form_->ComboBox1),
        (std::vector<AnsiString>{"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"}));
    EXPECT_EQ(form_->Memo1->Text(), memo_);
    EXPECT_EQ(form_->Edit4->Text(), total_);
  }

  std::mt19937 random_;
  std::unique_ptr<TForm1> form_;
  const bool with_long_names_;
  const bool with_map_;
  const std::vector<AnsiString> odd_names_ = OddNames();
  const std::vector<AnsiString> long_names_ = LongNames();
  std::vector<AnsiString> shown_;
  Phase phase_ = Phase::kNoStart;
  int mode_ = 0;
  AnsiString start_;
  AnsiString memo_;
  AnsiString total_;
};

unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : fallback;
}

TEST(RandomCommands, KeepTheWindowAndTheNetworkSound) {
  const unsigned steps = FromEnvironment("ROADROUTE_STEPS", 400);
  const unsigned only_seed = FromEnvironment("ROADROUTE_SEED", 0);
  const unsigned first = only_seed ? only_seed : 1;
  const unsigned last = only_seed ? only_seed : FromEnvironment("ROADROUTE_SEEDS", 30);
  for (unsigned seed = first; seed <= last; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (replay with ROADROUTE_SEED=" + std::to_string(seed) + ")");
    RandomSession session(seed);
    for (unsigned step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      session.Step();
    }
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
