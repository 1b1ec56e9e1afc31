#include "form.h"

#include <QApplication>
#include <QKeyEvent>

#include "application.h"
#include "common/announcement.h"
#include "qt/font.h"
#include "qt/keys.h"
#include "qt/native.h"
#include "qt/text.h"

namespace {

// The window's resizes, and with KeyPreview the keys pressed anywhere in it before the control with
// the focus gets them. Watches the whole application: a key goes to the focused control, not to
// its window, and to the control's parents only when the control ignores it.
class FormEvents : public QObject {
 public:
  explicit FormEvents(TForm& form) : QObject(WidgetOf(form)), form_(form) {
    QApplication::instance()->installEventFilter(this);
  }
  ~FormEvents() override { QApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* window = WidgetOf(form_);
    if (event->type() == QEvent::Resize && watched == window) {
      Dispatch(form_.OnResize);
    } else if (event->type() == QEvent::KeyPress && form_.KeyPreview && form_.OnKeyDown &&
               FirstReceiver(watched, window)) {
      const auto* key_event = static_cast<QKeyEvent*>(event);
      TKey key = VirtualKeyOf(*key_event);
      if (key == 0) return false;
      const TShiftState shift = ShiftStateOf(key_event->modifiers());
      Dispatch([this, &key, shift] { form_.OnKeyDown(key, shift); });
      return key == 0;
    }
    return false;
  }

 private:
  // The focused control of the window, or the window itself when none has the focus: the key's
  // first stop, so that the form sees each key once.
  static bool FirstReceiver(const QObject* watched, const QWidget* window) {
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return watched == window;
    return watched == focused && focused->window() == window;
  }

  TForm& form_;
};

}  // namespace

TForm::TForm(const AnsiString& name)
    : native_(std::make_unique<Native>(Native{std::make_unique<QWidget>()})) {
  native_->window->setObjectName(ToQString(name));
  // Only the main form's closing ends the program (TApplication::Run).
  native_->window->setAttribute(Qt::WA_QuitOnClose, false);
  new FormEvents(*this);  // owned by the window
}

TForm::~TForm() { ForgetAnnouncements(*this); }

void TForm::Show() {
  if (native_->window->isVisible()) native_->window->raise();
  native_->window->show();
  native_->window->activateWindow();
}

bool TForm::Visible() const { return native_->window->isVisible(); }

void TForm::SetCaption(const AnsiString& caption) {
  native_->window->setWindowTitle(ToQString(caption));
}

void TForm::SetBounds(int left, int top, int width, int height) {
  native_->window->move(left, top);
  native_->window->resize(width, height);
}

void TForm::SetFont(const TFont& font) { native_->window->setFont(ToQFont(font)); }

int TForm::ClientWidth() const { return native_->window->width(); }

int TForm::ClientHeight() const { return native_->window->height(); }

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
  const TControl* previous = nullptr;
  for (const TControl* control : order) {
    if (previous != nullptr) QWidget::setTabOrder(WidgetOf(*previous), WidgetOf(*control));
    previous = control;
  }
}

void TForm::Announce(const AnsiString& text) { ::Announce(*this, text); }

void RaiseOnCreate(TForm& form) { Dispatch(form.OnCreate); }
