#include "control.h"

#include <QApplication>

#include "qt/font.h"
#include "qt/native.h"
#include "qt/text.h"

TControl::TControl(TForm& owner, const AnsiString& name, std::unique_ptr<Native> native)
    : owner_(owner), name_(name), native_(std::move(native)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  native_->widget->setGeometry(left, top, width, height);
}

void TControl::SetFont(const TFont& font) { native_->widget->setFont(ToQFont(font)); }

void TControl::SetImeName(const AnsiString& ime_name) {
  native_->widget->setAttribute(Qt::WA_InputMethodEnabled, true);
  native_->widget->setProperty("ImeName", ToQString(ime_name));
}

bool TControl::Focused() const { return QApplication::focusWidget() == WidgetOf(*this); }
