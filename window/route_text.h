#pragma once

#include <vector>

#include "ansi_string.h"
#include "road.h"
#include "road_list.h"

// The route as the show command writes it into the memo: "從" and the names joined by "－＞", as in
// 從成功路－＞自由路－＞博愛路.
AnsiString RouteText(const RoadNameList& route);

// The same for a route held as its roads.
AnsiString RouteText(const std::vector<const DList*>& roads);
