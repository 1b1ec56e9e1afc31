#include "form.h"

#include "accessible_group.h"
#include "announcement.h"
#include "application.h"
#include "qt_text.h"

TForm::TForm(const AnsiString& name) : widget_(std::make_unique<QWidget>()) {
  widget_->setObjectName(ToQString(name));
}

TForm::~TForm() = default;

void TForm::Show() { widget_->show(); }

void TForm::SetCaption(const AnsiString& caption) { widget_->setWindowTitle(ToQString(caption)); }

void TForm::SetBounds(int left, int top, int width, int height) {
  widget_->move(left, top);
  widget_->resize(width, height);
}

void TForm::SetFont(const TFont& font) { widget_->setFont(ToQFont(font)); }

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
  const TControl* previous = nullptr;
  for (const TControl* control : order) {
    if (previous != nullptr) QWidget::setTabOrder(previous->Widget(), control->Widget());
    previous = control;
  }
}

void TForm::SetAccessibleGroup(const AnsiString& name, std::initializer_list<TControl*> members) {
  QList<QWidget*> widgets;
  for (const TControl* member : members) widgets.append(member->Widget());
  new AccessibleGroup(widget_.get(), ToQString(name), widgets);  // owned by the window
}

void TForm::Announce(const AnsiString& text) { ::Announce(widget_.get(), ToQString(text)); }

void RaiseOnCreate(TForm& form) { Dispatch(form.OnCreate); }
