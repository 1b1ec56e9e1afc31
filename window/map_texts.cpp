#include "map_texts.h"

#include <string>
#include <vector>

#include "int_conversion.h"

namespace {

// Up to this many roads a route is named whole; a longer one by its first and last roads.
constexpr std::size_t kNamedWhole = 10;

AnsiString RouteNames(const ShownRoute& route) {
  std::vector<const std::string*> names{&route.start->name};
  for (const RouteLeg& leg : route.legs) names.push_back(&SlotTarget(*leg.road, leg.slot)->name);
  AnsiString text;
  const auto join = [&text](const std::string& name) {
    if (!text.empty()) text += "－＞";
    text += name;
  };
  if (names.size() <= kNamedWhole) {
    for (const std::string* name : names) join(*name);
    return text;
  }
  for (std::size_t i = 0; i < 3; ++i) join(*names[i]);
  join("…");
  for (std::size_t i = names.size() - 2; i < names.size(); ++i) join(*names[i]);
  return text + "，共 " + IntToStr(static_cast<std::int64_t>(names.size())) + " 條道路";
}

// With a comma between each three digits, as a count is written for reading: 2,000.
AnsiString Grouped(std::size_t count) {
  const std::string digits = std::to_string(count);
  AnsiString text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ",";
    text += digits[i];
  }
  return text;
}

std::int64_t ConnectionsInUse(const Network& network) {
  std::int64_t count = 0;
  for (const DList& road : network.roads) {
    count += (road.left_dist != 0 ? 1 : 0) + (road.right_dist != 0 ? 1 : 0);
  }
  return count;
}

}  // namespace

AnsiString RoadItemText(const MapLayout& layout, std::size_t road, std::size_t connections) {
  const MapRoad& shown = layout.roads[road];
  AnsiString text =
      shown.road->name + "，" + IntToStr(static_cast<std::int64_t>(connections)) + " 條連接";
  if (shown.on_route) text += "，在路徑上";
  if (road == layout.route_start) text += "，起點";
  if (road == layout.route_end) text += "，終點";
  return text;
}

AnsiString ConnectionItemText(const DList& road, Slot slot, const MapConnection* drawn) {
  AnsiString text =
      "→ " + SlotTarget(road, slot)->name + "，距離 " + IntToStr(SlotDistance(road, slot));
  if (drawn == nullptr) return text + "，未畫出";
  if (drawn->on_route) text += "，路徑";
  return text;
}

AnsiString PartDrawnText(const Network& network, const MapLayout& layout) {
  if (layout.roads.size() >= network.roads.size()) return "";
  return "圖上有其中 " + Grouped(layout.roads.size()) + " 條道路，共 " +
         Grouped(network.roads.size()) + " 條";
}

AnsiString MapDescription(const Network& network, const MapLayout& layout,
                          const ShownRoute& route) {
  AnsiString text = IntToStr(static_cast<std::int64_t>(network.roads.size())) + " 條道路，" +
                    IntToStr(ConnectionsInUse(network)) + " 條連接";
  if (layout.roads.size() < network.roads.size()) {
    text += "，圖上有其中 " + IntToStr(static_cast<std::int64_t>(layout.roads.size())) + " 條道路";
  }
  if (route.start == nullptr) return text;
  return text + "，路徑：" + RouteNames(route) + "，總距離 " + IntToStr(route.total);
}
