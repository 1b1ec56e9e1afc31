#pragma once

#include <cstddef>

#include "ansi_string.h"
#include "map_layout.h"
#include "network.h"
#include "shown_route.h"

// What the road network's window says in words: its tree's items and its picture's description.

// A road of the picture with the number of its connections in the network, drawn or not: 自由路，2
// 條連接，在路徑上, the route's first and last road also saying so (，起點, ，終點).
AnsiString RoadItemText(const MapLayout& layout, std::size_t road, std::size_t connections);

// A connection of the road, through its slot: → 博愛路，距離 45, with ，路徑 for a leg of the
// route, drawn, and ，未畫出 for one that the picture does not draw (drawn is nullptr).
AnsiString ConnectionItemText(const DList& road, Slot slot, const MapConnection* drawn);

// The line over a picture of part of the network, which says how much of it is drawn: 圖上有其中 25
// 條道路，共 2,000 條; empty for a picture of the whole.
AnsiString PartDrawnText(const Network& network, const MapLayout& layout);

// The picture in one line: 6 條道路，7 條連接，路徑：成功路－＞自由路－＞博愛路，總距離 80. A long
// route is named by its ends; a picture of part of the network says how much of it it shows.
AnsiString MapDescription(const Network& network, const MapLayout& layout, const ShownRoute& route);
