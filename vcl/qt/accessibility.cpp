#include "qt/accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include "qt/accessible_group.h"
#include "qt/message_box.h"
#include "qt/native.h"
#include "qt/notice_widget.h"
#include "qt/paint_box_widget.h"
#include "qt/text.h"

namespace {

// Qt 6.4's line edit reports its text attributes as an empty run at the asked offset; Orca takes
// the run's end for the end of the text and speaks "中山" for 中山路. A line edit has one
// attribute run, its whole text; the rest is answered as Qt's own line edit answers it, through
// the line edit's public interface. A Qt whose QAccessibleLineEdit::attributes gives the run
// around the offset lets this class go.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
 public:
  explicit LineEditAccessible(QLineEdit* edit)
      : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Qt 6.4's AT-SPI bridge hands every EditableText write (SetTextContents, InsertText,
    // DeleteText, CutText, PasteText) to this interface or, where there is none, to setText() of
    // the value, which refuses a read-only field. A read-only field offers none: it says it takes
    // no edits, and every write from outside meets that refusal.
    if (type == QAccessible::EditableTextInterface) {
      if (Edit()->isReadOnly()) return nullptr;
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(type);
  }

  void setText(QAccessible::Text type, const QString& text) override {
    if (type != QAccessible::Value) {
      QAccessibleWidget::setText(type, text);
      return;
    }
    if (!Edit()->isReadOnly()) Edit()->setText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Edit()->isReadOnly()) {
      state.readOnly = true;
    } else {
      state.editable = true;
    }
    state.selectableText = true;
    return state;
  }

  QString attributes(int offset, int* start_offset, int* end_offset) const override {
    const int count = characterCount();
    if (offset < 0 || offset > count) {
      *start_offset = *end_offset = -1;
      return {};
    }
    *start_offset = 0;
    *end_offset = count;
    return {};
  }

  QString text(int start_offset, int end_offset) const override {
    if (start_offset > end_offset) return {};
    return Edit()->text().mid(start_offset, end_offset - start_offset);
  }

  int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }

  void selection(int index, int* start_offset, int* end_offset) const override {
    *start_offset = *end_offset = 0;
    if (index != 0 || !Edit()->hasSelectedText()) return;
    *start_offset = Edit()->selectionStart();
    *end_offset = Edit()->selectionEnd();
  }

  void addSelection(int start_offset, int end_offset) override {
    setSelection(0, start_offset, end_offset);
  }

  void removeSelection(int index) override {
    if (index == 0) Edit()->deselect();
  }

  void setSelection(int index, int start_offset, int end_offset) override {
    if (index == 0) Edit()->setSelection(start_offset, end_offset - start_offset);
  }

  // From the rectangle the edit gives input methods, centred on the cursor, and the advance of
  // the text between the cursor and the character.
  QRect characterRect(int offset) const override {
    const QString character = text(offset, offset + 1);
    if (character.isEmpty()) return {};
    const QString whole = Edit()->text();
    const QFontMetrics metrics(Edit()->font());
    const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = cursor.x() + cursor.width() / 2 + metrics.horizontalAdvance(whole.left(offset)) -
                  metrics.horizontalAdvance(whole.left(Edit()->cursorPosition()));
    const QRect rect(x, cursor.y(), metrics.horizontalAdvance(character), metrics.height());
    return rect.translated(Edit()->mapToGlobal(QPoint(0, 0)));
  }

  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }

  void scrollToSubstring(int start_index, int end_index) override {
    Edit()->setCursorPosition(end_index);
    Edit()->setCursorPosition(start_index);
  }

  void deleteText(int start_offset, int end_offset) override {
    Edit()->setText(Edit()->text().remove(start_offset, end_offset - start_offset));
  }

  void insertText(int offset, const QString& text) override {
    Edit()->setText(Edit()->text().insert(offset, text));
  }

  void replaceText(int start_offset, int end_offset, const QString& text) override {
    Edit()->setText(Edit()->text().replace(start_offset, end_offset - start_offset, text));
  }

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

QAccessibleInterface* OurInterfaces(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("QLineEdit")) {
    return new LineEditAccessible(static_cast<QLineEdit*>(object));
  }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (auto* notice = dynamic_cast<NoticeWidget*>(object)) {
    return new QAccessibleWidget(notice, QAccessible::Notification);
  }
#endif
  // A picture, with its accessible name and description, rather than Qt's bare scrolled area.
  if (IsPaintBox(object))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  if (QAccessibleInterface* message = MessageBoxInterfaces(object)) return message;
  return GroupInterfaces(class_name, object);
}

}  // namespace

void InstallAccessibleInterfaces() { QAccessible::installFactory(OurInterfaces); }

// What screen readers call a control and the groups they hear controls in, as on the Win32 side.
void TControl::SetAccessibleName(const AnsiString& name) {
  native_->widget->setAccessibleName(ToQString(name));
}

void TForm::SetAccessibleGroup(const AnsiString& name, std::initializer_list<TControl*> members) {
  QList<QWidget*> widgets;
  for (const TControl* member : members) widgets.append(WidgetOf(*member));
  new AccessibleGroup(native_->window.get(), ToQString(name), widgets);  // owned by the window
}
