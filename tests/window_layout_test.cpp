#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextLayout>
#include <initializer_list>
#include <string>

#include "window_user.h"

namespace {

struct ControlRow {
  const char* name;
  const char* qt_class;
  QRect bounds;
  const char* text;
  int font_pixels;
  bool fixed_size;  // an auto-sized label may grow to fit its caption
};

const ControlRow kControls[] = {
    {"Edit1", "QLineEdit", {80, 432, 121, 21}, "中山路", 11, true},
    {"Edit2", "QLineEdit", {312, 432, 121, 21}, "Edit2", 11, true},
    {"Edit3", "QLineEdit", {520, 432, 121, 21}, "Edit3", 11, true},
    {"Button2", "QPushButton", {664, 432, 97, 25}, "新增道路", 16, true},
    {"Memo1", "QPlainTextEdit", {328, 168, 289, 201}, "", 11, true},
    {"ComboBox1", "QComboBox", {152, 16, 145, 28}, "請選擇起始道路", 16, true},
    {"ComboBox2", "QComboBox", {376, 16, 145, 28}, "請選擇目的道路", 16, true},
    {"Button1", "QPushButton", {656, 280, 75, 33}, "清除", 11, true},
    {"RadioButton1", "QRadioButton", {96, 64, 105, 33}, "最佳路徑長度", 11, true},
    {"RadioButton2", "QRadioButton", {288, 64, 169, 33}, "考慮車流量之最短路徑", 11, true},
    {"RadioButton3", "QRadioButton", {504, 64, 153, 33}, "依時性虛擬最短路徑", 11, true},
    {"Button3", "QPushButton", {656, 224, 73, 33}, "顯示", 11, true},
    {"Edit4", "QLineEdit", {328, 120, 121, 21}, "", 11, true},
    {"Label1", "QLabel", {80, 120, 201, 20}, "您要搜尋的總距離為：", 16, true},
    {"Label2", "QLabel", {11, 432, 57, 20}, "道路1：", 16, false},
    {"Label3", "QLabel", {208, 432, 89, 20}, "連接道路2：", 16, false},
    {"Label4", "QLabel", {448, 432, 64, 20}, "距離為：", 16, false},
    {"Label6", "QLabel", {88, 24, 65, 16}, "起點:", 13, true},
    {"Label7", "QLabel", {304, 24, 81, 16}, "目的地:", 13, true},
};

QString ShownText(QWidget* widget) {
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
  if (auto* box = qobject_cast<QComboBox*>(widget)) return box->currentText();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  return "?";
}

QWidget* Named(TForm1& form, const char* name) {
  return form.Widget()->findChild<QWidget*>(QString::fromUtf8(name));
}

TEST_F(WindowTest, LaysOutTheControlsAsDesigned) {
  EXPECT_EQ(form->Widget()->windowTitle(), "Form1");
  EXPECT_EQ(form->Widget()->size(), QSize(808, 569));
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    QWidget* widget = Named(*form, row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_STREQ(widget->metaObject()->className(), row.qt_class);
    EXPECT_EQ(widget->pos(), row.bounds.topLeft());
    if (row.fixed_size) {
      EXPECT_EQ(widget->size(), row.bounds.size());
    } else {
      EXPECT_GE(widget->width(), row.bounds.width());
      EXPECT_GE(widget->width(), widget->sizeHint().width()) << "caption clipped";
    }
    EXPECT_EQ(FromQString(ShownText(widget)), row.text);
    EXPECT_EQ(widget->font().pixelSize(), row.font_pixels);
    EXPECT_EQ(QFontInfo(widget->font()).family(), "Noto Sans CJK TC");
    EXPECT_TRUE(widget->isEnabled());
    // The total is shown for reading: legible and reachable, but the user cannot change it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(edit->isReadOnly(), std::string(row.name) == "Edit4");
    }
  }
}

TEST_F(WindowTest, StartsWithNothingChosen) {
  EXPECT_EQ(EntriesOf(*form->ComboBox1),
            (std::vector<AnsiString>{"成功路", "自由路", "博愛路", "中正路", "仁愛路", "中山路"}));
  EXPECT_EQ(form->ComboBox1->Text(), "請選擇起始道路");
  EXPECT_TRUE(EntriesOf(*form->ComboBox2).empty());
  EXPECT_EQ(form->ComboBox2->Text(), "請選擇目的道路");
  EXPECT_EQ(form->Memo1->Text(), "");
  EXPECT_EQ(form->Edit4->Text(), "");
  for (TRadioButton* mode : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
    EXPECT_FALSE(mode->Checked());
  }
}

TEST_F(WindowTest, ModesExcludeEachOther) {
  Click(*form->RadioButton1);
  Click(*form->RadioButton3);
  EXPECT_FALSE(form->RadioButton1->Checked());
  EXPECT_FALSE(form->RadioButton2->Checked());
  EXPECT_TRUE(form->RadioButton3->Checked());
}

TEST_F(WindowTest, FollowsTheTabOrderAndLeavesTheLabelsOut) {
  const char* const order[] = {"Edit1",        "Edit2",        "Edit3",        "Button2",
                               "Memo1",        "ComboBox1",    "ComboBox2",    "Button1",
                               "RadioButton1", "RadioButton2", "RadioButton3", "Button3",
                               "Edit4"};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    QWidget* next = Named(*form, order[i])->nextInFocusChain();
    while (next->parentWidget() != form->Widget()) next = next->nextInFocusChain();
    EXPECT_EQ(next->objectName().toStdString(), order[i + 1]);
  }
  for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label6", "Label7"}) {
    EXPECT_EQ(Named(*form, label)->focusPolicy(), Qt::NoFocus) << label;
  }
}

struct InputMethodRow {
  const char* control;
  bool takes_input_method;
};

// Digits, `$`, `x` and `-` typed into the distance field with chewing or Cangjie on would become
// Zhuyin or Cangjie radicals, so it alone takes keys as they are.
const InputMethodRow kInputMethods[] = {
    {"Edit1", true}, {"Edit2", true},     {"Edit3", false},
    {"Memo1", true}, {"ComboBox1", true}, {"ComboBox2", true},
};

// Asked as Qt asks for IBus and Fcitx5 before they see a key: the focus object's Qt::ImEnabled.
bool FocusObjectTakesInputMethod() {
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
  return query.value(Qt::ImEnabled).toBool();
}

TEST_F(WindowTest, GivesTheInputMethodToTheNameFieldsAndBoxesAndNotToTheDistance) {
  for (const InputMethodRow& row : kInputMethods) {
    SCOPED_TRACE(row.control);
    QWidget* widget = Named(*form, row.control);
    widget->setFocus();
    ASSERT_EQ(QGuiApplication::focusObject(), widget);
    EXPECT_EQ(FocusObjectTakesInputMethod(), row.takes_input_method);
    EXPECT_EQ(widget->inputMethodQuery(Qt::ImEnabled).toBool(), row.takes_input_method);
    EXPECT_EQ(FromQString(widget->property("ImeName").toString()),
              row.takes_input_method ? "中文 (繁體) - 新倉頡" : "");
  }
  EXPECT_FALSE(form->Edit4->Widget()->property("ImeName").isValid());
}

TEST_F(WindowTest, TakesTextFromTheInputMethod) {
  for (TControl* control :
       std::initializer_list<TControl*>{form->Edit1, form->Edit2, form->Memo1, form->ComboBox1}) {
    SCOPED_TRACE(control->Widget()->objectName().toStdString());
    Type(*control, "忠孝東路");
    EXPECT_EQ(FromQString(ShownText(control->Widget())), "忠孝東路");
  }
}

struct AccessibleRow {
  const char* control;
  QAccessible::Role role;
  const char* name;   // none where the name is the box's text, as Qt has it on Linux
  const char* label;  // the label a screen reader announces the control by
};

const AccessibleRow kAccessible[] = {
    {"ComboBox1", QAccessible::ComboBox, nullptr, "Label6"},
    {"ComboBox2", QAccessible::ComboBox, nullptr, "Label7"},
    {"Edit4", QAccessible::EditableText, "您要搜尋的總距離為：", "Label1"},
    {"Edit1", QAccessible::EditableText, "道路1：", "Label2"},
    {"Edit2", QAccessible::EditableText, "連接道路2：", "Label3"},
    {"Edit3", QAccessible::EditableText, "距離為：", "Label4"},
    {"Memo1", QAccessible::EditableText, "路徑", nullptr},
    {"Button1", QAccessible::Button, "清除", nullptr},
    {"Button2", QAccessible::Button, "新增道路", nullptr},
    {"Button3", QAccessible::Button, "顯示", nullptr},
    {"RadioButton1", QAccessible::RadioButton, "最佳路徑長度", nullptr},
    {"RadioButton2", QAccessible::RadioButton, "考慮車流量之最短路徑", nullptr},
    {"RadioButton3", QAccessible::RadioButton, "依時性虛擬最短路徑", nullptr},
    {"Label2", QAccessible::StaticText, "道路1：", nullptr},
};

TEST_F(WindowTest, AnnouncesEachControlByItsRoleAndName) {
  for (const AccessibleRow& row : kAccessible) {
    SCOPED_TRACE(row.control);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(Named(*form, row.control));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), row.role);
    if (row.name) {
      EXPECT_EQ(FromQString(accessible->text(QAccessible::Name)), row.name);
    }
    QStringList labels;
    for (const auto& relation : accessible->relations(QAccessible::Label)) {
      labels << relation.first->object()->objectName();
    }
    EXPECT_EQ(labels, row.label ? QStringList{row.label} : QStringList{});
  }
}

}  // namespace

QList<QGlyphRun> GlyphRunsOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

// Road names hold whatever the user types: e and a combining acute are drawn as the one glyph of
// é in the memo, the fields and the boxes, as shaping with the font's rules does.
TEST_F(WindowTest, ShapesTextThatNeedsIt) {
  for (TControl* control :
       std::initializer_list<TControl*>{form->Memo1, form->Edit1, form->ComboBox1}) {
    SCOPED_TRACE(control->Widget()->objectName().toStdString());
    const QFont font = control->Widget()->font();
    const QList<QGlyphRun> decomposed = GlyphRunsOf(QStringLiteral("e\u0301"), font);
    const QList<QGlyphRun> precomposed = GlyphRunsOf(QStringLiteral("\u00e9"), font);
    ASSERT_EQ(decomposed.size(), 1);
    ASSERT_EQ(precomposed.size(), 1);
    EXPECT_EQ(decomposed[0].glyphIndexes(), precomposed[0].glyphIndexes());
  }
}
