#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ansi_string.h"
#include "network.h"
#include "search_record.h"
#include "shortest_route.h"

// What the road network's window says of a route search played back a step at a time.

// The sentence of record[step], numbered from 1, as in 2. 成功路 → 自由路，距離 35，累計 35.
// destination is the name searched for, which an end that did not reach it names. One sentence
// costs nothing of the others, so a list of a long search makes only the rows in view.
AnsiString StepText(const SearchRecord& record, std::size_t step, const AnsiString& destination);
// The same sentence without its number.
AnsiString StepSentence(const SearchRecord& record, std::size_t step,
                        const AnsiString& destination);

// The shortest route beside the one the search left, total long and reaching the destination or
// not: 最短路徑：從成功路－＞自由路－＞中正路－＞中山路，總距離 195；本路徑 210，多 15.
AnsiString ShortestRouteText(const std::optional<ShortestRoute>& shortest, std::int64_t total,
                             bool reached);

// Row i of a route's legs, the running total included: 自由路 → 博愛路 45 (累計 80), and at a fork
// the connection not taken: ；未走：中正路 30. Linear in i.
AnsiString LegText(const std::vector<RouteLeg>& legs, std::size_t i);
