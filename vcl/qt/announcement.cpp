#include <QAccessible>

#include "common/side.h"
#include "qt/native.h"
#include "qt/notice_widget.h"
#include "qt/text.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Polite: a screen reader finishes what it is saying first, as it does for what the focus reads.
void SayNotice(TForm& form, const AnsiString& text) {
  QAccessibleAnnouncementEvent announcement(WidgetOf(form), ToQString(text));
  QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// Found by name: the widget class has no meta-object of its own for findChild to tell it by.
const QString kNoticeName = QStringLiteral("announcement");

}  // namespace

NoticeWidget::NoticeWidget(QWidget* window) : QWidget(window) {
  setObjectName(kNoticeName);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

// The first text shows the widget; later ones tell screen readers that it appeared again, without
// hiding and showing a widget at every command.
void NoticeWidget::Say(const QString& text) {
  setAccessibleName(text);
  if (isHidden()) {
    show();
    return;
  }
  QAccessibleEvent appeared(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appeared);
}

void SayNotice(TForm& form, const AnsiString& text) {
  QWidget* window = WidgetOf(form);
  auto* notice = dynamic_cast<NoticeWidget*>(
      window->findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly));
  if (notice == nullptr) notice = new NoticeWidget(window);
  notice->Say(ToQString(text));
}

#endif
