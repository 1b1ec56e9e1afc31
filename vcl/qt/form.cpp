#include "form.h"

#include "accessible_group.h"
#include "announcement.h"
#include "application.h"
#include "native.h"
#include "qt_font.h"
#include "qt_text.h"

TForm::TForm(const AnsiString& name)
    : native_(std::make_unique<Native>(Native{std::make_unique<QWidget>()})) {
  native_->window->setObjectName(ToQString(name));
}

TForm::~TForm() { ForgetAnnouncements(*this); }

void TForm::Show() { native_->window->show(); }

void TForm::SetCaption(const AnsiString& caption) {
  native_->window->setWindowTitle(ToQString(caption));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  native_->window->move(left, top);
  native_->window->resize(width, height);
}

void TForm::SetFont(const TFont& font) { native_->window->setFont(ToQFont(font)); }

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
  const TControl* previous = nullptr;
  for (const TControl* control : order) {
    if (previous != nullptr) QWidget::setTabOrder(WidgetOf(*previous), WidgetOf(*control));
    previous = control;
  }
}

void TForm::SetAccessibleGroup(const AnsiString& name, std::initializer_list<TControl*> members) {
  QList<QWidget*> widgets;
  for (const TControl* member : members) widgets.append(WidgetOf(*member));
  new AccessibleGroup(native_->window.get(), ToQString(name), widgets);  // owned by the window
}

void TForm::Announce(const AnsiString& text) { ::Announce(*this, text); }

void RaiseOnCreate(TForm& form) { Dispatch(form.OnCreate); }
