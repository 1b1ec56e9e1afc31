// Opens the main window in one of the scenes that tests/wine/screenshot takes a picture of under
// Wine, and handles its messages until it is stopped:
//   map      after a search from 成功路 to 博愛路 shown in the second mode, the road network's
//            window in front of it
//   step     the search from 成功路 to 中山路 one move before its end, with the shortest route,
//            marked in the road network's window in front
//   refusal  the 錯誤 box of 新增道路 pressed with an empty 連接道路2: its Chinese message, drawn
//            in the dialog face
#include <cstdio>
#include <cstring>

#include "form_actions.h"
#include "program_window.h"
#include "search_step.h"
#include "win32/native.h"
#include "window_actions.h"

int main(int argc, char* argv[]) {
  const bool map = argc == 2 && std::strcmp(argv[1], "map") == 0;
  const bool step = argc == 2 && std::strcmp(argv[1], "step") == 0;
  const bool refusal = argc == 2 && std::strcmp(argv[1], "refusal") == 0;
  if (!map && !step && !refusal) {
    std::fprintf(stderr, "usage: scene map|step|refusal\n");
    return 2;
  }
  ProgramWindow program(argc, argv);
  TForm1& form = program.Form();

  if (map) {
    ShowRoute(form, "成功路", "博愛路");
    Press(*form.Button4);
  } else if (step) {
    ShowSearchStep(form);
  } else {
    Fill(*form.Edit2, "");
    Fill(*form.Edit3, "4");
    Press(*form.Button2);  // returns when the box is closed
  }

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
  return 0;
}
