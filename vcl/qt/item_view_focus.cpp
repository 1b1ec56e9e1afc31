#include "qt/item_view_focus.h"

#include <QAccessible>

void TellCurrentItemAfterFocus(QAbstractItemView& view) {
  QMetaObject::invokeMethod(
      &view,
      [&view] {
        if (!view.hasFocus() || !view.currentIndex().isValid() || !QAccessible::isActive()) return;
        if (QAccessibleInterface* item =
                QAccessible::queryAccessibleInterface(&view)->focusChild()) {
          QAccessibleEvent focus(item, QAccessible::Focus);
          QAccessible::updateAccessibility(&focus);
        }
      },
      Qt::QueuedConnection);
}
