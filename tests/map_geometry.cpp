#include "map_geometry.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Far below a pixel and far above the rounding of sums of a few thousand pixels.
constexpr double kTolerance = 1e-6;

struct NamedRect {
  MapRect rect;
  std::string name;
  std::size_t road = MapLayout::kNoRoad;  // kNoRoad for a label
};

std::vector<NamedRect> AllBoxes(const MapLayout& layout) {
  std::vector<NamedRect> boxes;
  for (std::size_t i = 0; i < layout.roads.size(); ++i) {
    boxes.push_back({layout.roads[i].box, "the box of " + layout.roads[i].road->name, i});
  }
  for (const MapConnection& c : layout.connections) {
    boxes.push_back({c.label_box, "the label " + c.label + " of " +
                                      layout.roads[c.from].road->name + " -> " +
                                      layout.roads[c.to].road->name});
  }
  std::sort(boxes.begin(), boxes.end(),
            [](const NamedRect& a, const NamedRect& b) { return a.rect.x < b.rect.x; });
  return boxes;
}

bool Overlap(const MapRect& a, const MapRect& b) {
  return a.x < b.Right() - kTolerance && b.x < a.Right() - kTolerance &&
         a.y < b.Bottom() - kTolerance && b.y < a.Bottom() - kTolerance;
}

bool OnBoundary(const MapPoint& p, const MapRect& r) {
  const bool within = p.x >= r.x - kTolerance && p.x <= r.Right() + kTolerance &&
                      p.y >= r.y - kTolerance && p.y <= r.Bottom() + kTolerance;
  const bool inside = p.x > r.x + kTolerance && p.x < r.Right() - kTolerance &&
                      p.y > r.y + kTolerance && p.y < r.Bottom() - kTolerance;
  return within && !inside;
}

bool Inside(const MapPoint& p, const MapRect& r) {
  return p.x > r.x && p.x < r.Right() && p.y > r.y && p.y < r.Bottom();
}

// Whether the segment passes through the rectangle's inside (Liang-Barsky clipping).
bool Crosses(const MapPoint& a, const MapPoint& b, const MapRect& r) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  double enter = 0, leave = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - (r.x + kTolerance), r.Right() - kTolerance - a.x,
                      a.y - (r.y + kTolerance), r.Bottom() - kTolerance - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
    } else if (p[i] < 0) {
      enter = std::max(enter, q[i] / p[i]);
    } else {
      leave = std::min(leave, q[i] / p[i]);
    }
  }
  return enter < leave;
}

std::string Name(const MapLayout& layout, const MapConnection& c) {
  return layout.roads[c.from].road->name + " -> " + layout.roads[c.to].road->name + " (" + c.label +
         ")";
}

struct Segment {
  MapPoint a, b;
  std::size_t connection;
  double Left() const { return std::min(a.x, b.x); }
  double Right() const { return std::max(a.x, b.x); }
};

int Side(const MapPoint& a, const MapPoint& b, const MapPoint& c) {
  const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return cross > kTolerance ? 1 : cross < -kTolerance ? -1 : 0;
}

}  // namespace

std::string FirstOverlap(const MapLayout& layout) {
  const std::vector<NamedRect> boxes = AllBoxes(layout);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size() && boxes[j].rect.x < boxes[i].rect.Right(); ++j) {
      if (Overlap(boxes[i].rect, boxes[j].rect)) return boxes[i].name + " and " + boxes[j].name;
    }
  }
  return "";
}

std::string FirstOutOfBounds(const MapLayout& layout) {
  const MapRect& b = layout.bounds;
  const auto within = [&b](const MapRect& r) {
    return r.x >= b.x && r.y >= b.y && r.Right() <= b.Right() && r.Bottom() <= b.Bottom();
  };
  for (const NamedRect& box : AllBoxes(layout)) {
    if (!within(box.rect)) return box.name;
  }
  for (const MapConnection& c : layout.connections) {
    for (const MapPoint& p : c.curve) {
      if (!within({p.x, p.y, 0, 0})) return "the curve of " + Name(layout, c);
    }
  }
  return "";
}

std::string FirstMisdrawnConnection(const MapLayout& layout) {
  std::set<std::pair<std::size_t, Slot>> drawn;
  for (const MapConnection& c : layout.connections) {
    if (c.from >= layout.roads.size() || c.to >= layout.roads.size()) return "a road out of range";
    const DList& road = *layout.roads[c.from].road;
    if (SlotDistance(road, c.slot) == 0 || SlotTarget(road, c.slot) != layout.roads[c.to].road) {
      return Name(layout, c) + ": no such connection";
    }
    if (!drawn.insert({c.from, c.slot}).second) return Name(layout, c) + ": drawn twice";
    if (c.label != std::to_string(SlotDistance(road, c.slot))) return Name(layout, c) + ": label";
    if (c.curve.size() < 2) return Name(layout, c) + ": no curve";
    if (!OnBoundary(c.curve.front(), layout.roads[c.from].box)) {
      return Name(layout, c) + ": does not start at its road's box";
    }
    const MapPoint& tip = c.curve.back();
    const MapPoint& before = c.curve[c.curve.size() - 2];
    if (!OnBoundary(tip, layout.roads[c.to].box)) {
      return Name(layout, c) + ": does not end at its target's box";
    }
    const MapPoint ahead{tip.x + (tip.x - before.x) * 1e-3, tip.y + (tip.y - before.y) * 1e-3};
    if (!Inside(ahead, layout.roads[c.to].box)) {
      return Name(layout, c) + ": its arrow does not point into its target";
    }
  }
  std::size_t expected = 0;
  std::set<const DList*> roads;
  for (const MapRoad& road : layout.roads) roads.insert(road.road);
  for (const MapRoad& road : layout.roads) {
    for (const Slot slot : {Slot::kFirst, Slot::kSecond}) {
      if (SlotDistance(*road.road, slot) != 0 && roads.count(SlotTarget(*road.road, slot))) {
        ++expected;
      }
    }
  }
  if (expected != layout.connections.size()) return "a connection between two roads is missing";
  return "";
}

std::string FirstConnectionOutOfItsRange(const MapLayout& layout) {
  std::map<const DList*, std::size_t> index;
  for (std::size_t i = 0; i < layout.roads.size(); ++i) index[layout.roads[i].road] = i;
  std::size_t next = 0;  // where the road's range must start: where the one before it ended
  for (std::size_t i = 0; i < layout.roads.size(); ++i) {
    const MapRoad& road = layout.roads[i];
    const std::string name = road.road->name + "'s connections";
    if (road.first_connection != next) {
      return name + " start at " + std::to_string(road.first_connection) + ", not at " +
             std::to_string(next);
    }
    next += road.connection_count;
    if (next > layout.connections.size()) return name + " run past the last connection";
    std::vector<std::pair<Slot, std::size_t>> expected, ranged;
    for (const Slot slot : {Slot::kFirst, Slot::kSecond}) {
      if (SlotDistance(*road.road, slot) == 0) continue;
      const auto target = index.find(SlotTarget(*road.road, slot));
      if (target != index.end()) expected.push_back({slot, target->second});
    }
    for (std::size_t c = road.first_connection; c < next; ++c) {
      const MapConnection& connection = layout.connections[c];
      if (connection.from != i) return name + " hold connection " + std::to_string(c);
      ranged.push_back({connection.slot, connection.to});
    }
    if (ranged != expected) return name + " are not those of its slots in use, in slot order";
  }
  if (next != layout.connections.size()) return "connections after the last road's";
  return "";
}

std::string FirstCurveThroughABox(const MapLayout& layout) {
  const std::vector<NamedRect> boxes = AllBoxes(layout);
  double widest = 0;
  for (const NamedRect& box : boxes) widest = std::max(widest, box.rect.width);
  for (const MapConnection& c : layout.connections) {
    for (std::size_t i = 0; i + 1 < c.curve.size(); ++i) {
      const Segment segment{c.curve[i], c.curve[i + 1], 0};
      auto box = std::lower_bound(boxes.begin(), boxes.end(), segment.Left() - widest,
                                  [](const NamedRect& r, double x) { return r.rect.x < x; });
      for (; box != boxes.end() && box->rect.x < segment.Right(); ++box) {
        if (box->road == c.from || box->road == c.to) continue;
        if (Crosses(segment.a, segment.b, box->rect))
          return Name(layout, c) + " through " + box->name;
      }
    }
  }
  return "";
}

std::size_t Crossings(const MapLayout& layout) {
  std::vector<Segment> segments;
  for (std::size_t c = 0; c < layout.connections.size(); ++c) {
    const std::vector<MapPoint>& curve = layout.connections[c].curve;
    for (std::size_t i = 0; i + 1 < curve.size(); ++i)
      segments.push_back({curve[i], curve[i + 1], c});
  }
  std::sort(segments.begin(), segments.end(),
            [](const Segment& s, const Segment& t) { return s.Left() < t.Left(); });
  std::size_t crossings = 0;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    for (std::size_t j = i + 1; j < segments.size() && segments[j].Left() < s.Right(); ++j) {
      const Segment& t = segments[j];
      if (t.connection == s.connection) continue;
      if (Side(s.a, s.b, t.a) * Side(s.a, s.b, t.b) < 0 &&
          Side(t.a, t.b, s.a) * Side(t.a, t.b, s.b) < 0) {
        ++crossings;
      }
    }
  }
  return crossings;
}

std::string Describe(const MapLayout& layout) {
  std::ostringstream text;
  text << std::setprecision(17);
  const auto rect = [&text](const MapRect& r) {
    text << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height;
  };
  for (const MapRoad& road : layout.roads) {
    text << road.road->name << ' ';
    rect(road.box);
    text << (road.on_route ? " route\n" : "\n");
  }
  for (const MapConnection& c : layout.connections) {
    text << c.from << '>' << c.to << '/' << static_cast<int>(c.slot) << ' ' << c.label << ' ';
    rect(c.label_box);
    for (const MapPoint& p : c.curve) text << ' ' << p.x << ',' << p.y;
    text << (c.on_route ? " route\n" : "\n");
  }
  rect(layout.bounds);
  text << ' ' << layout.route_start << ' ' << layout.route_end << '\n';
  return text.str();
}
