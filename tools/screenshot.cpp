// Renders the main window after a typical use (start 成功路, destination 博愛路, the second mode,
// show) into the PNG file named by its one argument, on Qt's offscreen platform unless another
// platform is set.
#include <QAbstractButton>
#include <QComboBox>
#include <QPixmap>
#include <cstdio>

#include "Unit1.h"
#include "application.h"

namespace {

// Chooses an entry the way the list does when the user picks it.
void Choose(TComboBox& box, const char* entry) {
  auto* combo = static_cast<QComboBox*>(box.Widget());
  const int index = combo->findText(QString::fromUtf8(entry));
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  Application->Initialize();
  auto form = MakeForm<TForm1>();
  form->Show();

  Choose(*form->ComboBox1, "成功路");
  Choose(*form->ComboBox2, "博愛路");
  static_cast<QAbstractButton*>(form->RadioButton2->Widget())->click();
  static_cast<QAbstractButton*>(form->Button3->Widget())->click();
  QApplication::processEvents();

  if (!form->Widget()->grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
