#include "controls.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "application.h"
#include "common/announcement.h"
#include "qt/line_edit.h"
#include "qt/native.h"
#include "qt/text.h"

namespace {

QLabel* LabelOf(const TLabel& label) { return static_cast<QLabel*>(WidgetOf(label)); }
QLineEdit* EditOf(const TEdit& edit) { return static_cast<QLineEdit*>(WidgetOf(edit)); }
QPushButton* ButtonOf(const TButton& button) { return static_cast<QPushButton*>(WidgetOf(button)); }
QRadioButton* RadioOf(const TRadioButton& radio) {
  return static_cast<QRadioButton*>(WidgetOf(radio));
}
QPlainTextEdit* MemoOf(const TMemo& memo) { return static_cast<QPlainTextEdit*>(WidgetOf(memo)); }
QComboBox* BoxOf(const TComboBox& box) { return static_cast<QComboBox*>(WidgetOf(box)); }

class MemoLines : public TLines {
 public:
  explicit MemoLines(const TMemo& memo) : memo_(memo) {}
  void Add(const AnsiString& text) override {
    MemoOf(memo_)->appendPlainText(ToQString(text));
    NoteShownText(memo_);
  }
  void Clear() override {
    MemoOf(memo_)->clear();
    NoteShownText(memo_);
  }

 private:
  const TMemo& memo_;
};

// The entries are kept in a string list rather than in Qt's default model of an item object for
// each entry: a start selection on a network of thousands of roads empties and fills the
// destination box with thousands of entries, and making and freeing their item objects took
// longer than all the rest of the command.
class ComboItems : public TStrings {
 public:
  explicit ComboItems(QComboBox* box) : box_(box), entries_(new QStringListModel(box)) {
    box_->setModel(entries_);  // owned by the box
  }

  void Add(const AnsiString& text) override { Insert({ToQString(text)}); }

  // One insertion for all the entries: the box updates once instead of once an entry.
  void AddStrings(const std::vector<AnsiString>& texts) override {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(texts.size()));
    for (const AnsiString& text : texts) entries.append(ToQString(text));
    Insert(entries);
  }

 private:
  // An empty box takes the entries in one reset of its model. Qt makes the first entry current
  // and shows it, as it does when the entries are inserted; the box keeps its text instead.
  void Insert(const QStringList& entries) {
    if (box_->count() > 0) {
      box_->addItems(entries);
      return;
    }
    const QString shown = box_->currentText();
    entries_->setStringList(entries);
    box_->setCurrentIndex(-1);
    box_->setEditText(shown);
  }

  QComboBox* box_;
  QStringListModel* entries_;
};

// A radio button that gets the focus takes the tab stop from the rest of its group (in the focus-in
// handler skipped here); each of the form's radio buttons keeps its own place in the tab order.
class TabStopRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void focusInEvent(QFocusEvent* event) override { QWidget::focusInEvent(event); }
};

class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  FixedHeightDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
  }

 private:
  int height_;
};

// An assistive technology chooses an entry by selecting its row in the closed list (AT-SPI's
// Toggle on a list item, or its Selection of the list), as a click chooses it: where it can give
// no keys, as on a Wayland desktop, that is its one way to choose. In the open list the selection
// follows the user's highlight, and Qt selects the current entry in the list itself (Qt 6.4 as the
// list opens, Qt 6.8 whenever the entry changes): neither is a choice.
void ChooseOnSelection(QComboBox* box) {
  QObject::connect(box->view()->selectionModel(), &QItemSelectionModel::selectionChanged, box,
                   [box](const QItemSelection& selected) {
                     if (selected.isEmpty() || box->view()->window()->isVisible()) return;
                     const QPersistentModelIndex entry(selected.indexes().first());
                     if (entry.row() == box->currentIndex()) return;
                     // The choice runs once the selection is done, as a click's does.
                     QMetaObject::invokeMethod(
                         box,
                         [box, entry] {
                           if (!entry.isValid()) return;
                           box->setCurrentIndex(entry.row());
                           emit box->activated(entry.row());
                         },
                         Qt::QueuedConnection);
                   });
}

}  // namespace

TLabel::TLabel(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<QLabel>(form, name)) {}

void TLabel::SetCaption(const AnsiString& caption) {
  LabelOf(*this)->setText(ToQString(caption));
  Fit();
}

AnsiString TLabel::Caption() const { return FromQString(LabelOf(*this)->text()); }

void TLabel::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  Fit();
}

void TLabel::SetFont(const TFont& font) {
  TControl::SetFont(font);
  Fit();
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  Fit();
}

void TLabel::Fit() {
  if (!auto_size_) return;
  QLabel* label = LabelOf(*this);
  label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
}

void TLabel::SetFocusControl(TControl& control) { LabelOf(*this)->setBuddy(WidgetOf(control)); }

AnsiString LabelCaptionOf(const TControl& control) {
  const QWidget* widget = WidgetOf(control);
  for (const QLabel* label : widget->window()->findChildren<QLabel*>()) {
    if (label->buddy() == widget) return FromQString(label->text());
  }
  return {};
}

TEdit::TEdit(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<LineEdit>(form, name)) {}

void TEdit::DisableIme() { EditOf(*this)->setAttribute(Qt::WA_InputMethodEnabled, false); }

AnsiString TEdit::Text() const { return FromQString(EditOf(*this)->text()); }

void TEdit::SetText(const AnsiString& text) {
  EditOf(*this)->setText(ToQString(text));
  NoteShownText(*this);
}

void TEdit::SetReadOnly(bool read_only) { EditOf(*this)->setReadOnly(read_only); }

TButton::TButton(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<QPushButton>(form, name)) {
  QPushButton* button = ButtonOf(*this);
  button->setAutoDefault(true);  // Enter on a focused button presses it, as Space does
  QObject::connect(button, &QPushButton::clicked, button, [this] { Dispatch(OnClick); });
}

void TButton::SetCaption(const AnsiString& caption) {
  ButtonOf(*this)->setText(ToQString(caption));
}

TRadioButton::TRadioButton(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<TabStopRadioButton>(form, name)) {}

void TRadioButton::SetCaption(const AnsiString& caption) {
  RadioOf(*this)->setText(ToQString(caption));
}

bool TRadioButton::Checked() const { return RadioOf(*this)->isChecked(); }

void TRadioButton::SetChecked(bool checked) { RadioOf(*this)->setChecked(checked); }

TMemo::TMemo(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<QPlainTextEdit>(form, name)),
      Lines(std::make_unique<MemoLines>(*this)) {
  QPlainTextEdit* memo = MemoOf(*this);
  memo->setTabChangesFocus(true);  // Tab moves on through the form rather than into the text
}

AnsiString TMemo::Text() const { return FromQString(MemoOf(*this)->toPlainText()); }

// Straight into the document: the edit's own setPlainText also places its cursor, which lays a
// long line out a second time.
void TMemo::SetText(const AnsiString& text) {
  MemoOf(*this)->document()->setPlainText(ToQString(text));
  NoteShownText(*this);
}

// The lines still wrap at the memo's width, as a memo's do by default; a long route is then laid
// out and painted a line at a time instead of as one line of tens of thousands of characters.
void TMemo::SetScrollBarsBoth() {
  MemoOf(*this)->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoOf(*this)->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TComboBox::TComboBox(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<QComboBox>(form, name)),
      Items(std::make_unique<ComboItems>(BoxOf(*this))) {
  QComboBox* box = BoxOf(*this);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);  // completing typed text would choose entries behind the user's back
  // Enter in the field and leaving it both finish the editing, and Qt 6.4's editable box answers
  // that (QComboBoxPrivate's editingFinished slot, connected by setEditable) by making the entry
  // whose text was typed current and raising activated: only a choice from the list counts. A Qt
  // whose box no longer activates on finished editing lets this line go.
  QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
  QObject::connect(box, &QComboBox::activated, box, [this] { Dispatch(OnClick); });
  ChooseOnSelection(box);  // after ComboItems set the model, which gives the list a new selection
}

AnsiString TComboBox::Text() const { return FromQString(BoxOf(*this)->currentText()); }

void TComboBox::SetText(const AnsiString& text) { BoxOf(*this)->setEditText(ToQString(text)); }

void TComboBox::SetItemHeight(int height) {
  QComboBox* box = BoxOf(*this);
  box->setItemDelegate(new FixedHeightDelegate(height, box));
}

void TComboBox::Clear() {
  BoxOf(*this)->clear();
  BoxOf(*this)->clearEditText();
}
