#pragma once

#include <cstdint>
#include <string>

// One road: a name and two one-way connection slots. A slot whose distance is 0 is free and its
// target is never followed.
struct DList {
  std::string name;
  std::int32_t number = 0;  // 1, 2, 3, ... in the order the roads were created
  std::int32_t left_dist = 0;
  std::int32_t right_dist = 0;
  DList* left = nullptr;
  DList* right = nullptr;
};

// A road's first (left) or second (right) connection.
enum class Slot : unsigned char { kFirst, kSecond };

inline std::int32_t SlotDistance(const DList& road, Slot slot) {
  return slot == Slot::kFirst ? road.left_dist : road.right_dist;
}
inline DList* SlotTarget(const DList& road, Slot slot) {
  return slot == Slot::kFirst ? road.left : road.right;
}

inline bool IsDeadEnd(const DList& road) { return road.left_dist == 0 && road.right_dist == 0; }
inline bool IsFork(const DList& road) { return road.left_dist != 0 && road.right_dist != 0; }

// Records the connection in the first free slot; a road with both slots in use is left as it is.
// A distance of 0 writes the target but leaves the slot free.
void ConnectRoad(DList& road, DList& target, std::int32_t distance);
