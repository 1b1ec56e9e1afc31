#include "window_actions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "qt/native.h"
#include "qt/text.h"

namespace {

QComboBox* ComboOf(const TComboBox& box) { return static_cast<QComboBox*>(WidgetOf(box)); }

}  // namespace

void Pick(TComboBox& box, int index) {
  QComboBox* combo = ComboOf(box);
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

int EntryCount(const TComboBox& box) { return ComboOf(box)->count(); }

AnsiString EntryAt(const TComboBox& box, int index) {
  return FromQString(ComboOf(box)->itemText(index));
}

int FindEntry(const TComboBox& box, const AnsiString& text) {
  return ComboOf(box)->findText(ToQString(text), Qt::MatchExactly);
}

void Press(TControl& button) { static_cast<QAbstractButton*>(WidgetOf(button))->click(); }

void Fill(TEdit& field, const AnsiString& text) {
  static_cast<QLineEdit*>(WidgetOf(field))->setText(ToQString(text));
}

void ProcessEvents() { QApplication::processEvents(); }
