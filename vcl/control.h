#pragma once

#include <memory>

#include "ansi_string.h"
#include "font.h"

class TForm;

// What every control has: a native control of the side underneath, owned by its form's window,
// under its designer name.
class TControl {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  virtual void SetBounds(int left, int top, int width, int height);
  virtual void SetFont(const TFont& font);

  // A control that names an input method takes text from it; where the desktop, not the program,
  // chooses the input method, the name is only kept.
  void SetImeName(const AnsiString& ime_name);

  // What a screen reader calls a control that no label names.
  void SetAccessibleName(const AnsiString& name);

  // The keyboard focus is in the control.
  bool Focused() const;

  // The form whose window holds the control, and the control's designer name.
  TForm& Owner() const { return owner_; }
  const AnsiString& Name() const { return name_; }

  // The side's own part: the native control and what the side keeps beside it.
  struct Native;
  Native& native() const { return *native_; }

 protected:
  TControl(TForm& owner, const AnsiString& name, std::unique_ptr<Native> native);

 private:
  TForm& owner_;
  AnsiString name_;
  std::unique_ptr<Native> native_;
};
