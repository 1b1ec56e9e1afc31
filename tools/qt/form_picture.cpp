#include "form_picture.h"

#include <QPixmap>
#include <QWidget>
#include <cstdio>

#include "qt/native.h"
#include "window_actions.h"

void DrawOffscreenByDefault() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool SavePicture(TForm& form, const char* path) {
  ProcessEvents();
  if (WidgetOf(form)->grab().save(QString::fromLocal8Bit(path))) return true;
  std::fprintf(stderr, "cannot write %s\n", path);
  return false;
}
