// The bare Qt widgets, with only what shows on screen set as the program's: places, sizes, fonts
// and the memo's scroll bars, which decide how wide its lines are laid out.
#include "baselines.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include "qt/native.h"

namespace {

template <typename Widget>
Widget* Place(QWidget& window, int left, int top, int width, int height) {
  auto* widget = new Widget(&window);  // owned by the window
  widget->setGeometry(left, top, width, height);
  return widget;
}

// The form's font, which the application has, at the height of the box and the button.
QFont Font16() {
  QFont font = QApplication::font();
  font.setPixelSize(16);
  return font;
}

QString Text(const AnsiString& text) { return QString::fromStdString(text); }

void ActivateWindow(QWidget& window) {
  window.activateWindow();
  QApplication::processEvents();
  QApplication::processEvents();  // the repaints that handling the activation posted
}

}  // namespace

void DrawOffscreen() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

const bool kSlowRouteLayout = false;

void Activate(TForm& form) { ActivateWindow(*WidgetOf(form)); }

// Made in the form's order, so that the focus is on the same field as in the form.
struct BareWindow::Native {
  QWidget window;
  QLineEdit* road = Place<QLineEdit>(window, 80, 432, 121, 21);
  QLineEdit* target = Place<QLineEdit>(window, 312, 432, 121, 21);
  QLineEdit* distance = Place<QLineEdit>(window, 520, 432, 121, 21);
  QPushButton* button = Place<QPushButton>(window, 664, 432, 97, 25);
  QPlainTextEdit* memo = Place<QPlainTextEdit>(window, 328, 168, 289, 201);
  QComboBox* start = Place<QComboBox>(window, 152, 16, 145, 28);
  QComboBox* box = Place<QComboBox>(window, 376, 16, 145, 28);
  QLineEdit* total = Place<QLineEdit>(window, 328, 120, 121, 21);
};

BareWindow::BareWindow(const AnsiString& start) : native_(std::make_unique<Native>()) {
  Native& bare = *native_;
  bare.window.move(191, 105);
  bare.window.resize(808, 569);
  bare.memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bare.memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  bare.total->setReadOnly(true);
  for (QComboBox* box : {bare.start, bare.box}) {
    box->setEditable(true);
    box->setFont(Font16());
  }
  bare.start->addItem(Text(start));  // and shown, as the program's start box shows it
  bare.button->setFont(Font16());
  bare.button->setText(QStringLiteral("新增道路"));
  bare.window.show();
}

BareWindow::~BareWindow() = default;

void BareWindow::Activate() { ActivateWindow(native_->window); }

// As the program's memo is set: emptied, then the text straight into the document.
void BareWindow::ShowRoute(const AnsiString& route, const AnsiString& total) {
  native_->memo->clear();
  native_->memo->document()->setPlainText(Text(route));
  native_->total->setText(Text(total));
}

// Choosing the entry that the box shows already changes nothing, in the program's box as here.
void BareWindow::SelectStart(const std::vector<AnsiString>& destinations) {
  native_->start->setCurrentIndex(0);
  QStringList entries;
  entries.reserve(static_cast<qsizetype>(destinations.size()));
  for (const AnsiString& name : destinations) entries.append(Text(name));
  native_->box->clear();
  native_->box->addItems(entries);
  native_->box->setCurrentIndex(-1);  // Qt shows the first entry; the program's box shows none
}

void BareWindow::ChooseDestination(int index) {
  native_->box->setCurrentIndex(index);
  emit native_->box->activated(index);
}

void BareWindow::AddRoad(const AnsiString& road, const AnsiString& target,
                         const AnsiString& distance) {
  native_->road->setText(Text(road));
  native_->target->setText(Text(target));
  native_->distance->setText(Text(distance));
  native_->button->click();
}
