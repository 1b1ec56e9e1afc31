#pragma once

#include <functional>
#include <memory>

#include "ansi_string.h"
#include "control.h"
#include "tstrings.h"

class TLabel : public TControl {
 public:
  TLabel(TForm& form, const AnsiString& name);
  void SetCaption(const AnsiString& caption);
  AnsiString Caption() const;
  void SetBounds(int left, int top, int width, int height) override;
  void SetFont(const TFont& font) override;
  // An auto-sized label grows to fit its caption in whatever font the desktop gives it.
  void SetAutoSize(bool auto_size);
  // The field the label names: screen readers announce the field by the label.
  void SetFocusControl(TControl& control);

 private:
  void Fit();
  bool auto_size_ = true;
};

class TEdit : public TControl {
 public:
  TEdit(TForm& form, const AnsiString& name);
  // Keys reach the field as they are, whatever input method the user has switched on.
  void DisableIme();
  AnsiString Text() const;
  void SetText(const AnsiString& text);
  // The user can read, select and copy the text but not change it, and no program on the desktop
  // can either; the field keeps its place in the tab order.
  void SetReadOnly(bool read_only);
};

class TButton : public TControl {
 public:
  TButton(TForm& form, const AnsiString& name);
  void SetCaption(const AnsiString& caption);
  std::function<void()> OnClick;
};

class TRadioButton : public TControl {
 public:
  TRadioButton(TForm& form, const AnsiString& name);
  void SetCaption(const AnsiString& caption);
  bool Checked() const;
  void SetChecked(bool checked);
};

class TMemo : public TControl {
 public:
  TMemo(TForm& form, const AnsiString& name);
  AnsiString Text() const;
  void SetText(const AnsiString& text);
  void SetScrollBarsBoth();
  std::unique_ptr<TLines> Lines;
};

// An editable drop-down. OnClick is raised only when the user chooses an entry of the list, by
// mouse or keyboard, once the text has become that entry: a click on an entry of the open list,
// Enter on the entry the arrow keys moved to in the open list, or each Up or Down in the closed
// box; or an assistive technology's selection of an entry in the closed list. Typing, Enter in the
// edit field, moving through the open list, closing it with Escape or by leaving, and every change
// made by the program raise nothing.
class TComboBox : public TControl {
 public:
  TComboBox(TForm& form, const AnsiString& name);
  AnsiString Text() const;
  void SetText(const AnsiString& text);
  void SetItemHeight(int height);
  // Empties both the text and the list.
  void Clear();
  std::unique_ptr<TStrings> Items;
  std::function<void()> OnClick;
};
