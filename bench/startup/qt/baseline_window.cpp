// The toolkit's floor for start-up: the program's twenty controls at their places with their
// texts and fonts, and the memo's scroll bars, straight on Qt and nothing else.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace {

// The program's face, which draws Traditional Chinese, at a height in pixels.
QFont Font(int pixels) {
  QFont font;
  font.setFamilies({QStringLiteral("Microsoft JhengHei UI"), QStringLiteral("Noto Sans CJK TC")});
  font.setPixelSize(pixels);
  return font;
}

template <typename Widget>
Widget* Place(QWidget* form, int left, int top, int width, int height, int font_pixels = 0) {
  auto* widget = new Widget(form);
  widget->setGeometry(left, top, width, height);
  if (font_pixels != 0) widget->setFont(Font(font_pixels));
  return widget;
}

void AddBox(QWidget* form, int left, const QString& text) {
  auto* box = Place<QComboBox>(form, left, 16, 145, 28, 16);
  box->setEditable(true);
  box->setEditText(text);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setFont(Font(11));
  QWidget form;
  form.setWindowTitle(QStringLiteral("Form1"));
  form.setGeometry(191, 105, 808, 569);

  Place<QLineEdit>(&form, 80, 432, 121, 21)->setText(QStringLiteral("中山路"));
  Place<QLineEdit>(&form, 312, 432, 121, 21)->setText(QStringLiteral("Edit2"));
  Place<QLineEdit>(&form, 520, 432, 121, 21)->setText(QStringLiteral("Edit3"));
  Place<QLineEdit>(&form, 328, 120, 121, 21)->setReadOnly(true);
  Place<QPushButton>(&form, 664, 432, 97, 25, 16)->setText(QStringLiteral("新增道路"));
  Place<QPushButton>(&form, 656, 280, 75, 33)->setText(QStringLiteral("清除"));
  Place<QPushButton>(&form, 656, 224, 73, 33)->setText(QStringLiteral("顯示"));
  Place<QPushButton>(&form, 80, 168, 97, 33, 16)->setText(QStringLiteral("路網圖"));
  auto* memo = Place<QPlainTextEdit>(&form, 328, 168, 289, 201);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  AddBox(&form, 152, QStringLiteral("請選擇起始道路"));
  AddBox(&form, 376, QStringLiteral("請選擇目的道路"));
  Place<QRadioButton>(&form, 96, 64, 105, 33)->setText(QStringLiteral("最佳路徑長度"));
  Place<QRadioButton>(&form, 288, 64, 169, 33)->setText(QStringLiteral("考慮車流量之最短路徑"));
  Place<QRadioButton>(&form, 504, 64, 153, 33)->setText(QStringLiteral("依時性虛擬最短路徑"));
  Place<QLabel>(&form, 80, 120, 201, 20, 16)->setText(QStringLiteral("您要搜尋的總距離為："));
  Place<QLabel>(&form, 11, 432, 57, 20, 16)->setText(QStringLiteral("道路1："));
  Place<QLabel>(&form, 208, 432, 89, 20, 16)->setText(QStringLiteral("連接道路2："));
  Place<QLabel>(&form, 448, 432, 64, 20, 16)->setText(QStringLiteral("距離為："));
  Place<QLabel>(&form, 88, 24, 65, 16, 13)->setText(QStringLiteral("起點:"));
  Place<QLabel>(&form, 304, 24, 81, 16, 13)->setText(QStringLiteral("目的地:"));

  form.show();
  return QApplication::exec();
}
