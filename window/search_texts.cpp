/*
 * Turns the recorded steps of a search, and the routes it is compared with, into sentences.
 * StepText puts a number before StepSentence, which lets std::visit pick the wording by the kind
 * of step held. ShortestRouteText and LegText work from routes instead of steps.
 */
#include "search_texts.h"

#include <string>
#include <variant>

#include "int_conversion.h"
#include "route_text.h"

namespace {

Slot Other(Slot slot) { return slot == Slot::kFirst ? Slot::kSecond : Slot::kFirst; }

// A connection by its target and distance: 中正路 30.
AnsiString Connection(const DList& road, Slot slot) {
  return SlotTarget(road, slot)->name + " " + IntToStr(SlotDistance(road, slot));
}

// Has one overload for each kind of step; a kind added to the record's variant without one here
// does not compile. The destination is held by reference, so a Sentence must not outlive the
// string it was given.
struct Sentence {
  const AnsiString& destination;

  AnsiString operator()(const search_step::Start& s) const { return "從" + s.road->name + "出發"; }

  AnsiString operator()(const search_step::Move& s) const {
    return s.road->name + " → " + s.to->name + "，距離 " + IntToStr(s.distance) + "，累計 " +
           IntToStr(s.total);
  }

  // The search takes the first connection when the two are as long.
  AnsiString operator()(const search_step::Fork& s) const {
    // The tie changes the wording only; the connection named comes from the recorded s.taken.
    const bool tie = s.road->left_dist == s.road->right_dist;
    return s.road->name + "有兩條連接" + (tie ? "，一樣長：走先接上的" : "：走較短的") +
           Connection(*s.road, s.taken) + "，記下" + s.deferred->name + "（累計 " +
           IntToStr(s.deferred_sofar) + "）";
  }

  AnsiString operator()(const search_step::Skip& s) const {
    return s.road->name + " → " + s.passed->name + "：" + s.passed->name + "已走過，不再走";
  }

  AnsiString operator()(const search_step::SkipBranch& s) const {
    return s.road->name + "記下的" + s.passed->name + "已走過，不再走";
  }

  AnsiString operator()(const search_step::DeadEnd& s) const { return s.road->name + "沒有連接"; }

  AnsiString operator()(const search_step::Resume& s) const {
    return "回到" + s.road->name + "記下的" + s.to->name + "，累計 " + IntToStr(s.sofar);
  }

  AnsiString operator()(const search_step::End& s) const {
    // The destination is needed only on failure, when s.road is where the search stopped instead.
    if (s.reached) return "到達" + s.road->name + "，總距離 " + IntToStr(s.total);
    return "找不到通往" + destination + "的路徑，最後停在" + s.road->name + "，累計 " +
           IntToStr(s.total);
  }
};

}  // namespace

AnsiString StepSentence(const SearchRecord& record, std::size_t step,
                        const AnsiString& destination) {
  // The step is not checked against the record, so it must be a valid index.
  return std::visit(Sentence{destination}, record[step]);
}

AnsiString StepText(const SearchRecord& record, std::size_t step, const AnsiString& destination) {
  return IntToStr(static_cast<std::int64_t>(step) + 1) + ". " +
         StepSentence(record, step, destination);
}

AnsiString ShortestRouteText(const std::optional<ShortestRoute>& shortest, std::int64_t total,
                             bool reached) {
  // Without a shortest route there is nothing to compare, and the lines below dereference it.
  if (!shortest) return "最短路徑：無，沒有路徑通往終點";
  AnsiString text =
      "最短路徑：" + RouteText(shortest->roads) + "，總距離 " + IntToStr(shortest->total) + "；";
  // Tested before the totals are compared, since a route that stopped early can be shorter: 60
  // against 195 would otherwise read as -135 more.
  if (!reached) return text + "本路徑沒有到達終點";
  if (total == shortest->total) return text + "本路徑就是最短路徑";
  return text + "本路徑 " + IntToStr(total) + "，多 " + IntToStr(total - shortest->total);
}

AnsiString LegText(const std::vector<RouteLeg>& legs, std::size_t i) {
  std::int64_t sofar = 0;
  // Adds up the legs from the first to i inclusive: with legs of 35 and 45, row 0 shows 35 and row
  // 1 shows 80. i must be a valid index.
  for (std::size_t j = 0; j <= i; ++j) sofar += SlotDistance(*legs[j].road, legs[j].slot);
  const DList& road = *legs[i].road;
  AnsiString text =
      road.name + " → " + Connection(road, legs[i].slot) + " (累計 " + IntToStr(sofar) + ")";
  if (IsFork(road)) text += "；未走：" + Connection(road, Other(legs[i].slot));
  return text;
}
