#include "qt/message_box.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QTextDocument>
#include <QtGlobal>
#include <utility>

namespace {

// Orca 48 reads an alert's description, and its labels only when spaces part them into three
// words or more, which a Chinese message never has; Orca 43 reads those labels and the
// description both. So the message is the box's description, and its label says so: a label
// related to something is no loose label to either.
class MessageAccessible : public QAccessibleWidget {
 public:
  explicit MessageAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  // As Qt's own interface of a label reads its text.
  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Name) return QAccessibleWidget::text(type);
    const QString shown = Label()->text();
    if (Label()->textFormat() == Qt::PlainText ||
        (Label()->textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown))) {
      return shown;
    }
    QTextDocument document;
    document.setHtml(shown);
    return document.toPlainText();
  }

  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> related;
    // Qt before 6.8 has no relation for a description: the label's stands in for it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QAccessible::RelationFlag description = QAccessible::Described;
#else
    const QAccessible::RelationFlag description = QAccessible::Labelled;
#endif
    if (match.testFlag(description)) {
      related.append({QAccessible::queryAccessibleInterface(Label()->parentWidget()), description});
    }
    return related;
  }

 private:
  QLabel* Label() const { return static_cast<QLabel*>(widget()); }
};

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& title, const QString& message) {
  QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, owner);
  box.setDefaultButton(QMessageBox::Ok);
  box.setAccessibleDescription(message);
  box.exec();
}

QAccessibleInterface* MessageBoxInterfaces(QObject* object) {
  // Qt names the label that shows a message box's text so.
  auto* label = qobject_cast<QLabel*>(object);
  if (label == nullptr || label->objectName() != QLatin1String("qt_msgbox_label") ||
      qobject_cast<QMessageBox*>(label->parentWidget()) == nullptr) {
    return nullptr;
  }
  return new MessageAccessible(label);
}
