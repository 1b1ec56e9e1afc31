// What the Qt side alone does: the faces Qt resolves, Qt's focus chain, the input-method queries
// IBus and Fcitx5 make, and text shaping.
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QTextLayout>
#include <initializer_list>
#include <string>

#include "qt/keys.h"
#include "qt/native.h"
#include "qt/text.h"
#include "window_user.h"

namespace {

QWidget* Named(TForm1& form, const char* name) { return WidgetOf(*form.FindComponent(name)); }

TEST_F(WindowTest, DrawsEveryControlWithTheChineseFace) {
  for (const char* name :
       {"Edit1", "Button2", "Memo1", "ComboBox1", "RadioButton2", "Edit4", "Label1", "Label6"}) {
    EXPECT_EQ(QFontInfo(Named(*form, name)->font()).family(), "Noto Sans CJK TC") << name;
  }
}

// On Wayland the window's app id is what ties it to its menu entry and icon.
TEST(Application, IsKnownByItsMenuEntrysId) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.roadroute");
}

TEST_F(WindowTest, FollowsTheTabOrderAndLeavesTheLabelsOut) {
  const char* const order[] = {"Edit1",        "Edit2",        "Edit3",        "Button2",
                               "Memo1",        "ComboBox1",    "ComboBox2",    "Button1",
                               "RadioButton1", "RadioButton2", "RadioButton3", "Button3",
                               "Edit4",        "Button4"};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
    SCOPED_TRACE(order[i]);
    QWidget* next = Named(*form, order[i])->nextInFocusChain();
    while (next->parentWidget() != WidgetOf(*form)) next = next->nextInFocusChain();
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
  EXPECT_FALSE(WidgetOf(*form->Edit4)->property("ImeName").isValid());
}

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
    SCOPED_TRACE(control->Name());
    const QFont font = WidgetOf(*control)->font();
    const QList<QGlyphRun> decomposed = GlyphRunsOf(QStringLiteral("e\u0301"), font);
    const QList<QGlyphRun> precomposed = GlyphRunsOf(QStringLiteral("\u00e9"), font);
    ASSERT_EQ(decomposed.size(), 1);
    ASSERT_EQ(precomposed.size(), 1);
    EXPECT_EQ(decomposed[0].glyphIndexes(), precomposed[0].glyphIndexes());
  }
}

struct KeyRow {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  TKey virtual_key;
};

// Qt names the character typed, Windows the key pressed; OnKeyDown gets the key's.
const KeyRow kKeys[] = {
    {"F2", Qt::Key_F2, Qt::NoModifier, 0x71},
    {"Return", Qt::Key_Return, Qt::NoModifier, 0x0D},
    {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
    {"Left", Qt::Key_Left, Qt::NoModifier, 0x25},
    {"Down", Qt::Key_Down, Qt::NoModifier, 0x28},
    {"Page Down", Qt::Key_PageDown, Qt::NoModifier, 0x22},
    {"Home", Qt::Key_Home, Qt::NoModifier, 0x24},
    {"+, Shift and =", Qt::Key_Plus, Qt::ShiftModifier, 0xBB},
    {"=", Qt::Key_Equal, Qt::NoModifier, 0xBB},
    {"the keypad's +", Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
    {"-", Qt::Key_Minus, Qt::NoModifier, 0xBD},
    {"the keypad's -", Qt::Key_Minus, Qt::KeypadModifier, 0x6D},
    {"0", Qt::Key_0, Qt::NoModifier, 0x30},
    {"the keypad's 0", Qt::Key_0, Qt::KeypadModifier, 0x60},
    {"7", Qt::Key_7, Qt::NoModifier, 0x37},
    {"A", Qt::Key_A, Qt::NoModifier, 0x41},
    {"Z", Qt::Key_Z, Qt::NoModifier, 0x5A},
    {"a key with no code here", Qt::Key_Launch0, Qt::NoModifier, 0},
};

TEST(QtKeys, GiveTheWindowsVirtualKeyOfTheKeyPressed) {
  for (const KeyRow& row : kKeys) {
    SCOPED_TRACE(row.name);
    const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers);
    EXPECT_EQ(VirtualKeyOf(event), row.virtual_key);
  }
  const TShiftState shift = ShiftStateOf(Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(shift.Contains(ssCtrl));
  EXPECT_TRUE(shift.Contains(ssShift));
  EXPECT_FALSE(shift.Contains(ssAlt));
  EXPECT_EQ(ShiftStateOf(Qt::KeypadModifier), TShiftState());
}

}  // namespace
