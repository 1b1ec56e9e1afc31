// The window used with the keyboard alone: Tab walks the controls in the layout's order, Space and
// Enter press the focused button, and the arrow keys choose entries as a click in the list does.
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "window_user.h"

namespace {

// Every control but the labels, in the layout's tab order; the read-only total comes last.
const std::vector<std::string> kTabOrder = {
    "Edit1",   "Edit2",        "Edit3",        "Button2",      "Memo1",   "ComboBox1", "ComboBox2",
    "Button1", "RadioButton1", "RadioButton2", "RadioButton3", "Button3", "Edit4"};

std::string FocusedName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused == nullptr ? "(nothing)" : focused->objectName().toStdString();
}

// A key goes where the keyboard sends it: to the widget that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, key, modifiers);
}

void PressAll(const std::vector<Qt::Key>& keys) {
  for (const Qt::Key key : keys) Press(key);
}

// Moves on with Tab until the control has the focus; one round of the form at most.
void TabTo(const TControl& control) {
  for (std::size_t tabs = 0; tabs < kTabOrder.size(); ++tabs) {
    if (QApplication::focusWidget() == control.Widget()) return;
    Press(Qt::Key_Tab);
  }
  ASSERT_EQ(QApplication::focusWidget(), control.Widget())
      << "Tab never reaches " << control.Widget()->objectName().toStdString();
}

// The controls that one round of Tab, or of Shift+Tab, passes, from the focused one on.
std::vector<std::string> WalkOneRound(Qt::KeyboardModifiers modifiers) {
  std::vector<std::string> visited;
  for (std::size_t step = 0; step < kTabOrder.size(); ++step) {
    visited.push_back(FocusedName());
    Press(Qt::Key_Tab, modifiers);
  }
  return visited;
}

// Counts the choices that reach the box's handler, which still runs.
void CountChoices(TComboBox& box, int& choices) {
  box.OnClick = [&choices, handler = box.OnClick] {
    ++choices;
    handler();
  };
}

class KeyboardTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  }
};

TEST_F(KeyboardTest, OpensWithTheFocusOnTheFirstControl) { EXPECT_EQ(FocusedName(), "Edit1"); }

// Qt's radio buttons would share one tab stop that follows the focus around their group; so every
// walk goes round twice, and again with each mode checked.
TEST_F(KeyboardTest, TabAndShiftTabWalkTheControlsInTheLayoutOrder) {
  const std::vector<std::string> backward(kTabOrder.rbegin(), kTabOrder.rend());
  for (TRadioButton* checked : {static_cast<TRadioButton*>(nullptr), form->RadioButton1,
                                form->RadioButton2, form->RadioButton3}) {
    SCOPED_TRACE(checked == nullptr ? "no mode" : checked->Widget()->objectName().toStdString());
    if (checked != nullptr) checked->SetChecked(true);
    form->Edit1->Widget()->setFocus(Qt::TabFocusReason);
    for (int round = 1; round <= 2; ++round) {
      EXPECT_EQ(WalkOneRound(Qt::NoModifier), kTabOrder) << "forward, round " << round;
    }
    form->Edit4->Widget()->setFocus(Qt::BacktabFocusReason);
    for (int round = 1; round <= 2; ++round) {
      EXPECT_EQ(WalkOneRound(Qt::ShiftModifier), backward) << "backward, round " << round;
    }
  }
}

TEST_F(KeyboardTest, TabLeavesTheMemoWithoutTypingIntoIt) {
  form->Memo1->Widget()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_EQ(FocusedName(), "ComboBox1");
  EXPECT_EQ(form->Memo1->Text(), "");
}

// A button with what its command does, seen so that running it twice would show.
struct ButtonCommand {
  const char* name;
  TButton* TForm1::*button;
  void (*prepare)(TForm1& form);
  void (*expect)(TForm1& form, const std::vector<AnsiString>& shown);
};

const ButtonCommand kButtonCommands[] = {
    {"Show", &TForm1::Button3, [](TForm1& form) { form.RadioButton1->SetChecked(true); },
     [](TForm1& form, const std::vector<AnsiString>& shown) {
       EXPECT_EQ(form.Memo1->Text(), "救人ㄛ！怎麼算ㄚ！");
       EXPECT_TRUE(shown.empty());
     }},
    {"Clear", &TForm1::Button1,
     [](TForm1& form) {
       form.Memo1->SetText("從成功路－＞自由路－＞博愛路");
       form.Edit4->SetText("80");
     },
     [](TForm1& form, const std::vector<AnsiString>& shown) {
       EXPECT_EQ(form.Memo1->Text(), "");
       EXPECT_EQ(form.Edit4->Text(), "");
       EXPECT_TRUE(shown.empty());
     }},
    // The distance field still holds its initial text, which the command reports once per run.
    {"AddRoad", &TForm1::Button2, [](TForm1&) {},
     [](TForm1&, const std::vector<AnsiString>& shown) {
       EXPECT_EQ(shown, std::vector<AnsiString>{"'Edit3' is not a valid integer value"});
     }},
};

struct PressKey {
  const char* name;
  Qt::Key key;
};

const PressKey kPressKeys[] = {
    {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};

void PrintTo(const ButtonCommand& command, std::ostream* out) { *out << command.name; }
void PrintTo(const PressKey& key, std::ostream* out) { *out << key.name; }

class ButtonKeyTest : public KeyboardTest,
                      public testing::WithParamInterface<std::tuple<ButtonCommand, PressKey>> {};

TEST_P(ButtonKeyTest, RunsTheCommandOfTheFocusedButtonOnce) {
  const auto& [command, key] = GetParam();
  command.prepare(*form);
  TabTo(*(form.get()->*command.button));
  Press(key.key);
  command.expect(*form, shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         testing::Combine(testing::ValuesIn(kButtonCommands),
                                          testing::ValuesIn(kPressKeys)),
                         [](const testing::TestParamInfo<ButtonKeyTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "With" +
                                  std::get<1>(info.param).name;
                         });

// Arrow keys on the closed start box, and the entry they leave it on.
struct ArrowCase {
  const char* name;
  std::vector<Qt::Key> keys;
  const char* chosen;  // none: the box keeps its prompt
  int choices;
};

const ArrowCase kArrowCases[] = {
    {"Down", {Qt::Key_Down}, "成功路", 1},
    {"DownDown", {Qt::Key_Down, Qt::Key_Down}, "自由路", 2},
    {"DownDownUp", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, "成功路", 3},
    {"UpBeforeAnyChoice", {Qt::Key_Up}, nullptr, 0},
    {"UpAtTheFirst", {Qt::Key_Down, Qt::Key_Up}, "成功路", 1},
    {"DownToTheLast", std::vector<Qt::Key>(6, Qt::Key_Down), "中山路", 6},
    {"DownPastTheLast", std::vector<Qt::Key>(7, Qt::Key_Down), "中山路", 6},
};

void PrintTo(const ArrowCase& row, std::ostream* out) { *out << row.name; }

class ArrowKeyTest : public KeyboardTest, public testing::WithParamInterface<ArrowCase> {};

// Each entry the keys move to is a choice, with the same outcome as clicking it in the list.
TEST_P(ArrowKeyTest, ChooseStartEntriesAsAClickInTheListDoes) {
  const ArrowCase& row = GetParam();
  int choices = 0;
  CountChoices(*form->ComboBox1, choices);
  TabTo(*form->ComboBox1);
  PressAll(row.keys);
  EXPECT_EQ(choices, row.choices);
  EXPECT_EQ(form->ComboBox1->Text(), row.chosen == nullptr ? "請選擇起始道路" : row.chosen);

  auto clicked = MakeForm<TForm1>();
  clicked->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(clicked->Widget()));
  if (row.chosen != nullptr) ChooseFromList(*clicked->ComboBox1, row.chosen);
  EXPECT_EQ(form->ComboBox2->Text(), clicked->ComboBox2->Text());
  EXPECT_EQ(EntriesOf(*form->ComboBox2), EntriesOf(*clicked->ComboBox2));
}

INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeyTest, testing::ValuesIn(kArrowCases),
                         [](const testing::TestParamInfo<ArrowCase>& info) {
                           return std::string(info.param.name);
                         });

// The list opened from the keyboard: the arrows move through it and only Enter chooses.
struct ListCase {
  const char* name;
  Qt::Key open;
  Qt::KeyboardModifiers open_modifiers;
  std::vector<Qt::Key> moves;
  Qt::Key close;
  const char* chosen;  // none: the box keeps its prompt
};

const ListCase kListCases[] = {
    {"AltDownThenReturn",
     Qt::Key_Down,
     Qt::AltModifier,
     {Qt::Key_Down, Qt::Key_Down},
     Qt::Key_Return,
     "博愛路"},
    {"F4ThenEnter", Qt::Key_F4, Qt::NoModifier, {Qt::Key_Down}, Qt::Key_Enter, "自由路"},
    {"BackUpThenReturn",
     Qt::Key_Down,
     Qt::AltModifier,
     {Qt::Key_Down, Qt::Key_Up},
     Qt::Key_Return,
     "成功路"},
    {"Escape", Qt::Key_Down, Qt::AltModifier, {Qt::Key_Down}, Qt::Key_Escape, nullptr},
};

void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }

class ListKeyTest : public KeyboardTest, public testing::WithParamInterface<ListCase> {};

TEST_P(ListKeyTest, ChoosesOnlyTheEntryTakenWithEnter) {
  const ListCase& row = GetParam();
  int choices = 0;
  CountChoices(*form->ComboBox1, choices);
  TabTo(*form->ComboBox1);
  Press(row.open, row.open_modifiers);
  QWidget* list = ComboOf(*form->ComboBox1)->view()->window();
  ASSERT_TRUE(list->isVisible());
  PressAll(row.moves);
  EXPECT_EQ(choices, 0) << "moving through the list chose an entry";
  Press(row.close);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(FocusedName(), "ComboBox1");
  EXPECT_EQ(choices, row.chosen == nullptr ? 0 : 1);
  EXPECT_EQ(form->ComboBox1->Text(), row.chosen == nullptr ? "請選擇起始道路" : row.chosen);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListKeyTest, testing::ValuesIn(kListCases),
                         [](const testing::TestParamInfo<ListCase>& info) {
                           return std::string(info.param.name);
                         });

// Space on a focused mode button selects that mode alone; the show command then follows it.
TEST_F(KeyboardTest, SpaceSelectsTheFocusedModeForTheShowCommand) {
  const std::tuple<TRadioButton*, const char*> modes[] = {
      {form->RadioButton2, "請選擇起始道路"},
      {form->RadioButton1, "救人ㄛ！怎麼算ㄚ！"},
      {form->RadioButton3, "救人ㄛ！怎麼算ㄚ！"},
  };
  for (const auto& [mode, memo] : modes) {
    SCOPED_TRACE(mode->Widget()->objectName().toStdString());
    TabTo(*mode);
    Press(Qt::Key_Space);
    for (TRadioButton* other : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
      EXPECT_EQ(other->Checked(), other == mode) << other->Widget()->objectName().toStdString();
    }
    TabTo(*form->Button3);
    Press(Qt::Key_Space);
    EXPECT_EQ(form->Memo1->Text(), memo);
  }
}

TEST_F(KeyboardTest, FindsARouteWithTheKeyboardAlone) {
  TabTo(*form->ComboBox1);
  Press(Qt::Key_Down);  // 成功路
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "ComboBox2");
  const int row = ComboOf(*form->ComboBox2)->findText(QStringLiteral("博愛路"));
  ASSERT_GE(row, 0);
  for (int step = 0; step <= row; ++step) Press(Qt::Key_Down);
  TabTo(*form->RadioButton2);
  Press(Qt::Key_Space);
  TabTo(*form->Button3);
  Press(Qt::Key_Return);
  EXPECT_EQ(form->Memo1->Text(), "從成功路－＞自由路－＞博愛路");
  EXPECT_EQ(form->Edit4->Text(), "80");

  TabTo(*form->Button1);
  Press(Qt::Key_Return);
  EXPECT_EQ(form->Memo1->Text(), "");
  EXPECT_EQ(form->Edit4->Text(), "");
  EXPECT_TRUE(shown.empty());
}

TEST_F(KeyboardTest, AddsARoadWithTheKeyboardAlone) {
  Type(*form->Edit2, "新生路");  // Edit1 keeps 中山路
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "Edit3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "5");
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "Button2");
  Press(Qt::Key_Space);
  EXPECT_TRUE(shown.empty());

  TabTo(*form->ComboBox1);
  PressAll(std::vector<Qt::Key>(6, Qt::Key_Down));  // 中山路, the last entry
  Press(Qt::Key_Tab);
  Press(Qt::Key_Down);
  EXPECT_EQ(form->ComboBox2->Text(), "新生路");
  TabTo(*form->RadioButton2);
  Press(Qt::Key_Space);
  TabTo(*form->Button3);
  Press(Qt::Key_Space);
  EXPECT_EQ(form->Memo1->Text(), "從中山路－＞新生路");
  EXPECT_EQ(form->Edit4->Text(), "5");
}

}  // namespace
