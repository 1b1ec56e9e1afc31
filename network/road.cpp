#include "road.h"

void ConnectRoad(DList& road, DList& target, std::int32_t distance) {
  if (road.left_dist == 0) {
    road.left_dist = distance;
    road.left = &target;
  } else if (road.right_dist == 0) {
    road.right_dist = distance;
    road.right = &target;
  }
}
