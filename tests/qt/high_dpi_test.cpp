// The window at the desktop's scale (QT_SCALE_FACTOR, 1 when unset): it grows as a whole, and
// every caption and entry still fits the room its control gives it.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <string>

#include "qt/native.h"
#include "qt/text.h"
#include "window_user.h"

namespace {

double DesktopScale() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

// The room a control leaves for its text, as its style lays the control out.
QRect TextRoom(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->contentsRect();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    return button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
  }
  auto* combo = qobject_cast<QComboBox*>(widget);
  // QLineEdit keeps two pixels clear at each side of its text.
  return combo->lineEdit()->contentsRect().adjusted(2, 0, -2, 0);
}

// Noto's line box is taller than its glyphs and may overhang a label's; the glyphs themselves fit.
void ExpectFits(QWidget* widget, const QString& text) {
  const QFontMetrics metrics(widget->font());
  const QRect room = TextRoom(widget);
  const std::string where = widget->objectName().toStdString() + ": " + text.toStdString();
  EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << where;
  EXPECT_LE(metrics.tightBoundingRect(text).height(), room.height()) << where;
}

using HighDpiTest = WindowTest;

TEST_F(HighDpiTest, GrowsAsAWholeAtTheDesktopScale) {
  const double scale = DesktopScale();
  EXPECT_DOUBLE_EQ(WidgetOf(*form)->devicePixelRatioF(), scale);
  EXPECT_EQ(WidgetOf(*form)->size(), QSize(808, 569));
  EXPECT_EQ(WidgetOf(*form)->grab().size(), QSize(808, 569) * scale);
}

TEST_F(HighDpiTest, EveryCaptionFitsItsControl) {
  for (QWidget* control : WidgetOf(*form)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (auto* label = qobject_cast<QLabel*>(control)) ExpectFits(label, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(control)) ExpectFits(button, button->text());
  }
  ChooseFromList(*form->ComboBox1, "成功路");
  for (TComboBox* box : {form->ComboBox1, form->ComboBox2}) {
    for (const AnsiString& entry : EntriesOf(*box)) ExpectFits(WidgetOf(*box), ToQString(entry));
  }
  ExpectFits(WidgetOf(*form->ComboBox1), "請選擇起始道路");
  ExpectFits(WidgetOf(*form->ComboBox2), "請選擇目的道路");
}

}  // namespace
