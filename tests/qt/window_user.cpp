// The user's actions and what they see, done through the real Qt widgets with QTest.
#include "window_user.h"

#include <malloc.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtGlobal>
#include <string>
#include <vector>

#include "qt/native.h"
#include "qt/text.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC's sanitizer runtime has this without the header clang ships it in.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

QComboBox* ComboOf(const TComboBox& box) { return static_cast<QComboBox*>(WidgetOf(box)); }

QListView* ListViewOf(const TListBox& list) { return static_cast<QListView*>(WidgetOf(list)); }

Qt::Key QtKey(Key key) {
  switch (key) {
    case Key::kTab:
      return Qt::Key_Tab;
    case Key::kSpace:
      return Qt::Key_Space;
    case Key::kReturn:
      return Qt::Key_Return;
    case Key::kEnter:
      return Qt::Key_Enter;
    case Key::kUp:
      return Qt::Key_Up;
    case Key::kDown:
      return Qt::Key_Down;
    case Key::kLeft:
      return Qt::Key_Left;
    case Key::kRight:
      return Qt::Key_Right;
    case Key::kHome:
      return Qt::Key_Home;
    case Key::kEnd:
      return Qt::Key_End;
    case Key::kF2:
      return Qt::Key_F2;
    case Key::kF4:
      return Qt::Key_F4;
    case Key::kEscape:
      return Qt::Key_Escape;
    case Key::kDelete:
      return Qt::Key_Delete;
    case Key::kA:
      return Qt::Key_A;
    case Key::kPlus:
      return Qt::Key_Plus;
    case Key::kMinus:
      return Qt::Key_Minus;
    case Key::kZero:
      return Qt::Key_0;
    case Key::kPageUp:
      return Qt::Key_PageUp;
    case Key::kPageDown:
      return Qt::Key_PageDown;
  }
  return Qt::Key_unknown;
}

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
  Qt::KeyboardModifiers qt;
  if (modifiers & kShift) qt |= Qt::ShiftModifier;
  if (modifiers & kControl) qt |= Qt::ControlModifier;
  if (modifiers & kAlt) qt |= Qt::AltModifier;
  return qt;
}

QWidget* Focused() {
  QWidget* focused = QApplication::focusWidget();
  EXPECT_NE(focused, nullptr) << "no widget has the focus";
  return focused;
}

}  // namespace

void ShowOnScreen(TForm& form) {
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
}

void Activate(TForm& form) {
  WidgetOf(form)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(form)));
}

void ResizeWindow(TForm& form, int width, int height) {
  QWidget* window = WidgetOf(form);
  window->resize(width, height);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.ClientWidth() == width; }))
      << "the window was not resized";
  QApplication::processEvents();
}

void CloseWindow(TForm& form) {
  WidgetOf(form)->close();
  QApplication::processEvents();
}

void ChooseFromList(TComboBox& box, const AnsiString& entry) {
  QComboBox* combo = ComboOf(box);
  const int row = combo->findText(ToQString(entry), Qt::MatchExactly);
  ASSERT_GE(row, 0) << "no entry " << entry;
  combo->showPopup();
  QAbstractItemView* list = combo->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QModelIndex index = combo->model()->index(row, 0);
  list->scrollTo(index);
  // The list ignores a release soon after it opened, as from the click that opened it, unless a
  // press on the list came first: this click's own press makes its release count at once.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
  ASSERT_FALSE(list->window()->isVisible());
}

void Click(TControl& control) {
  QWidget* widget = WidgetOf(control);
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The focus moving into another window activates that window, as on Windows: the keys that follow
// go to the active window's focus.
void SelectAllIn(TControl& field) {
  QWidget* widget = WidgetOf(field);
  QWidget* window = widget->window();
  if (QApplication::activeWindow() != window) {
    // Not activateWindow, which does nothing while a window the form owns, as the road network's
    // window, is the active one: Qt counts the owner active too.
    window->windowHandle()->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        << "the window never became active";
  }
  widget->setFocus();
  QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
}

void CommitText(const AnsiString& text) {
  QWidget* focused = Focused();
  if (focused == nullptr) return;
  QInputMethodEvent commit;
  commit.setCommitString(ToQString(text));
  QApplication::sendEvent(focused, &commit);
}

int SelectedEntryOf(const TComboBox& box) { return ComboOf(box)->currentIndex(); }

void PressKey(Key key, unsigned modifiers) {
  if (QWidget* focused = Focused()) QTest::keyClick(focused, QtKey(key), QtModifiers(modifiers));
}

// A scrolled view takes the wheel on its viewport. Qt's sideways turn to the right is negative.
void TurnWheel(TControl& control, TPointF at, int delta, unsigned modifiers, bool sideways) {
  QWidget* widget = WidgetOf(control);
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  const QPointF point(at.X, at.Y);
  QWheelEvent wheel(point, widget->mapToGlobal(point), QPoint(),
                    sideways ? QPoint(-delta, 0) : QPoint(0, delta), Qt::NoButton,
                    QtModifiers(modifiers), Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

// A character without a key of its own comes as a key event that carries only its text.
void TypeKeys(const std::string& keys) {
  QWidget* focused = Focused();
  if (focused == nullptr) return;
  for (const char32_t character : QString::fromStdString(keys).toUcs4()) {
    const QString text = QString::fromUcs4(&character, 1);
    if (character < 0x80) {
      QTest::keyClick(focused, text.at(0).toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, text, Qt::NoModifier);
    }
  }
}

std::string FocusedName(const TForm& form) {
  const QWidget* focused = QApplication::focusWidget();
  // A box's own line edit has the focus for the box.
  while (focused != nullptr && focused->parentWidget() != WidgetOf(form)) {
    focused = focused->parentWidget();
  }
  return focused == nullptr ? "(nothing)" : focused->objectName().toStdString();
}

void FocusByTab(TControl& control, bool backward) {
  WidgetOf(control)->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool ListIsOpen(const TComboBox& box) { return ComboOf(box)->view()->window()->isVisible(); }

// As the view draws each row: from its model's text.
std::vector<AnsiString> RowsOf(const TListBox& list) {
  const QAbstractItemModel* model = ListViewOf(list)->model();
  std::vector<AnsiString> rows;
  for (int row = 0; row < model->rowCount(); ++row) {
    rows.push_back(FromQString(model->index(row, 0).data(Qt::DisplayRole).toString()));
  }
  return rows;
}

int SelectedRowOf(const TListBox& list) {
  const QModelIndexList selected = ListViewOf(list)->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.front().row();
}

AnsiString ShownTextOf(const TControl& control) {
  QWidget* widget = WidgetOf(control);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return FromQString(edit->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQString(button->text());
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return FromQString(memo->toPlainText());
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return FromQString(combo->currentText());
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQString(label->text());
  return "?";
}

ControlKind KindOf(const TControl& control) {
  const QString qt_class = WidgetOf(control)->metaObject()->className();
  if (qt_class == "QLabel") return ControlKind::kLabel;
  if (qt_class == "QLineEdit") return ControlKind::kEdit;
  if (qt_class == "QPushButton") return ControlKind::kButton;
  if (qt_class == "QRadioButton") return ControlKind::kRadioButton;
  if (qt_class == "QPlainTextEdit") return ControlKind::kMemo;
  if (qt_class == "QComboBox") return ControlKind::kComboBox;
  return ControlKind::kOther;
}

// Qt lays the window out in device-independent pixels, which are the designer's at any scale.
Bounds BoundsOf(const TControl& control) {
  const QRect rect = WidgetOf(control)->geometry();
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

Bounds WindowBoundsOf(const TForm& form) {
  const QRect rect = WidgetOf(form)->geometry();
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

AnsiString CaptionOf(const TForm& form) { return FromQString(WidgetOf(form)->windowTitle()); }

int CaptionWidthOf(const TControl& control) { return WidgetOf(control)->sizeHint().width(); }

int FontPixelsOf(const TControl& control) { return WidgetOf(control)->font().pixelSize(); }

bool FontHasGlyphsFor(const TControl& control, const AnsiString& text) {
  const QFontMetrics metrics(WidgetOf(control)->font());
  for (const char32_t character : ToQString(text).toUcs4()) {
    if (!metrics.inFontUcs4(character)) return false;
  }
  return true;
}

bool IsEnabled(const TControl& control) { return WidgetOf(control)->isEnabled(); }

bool IsReadOnly(const TEdit& field) {
  return static_cast<QLineEdit*>(WidgetOf(field))->isReadOnly();
}

bool TakesFocus(const TControl& control) { return WidgetOf(control)->focusPolicy() != Qt::NoFocus; }

std::string DescriptionOf(const TControl& control) {
  return QAccessible::queryAccessibleInterface(WidgetOf(control))
      ->text(QAccessible::Description)
      .toStdString();
}

std::size_t BytesInUse() {
  QApplication::processEvents();  // let Qt free what it deletes later
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

namespace {

struct Announced {
  const QObject* window;
  std::string text;
};

std::vector<Announced>& Announcements() {
  static std::vector<Announced> announced;
  return announced;
}

void RecordAnnouncement(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Announcement) return;
  Announcements().push_back(
      {event->object(),
       static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString()});
}

}  // namespace

// The last announcement made on the form's window, as a screen reader hears it.
std::string LastNotice(TForm& form) {
  const std::vector<Announced>& announced = Announcements();
  for (auto notice = announced.rbegin(); notice != announced.rend(); ++notice) {
    if (notice->window == WidgetOf(form)) return notice->text;
  }
  return "";
}

// From now on the announcements are recorded where the platform's screen-reader bridge would take
// them; the offscreen platform has none.
void ForgetNotices(TForm&) {
  QAccessible::installUpdateHandler(&RecordAnnouncement);
  Announcements().clear();
}

#else

// The notification read as a screen reader reads it.
std::string LastNotice(TForm& form) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(WidgetOf(form));
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->role() == QAccessible::Notification && !child->state().invisible) {
      return child->text(QAccessible::Name).toStdString();
    }
  }
  return "";
}

// Blanks the notification, so that a command that says nothing reads as "" and one that says the
// same again reads as said.
void ForgetNotices(TForm& form) {
  if (auto* notice = WidgetOf(form)->findChild<QWidget*>("announcement")) {
    notice->setAccessibleName("");
  }
}

#endif
