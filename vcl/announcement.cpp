#include "announcement.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <vector>

namespace {

// Found by name: the widget class has no meta-object of its own for findChild to tell it by.
const QString kNoticeName = QStringLiteral("announcement");

struct Pending {
  int depth = 0;
  std::vector<QPointer<QWidget>> controls;  // in the order they were first written
  QPointer<QWidget> window;
  QStringList messages;
};

Pending& pending() {
  static Pending state;
  return state;
}

QString ShownText(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
  return {};
}

// The caption of the label that names the control, so that "80" is heard as the total.
QString LabelOf(const QWidget* control) {
  for (const QLabel* label : control->window()->findChildren<QLabel*>()) {
    if (label->buddy() == control) return label->text();
  }
  return {};
}

// Each shown text that is not at the focus, named by its label; "已清除" when they are all empty.
QStringList ShownTexts(const std::vector<QPointer<QWidget>>& controls) {
  QStringList texts;
  bool any = false;
  for (const QPointer<QWidget>& control : controls) {
    if (control.isNull() || control == QApplication::focusWidget()) continue;
    any = true;
    const QString text = ShownText(control);
    if (!text.isEmpty()) texts.append(LabelOf(control) + text);
  }
  if (any && texts.isEmpty()) texts.append(QStringLiteral("已清除"));
  return texts;
}

void Flush() {
  Pending& state = pending();
  QStringList texts = ShownTexts(state.controls);
  texts.append(state.messages);
  QWidget* window = state.window;
  state = Pending{};
  if (window == nullptr || texts.isEmpty()) return;
  auto* notice = dynamic_cast<AnnouncementWidget*>(
      window->findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly));
  if (notice == nullptr) notice = new AnnouncementWidget(window);
  notice->Say(texts.join(QStringLiteral("。")));
}

}  // namespace

AnnouncementWidget::AnnouncementWidget(QWidget* window) : QWidget(window) {
  setObjectName(kNoticeName);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

// The first text shows the widget; later ones tell screen readers that it appeared again, without
// hiding and showing a widget at every command.
void AnnouncementWidget::Say(const QString& text) {
  setAccessibleName(text);
  if (isHidden()) {
    show();
    return;
  }
  QAccessibleEvent appeared(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&appeared);
}

AnnouncementScope::AnnouncementScope() { ++pending().depth; }

AnnouncementScope::~AnnouncementScope() {
  if (--pending().depth == 0) Flush();
}

void NoteShownText(QWidget* control) {
  Pending& state = pending();
  if (state.depth == 0) return;
  if (state.window.isNull()) state.window = control->window();
  for (const QPointer<QWidget>& noted : state.controls) {
    if (noted == control) return;
  }
  state.controls.emplace_back(control);
}

void Announce(QWidget* window, const QString& text) {
  Pending& state = pending();
  if (state.window.isNull()) state.window = window;
  state.messages.append(text);
  if (state.depth == 0) Flush();
}
