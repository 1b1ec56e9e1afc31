#pragma once

#include <QWidget>

#include "ansi_string.h"
#include "font.h"

// What every control has: a Qt widget, owned by the form's widget, under its designer name.
class TControl {
 public:
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  QWidget* Widget() const { return widget_; }

  virtual void SetBounds(int left, int top, int width, int height);
  virtual void SetFont(const TFont& font);

 protected:
  TControl(QWidget* widget, const AnsiString& name);

 private:
  QWidget* widget_;
};

// Controls that name an input method take input-method text; the name itself is kept for the
// desktop, which chooses the input method.
void SetImeName(TControl& control, const AnsiString& ime_name);
