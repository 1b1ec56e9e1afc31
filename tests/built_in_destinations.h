#pragma once

#include <string>
#include <vector>

// What choosing each start offers on the built-in network, in the order of the destination box.
struct DestinationRow {
  const char* start;
  std::vector<std::string> destinations;
};

inline const DestinationRow kBuiltInDestinations[] = {
    {"成功路", {"自由路", "博愛路", "仁愛路", "中山路", "中正路"}},
    {"自由路", {"博愛路", "仁愛路", "中山路", "中正路"}},
    {"博愛路", {"仁愛路", "中山路"}},
    {"中正路", {"仁愛路", "中山路"}},
    {"仁愛路", {"中山路"}},
    {"中山路", {"中山路"}},
};
