#include "route_text.h"

#include <cstddef>
#include <string>

namespace {

template <typename Items, typename NameOf>
AnsiString FromThrough(const Items& items, NameOf name_of) {
  AnsiString text = "從";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += "－＞";
    text += name_of(items[i]);
  }
  return text;
}

}  // namespace

AnsiString RouteText(const RoadNameList& route) {
  return FromThrough(route.nodes,
                     [](const Save_roadname& node) -> const std::string& { return node.name; });
}

AnsiString RouteText(const std::vector<const DList*>& roads) {
  return FromThrough(roads, [](const DList* road) -> const std::string& { return road->name; });
}
