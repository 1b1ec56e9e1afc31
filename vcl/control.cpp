#include "control.h"

#include "qt_text.h"

TControl::TControl(QWidget* widget, const AnsiString& name) : widget_(widget) {
  widget_->setObjectName(ToQString(name));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

void TControl::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }

void SetImeName(TControl& control, const AnsiString& ime_name) {
  control.Widget()->setAttribute(Qt::WA_InputMethodEnabled, true);
  control.Widget()->setProperty("ImeName", ToQString(ime_name));
}
