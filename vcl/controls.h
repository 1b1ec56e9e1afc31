#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "ansi_string.h"
#include "control.h"
#include "tstrings.h"

class TLabel : public TControl {
 public:
  TLabel(QWidget* parent, const AnsiString& name);
  void SetCaption(const AnsiString& caption);
  void SetBounds(int left, int top, int width, int height) override;
  void SetFont(const TFont& font) override;
  // An auto-sized label grows to fit its caption in whatever font the desktop gives it.
  void SetAutoSize(bool auto_size);
  // The field the label names: screen readers announce the field by the label.
  void SetFocusControl(TControl& control);

 private:
  void Fit();
  QLabel* label_;
  bool auto_size_ = true;
};

class TEdit : public TControl {
 public:
  TEdit(QWidget* parent, const AnsiString& name);
  // Keys reach the field as they are, whatever input method the desktop has switched on.
  void DisableIme();
  AnsiString Text() const;
  void SetText(const AnsiString& text);
  // The user can read, select and copy the text but not change it; the field keeps its place in
  // the tab order.
  void SetReadOnly(bool read_only);

 private:
  QLineEdit* edit_;
};

class TButton : public TControl {
 public:
  TButton(QWidget* parent, const AnsiString& name);
  void SetCaption(const AnsiString& caption);
  std::function<void()> OnClick;

 private:
  QPushButton* button_;
};

class TRadioButton : public TControl {
 public:
  TRadioButton(QWidget* parent, const AnsiString& name);
  void SetCaption(const AnsiString& caption);
  bool Checked() const;
  void SetChecked(bool checked);

 private:
  QRadioButton* radio_;
};

class TMemo : public TControl {
 public:
  TMemo(QWidget* parent, const AnsiString& name);
  AnsiString Text() const;
  void SetText(const AnsiString& text);
  void SetScrollBarsBoth();
  std::unique_ptr<TLines> Lines;

 private:
  QPlainTextEdit* memo_;
};

// An editable drop-down. OnClick is raised only when the user chooses an entry of the list, by
// mouse or keyboard, once the text has become that entry; typing, Enter in the edit field and
// changes made by the program raise nothing.
class TComboBox : public TControl {
 public:
  TComboBox(QWidget* parent, const AnsiString& name);
  AnsiString Text() const;
  void SetText(const AnsiString& text);
  void SetItemHeight(int height);
  // Empties both the text and the list.
  void Clear();
  std::unique_ptr<TStrings> Items;
  std::function<void()> OnClick;

 private:
  QComboBox* box_;
};
