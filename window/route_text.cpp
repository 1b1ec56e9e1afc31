#include "route_text.h"

AnsiString RouteText(const RoadNameList& route) {
  AnsiString text = "從";
  for (std::size_t i = 0; i < route.nodes.size(); ++i) {
    if (i > 0) text += "－＞";
    text += route.nodes[i].name;
  }
  return text;
}
