#pragma once

// The Qt widgets behind the controls and the forms, for the Qt side and for what tests and tools
// do to the widgets themselves.

#include <QWidget>
#include <memory>

#include "ansi_string.h"
#include "control.h"
#include "form.h"

struct TControl::Native {
  QWidget* widget;  // owned by the form's window
};

struct TForm::Native {
  std::unique_ptr<QWidget> window;
};

inline QWidget* WidgetOf(const TControl& control) { return control.native().widget; }
inline QWidget* WidgetOf(const TForm& form) { return form.native().window.get(); }

// A new control's native part: its widget, a child of the form's window, under the control's
// designer name.
template <typename Widget>
std::unique_ptr<TControl::Native> NewNative(TForm& form, const AnsiString& name) {
  auto* widget = new Widget(WidgetOf(form));
  widget->setObjectName(QString::fromStdString(name));
  return std::make_unique<TControl::Native>(TControl::Native{widget});
}
