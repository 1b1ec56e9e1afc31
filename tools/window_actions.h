#pragma once

// Quick ways to act on the window for tools, benchmarks and long test runs: they raise the same Qt
// signals the widgets raise for a user, and so run the same handlers, without waiting on popups.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include "controls.h"
#include "qt_text.h"

inline QComboBox* ComboOf(TComboBox& box) { return static_cast<QComboBox*>(box.Widget()); }

// Chooses an entry the way the list does when the user picks it.
inline void Pick(TComboBox& box, int index) {
  QComboBox* combo = ComboOf(box);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

inline void Press(TControl& button) { static_cast<QAbstractButton*>(button.Widget())->click(); }

inline void Fill(TEdit& field, const AnsiString& text) {
  static_cast<QLineEdit*>(field.Widget())->setText(ToQString(text));
}
