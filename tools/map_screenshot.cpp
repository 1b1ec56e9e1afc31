// Renders the road network's window into PNG files: after a search from 成功路 to 博愛路 shown
// in the second mode; with a few roads added, among them a second connection from 成功路 to
// 自由路, the route from 成功路 to the new 民生路 shown and 民生路 selected in the tree; and,
// given a third file, before those roads are added, the search from 成功路 to 中山路 one step
// before its end, with the shortest route. On Qt's offscreen platform unless another platform is
// set.
#include <cstddef>
#include <cstdio>

#include "form_actions.h"
#include "form_picture.h"
#include "program_window.h"
#include "search_step.h"
#include "window_actions.h"

namespace {

// As the user's choice in the tree does.
void SelectRoad(TForm2& map, const char* name) {
  for (std::size_t road = 0; road < map.Layout().roads.size(); ++road) {
    if (map.Layout().roads[road].road->name != name) continue;
    map.TreeView1->Select(map.ItemOfRoad(road));
    map.TreeView1Change();
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s ROUTE.png ADDED_ROADS.png [STEP.png]\n", argv[0]);
    return 2;
  }
  DrawOffscreenByDefault();
  ProgramWindow program(argc, argv);
  TForm1& form = program.Form();

  ShowRoute(form, "成功路", "博愛路");
  Press(*form.Button4);
  if (!SavePicture(*form.Form2, argv[1])) return 1;
  if (argc == 4) {
    ShowSearchStep(form);
    if (!SavePicture(*form.Form2, argv[3])) return 1;
  }

  AddRoad(form, "成功路", "自由路", "10");
  AddRoad(form, "中山路", "民生路", "15");
  AddRoad(form, "民生路", "忠孝東路三段與復興南路一段交叉口附近的新路", "20");
  AddRoad(form, "仁愛路", "民生路", "40");
  ShowRoute(form, "成功路", "民生路");
  SelectRoad(*form.Form2, "民生路");
  return SavePicture(*form.Form2, argv[2]) ? 0 : 1;
}
