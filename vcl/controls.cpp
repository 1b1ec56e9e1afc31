#include "controls.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <algorithm>

#include "announcement.h"
#include "application.h"
#include "line_edit.h"
#include "qt_text.h"

namespace {

class MemoLines : public TLines {
 public:
  explicit MemoLines(QPlainTextEdit* memo) : memo_(memo) {}
  void Add(const AnsiString& text) override {
    memo_->appendPlainText(ToQString(text));
    NoteShownText(memo_);
  }
  void Clear() override {
    memo_->clear();
    NoteShownText(memo_);
  }

 private:
  QPlainTextEdit* memo_;
};

class ComboItems : public TStrings {
 public:
  explicit ComboItems(QComboBox* box) : box_(box) {}

  void Add(const AnsiString& text) override { Insert({ToQString(text)}); }

  // One insertion for all the entries: the box updates once instead of once an entry.
  void AddStrings(const std::vector<AnsiString>& texts) override {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(texts.size()));
    for (const AnsiString& text : texts) entries.append(ToQString(text));
    Insert(entries);
  }

 private:
  // Qt makes the first entry of an empty box current and shows it; the box keeps its text instead.
  void Insert(const QStringList& entries) {
    const bool first = box_->count() == 0;
    const QString shown = box_->currentText();
    box_->addItems(entries);
    if (first) {
      box_->setCurrentIndex(-1);
      box_->setEditText(shown);
    }
  }

  QComboBox* box_;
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

}  // namespace

TLabel::TLabel(QWidget* parent, const AnsiString& name)
    : TControl(new QLabel(parent), name), label_(static_cast<QLabel*>(Widget())) {}

void TLabel::SetCaption(const AnsiString& caption) {
  label_->setText(ToQString(caption));
  Fit();
}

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
  label_->resize(std::max(label_->width(), label_->sizeHint().width()), label_->height());
}

void TLabel::SetFocusControl(TControl& control) { label_->setBuddy(control.Widget()); }

TEdit::TEdit(QWidget* parent, const AnsiString& name)
    : TControl(new LineEdit(parent), name), edit_(static_cast<QLineEdit*>(Widget())) {}

void TEdit::DisableIme() { edit_->setAttribute(Qt::WA_InputMethodEnabled, false); }

AnsiString TEdit::Text() const { return FromQString(edit_->text()); }

void TEdit::SetText(const AnsiString& text) {
  edit_->setText(ToQString(text));
  NoteShownText(edit_);
}

void TEdit::SetReadOnly(bool read_only) { edit_->setReadOnly(read_only); }

TButton::TButton(QWidget* parent, const AnsiString& name)
    : TControl(new QPushButton(parent), name), button_(static_cast<QPushButton*>(Widget())) {
  button_->setAutoDefault(true);  // Enter on a focused button presses it, as Space does
  QObject::connect(button_, &QPushButton::clicked, button_, [this] { Dispatch(OnClick); });
}

void TButton::SetCaption(const AnsiString& caption) { button_->setText(ToQString(caption)); }

TRadioButton::TRadioButton(QWidget* parent, const AnsiString& name)
    : TControl(new TabStopRadioButton(parent), name),
      radio_(static_cast<QRadioButton*>(Widget())) {}

void TRadioButton::SetCaption(const AnsiString& caption) { radio_->setText(ToQString(caption)); }

bool TRadioButton::Checked() const { return radio_->isChecked(); }

void TRadioButton::SetChecked(bool checked) { radio_->setChecked(checked); }

TMemo::TMemo(QWidget* parent, const AnsiString& name)
    : TControl(new QPlainTextEdit(parent), name),
      Lines(std::make_unique<MemoLines>(static_cast<QPlainTextEdit*>(Widget()))),
      memo_(static_cast<QPlainTextEdit*>(Widget())) {
  memo_->setTabChangesFocus(true);  // Tab moves on through the form rather than into the text
}

AnsiString TMemo::Text() const { return FromQString(memo_->toPlainText()); }

// Straight into the document: the edit's own setPlainText also places its cursor, which lays a
// long line out a second time.
void TMemo::SetText(const AnsiString& text) {
  memo_->document()->setPlainText(ToQString(text));
  NoteShownText(memo_);
}

// The lines still wrap at the memo's width, as a memo's do by default; a long route is then laid
// out and painted a line at a time instead of as one line of tens of thousands of characters.
void TMemo::SetScrollBarsBoth() {
  memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

TComboBox::TComboBox(QWidget* parent, const AnsiString& name)
    : TControl(new QComboBox(parent), name),
      Items(std::make_unique<ComboItems>(static_cast<QComboBox*>(Widget()))),
      box_(static_cast<QComboBox*>(Widget())) {
  box_->setEditable(true);
  box_->setInsertPolicy(QComboBox::NoInsert);
  box_->setCompleter(nullptr);  // completing typed text would choose entries behind the user's back
  // Enter in the field and leaving it both finish the editing, which would pick the entry whose
  // text was typed: only a choice from the list counts.
  QObject::disconnect(box_->lineEdit(), &QLineEdit::editingFinished, box_, nullptr);
  QObject::connect(box_, &QComboBox::activated, box_, [this] { Dispatch(OnClick); });
}

AnsiString TComboBox::Text() const { return FromQString(box_->currentText()); }

void TComboBox::SetText(const AnsiString& text) { box_->setEditText(ToQString(text)); }

void TComboBox::SetItemHeight(int height) {
  box_->setItemDelegate(new FixedHeightDelegate(height, box_));
}

void TComboBox::Clear() {
  box_->clear();
  box_->clearEditText();
}
