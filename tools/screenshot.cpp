// Renders the main window after a typical use (start 成功路, destination 博愛路, the second mode,
// show) into the PNG file named by its one argument, on Qt's offscreen platform unless another
// platform is set.
#include <cstdio>

#include "form_actions.h"
#include "form_picture.h"
#include "program_window.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  DrawOffscreenByDefault();
  ProgramWindow program(argc, argv);
  ShowRoute(program.Form(), "成功路", "博愛路");
  return SavePicture(program.Form(), argv[1]) ? 0 : 1;
}
