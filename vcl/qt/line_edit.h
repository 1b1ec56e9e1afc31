#pragma once

#include <QLineEdit>

// Qt 6's line edit tells the input method it takes text whenever it is enabled and not read-only,
// whatever its WA_InputMethodEnabled says. IBus and Fcitx5 ask exactly that (Qt::ImEnabled on the
// focus object) before they take a key, and neither heeds the digit or Latin hints, so a field
// that must get keys as they are answers from the attribute too.
class LineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled)) return false;
    return QLineEdit::inputMethodQuery(query);
  }
};
