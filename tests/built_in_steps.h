#pragma once

#include <string>
#include <vector>

// The built-in network: 成功路 → 自由路 35; 自由路 → 博愛路 45 and → 中正路 30; 博愛路 → 仁愛路 25;
// 中正路 → 仁愛路 45 and → 中山路 130; 仁愛路 → 中山路 100; 中山路 leads nowhere. At each fork the
// search takes the shorter connection and keeps the other for later.

// The steps of the search from 成功路 to 博愛路, as the road network's window lists them.
inline const std::vector<std::string> kStepsToBoai = {
    "1. 從成功路出發",
    "2. 成功路 → 自由路，距離 35，累計 35",
    "3. 自由路有兩條連接：走較短的中正路 30，記下博愛路（累計 80）",
    "4. 自由路 → 中正路，距離 30，累計 65",
    "5. 中正路有兩條連接：走較短的仁愛路 45，記下中山路（累計 195）",
    "6. 中正路 → 仁愛路，距離 45，累計 110",
    "7. 仁愛路 → 中山路，距離 100，累計 210",
    "8. 中山路沒有連接",
    "9. 回到自由路記下的博愛路，累計 80",
    "10. 到達博愛路，總距離 80",
};

// The picture's description with that route shown.
inline const std::string kPictureToBoai =
    "6 條道路，7 條連接，路徑：成功路－＞自由路－＞博愛路，總距離 80";
