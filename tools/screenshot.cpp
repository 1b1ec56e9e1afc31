// Renders the main window after a typical use (start 成功路, destination 博愛路, the second mode,
// show) into the PNG file named by its one argument, on Qt's offscreen platform unless another
// platform is set.
#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "Unit1.h"
#include "application.h"
#include "application_settings.h"
#include "form_actions.h"
#include "native.h"
#include "window_actions.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  ApplyProgramSettings(application);
  Application->Initialize();
  auto form = MakeForm<TForm1>();
  form->Show();

  ShowRoute(*form, "成功路", "博愛路");
  ProcessEvents();

  if (!WidgetOf(*form)->grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
