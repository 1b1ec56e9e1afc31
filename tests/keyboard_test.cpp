// The window used with the keyboard alone: Tab walks the controls in the layout's order, Space and
// Enter press the focused button, and the arrow keys choose entries as a click in the list does.
#include <initializer_list>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "window_user.h"

namespace {

// Every control but the labels: the layout's tab order, which ends with the read-only total, and
// after it the button that opens the road network's window.
const std::vector<std::string> kTabOrder = {
    "Edit1",   "Edit2",        "Edit3",        "Button2",      "Memo1",   "ComboBox1", "ComboBox2",
    "Button1", "RadioButton1", "RadioButton2", "RadioButton3", "Button3", "Edit4",     "Button4"};

void PressAll(const std::vector<Key>& keys) {
  for (const Key key : keys) PressKey(key);
}

// Moves on with Tab until the control has the focus; one round of the form at most.
void TabTo(const TControl& control) {
  for (std::size_t tabs = 0; tabs < kTabOrder.size(); ++tabs) {
    if (FocusedName(control.Owner()) == control.Name()) return;
    PressKey(Key::kTab);
  }
  ASSERT_EQ(FocusedName(control.Owner()), control.Name()) << "Tab never reaches it";
}

// The controls that one round of Tab, or of Shift+Tab, passes, from the focused one on.
std::vector<std::string> WalkOneRound(const TForm& form, unsigned modifiers) {
  std::vector<std::string> visited;
  for (std::size_t step = 0; step < kTabOrder.size(); ++step) {
    visited.push_back(FocusedName(form));
    PressKey(Key::kTab, modifiers);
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
    Activate(*form);
  }
};

TEST_F(KeyboardTest, OpensWithTheFocusOnTheFirstControl) { EXPECT_EQ(FocusedName(*form), "Edit1"); }

// Qt's radio buttons would share one tab stop that follows the focus around their group; so every
// walk goes round twice, and again with each mode checked.
TEST_F(KeyboardTest, TabAndShiftTabWalkTheControlsInTheLayoutOrder) {
  const std::vector<std::string> backward(kTabOrder.rbegin(), kTabOrder.rend());
  for (TRadioButton* checked : {static_cast<TRadioButton*>(nullptr), form->RadioButton1,
                                form->RadioButton2, form->RadioButton3}) {
    SCOPED_TRACE(checked == nullptr ? "no mode" : checked->Name());
    if (checked != nullptr) checked->SetChecked(true);
    FocusByTab(*form->Edit1);
    for (int round = 1; round <= 2; ++round) {
      EXPECT_EQ(WalkOneRound(*form, kNoModifier), kTabOrder) << "forward, round " << round;
    }
    FocusByTab(*form->Button4, true);
    for (int round = 1; round <= 2; ++round) {
      EXPECT_EQ(WalkOneRound(*form, kShift), backward) << "backward, round " << round;
    }
  }
}

TEST_F(KeyboardTest, TabLeavesTheMemoWithoutTypingIntoIt) {
  FocusByTab(*form->Memo1);
  PressKey(Key::kTab);
  EXPECT_EQ(FocusedName(*form), "ComboBox1");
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

struct ButtonKey {
  const char* name;
  Key key;
};

const ButtonKey kButtonKeys[] = {
    {"Space", Key::kSpace}, {"Return", Key::kReturn}, {"Enter", Key::kEnter}};

void PrintTo(const ButtonCommand& command, std::ostream* out) { *out << command.name; }
void PrintTo(const ButtonKey& key, std::ostream* out) { *out << key.name; }

class ButtonKeyTest : public KeyboardTest,
                      public testing::WithParamInterface<std::tuple<ButtonCommand, ButtonKey>> {};

TEST_P(ButtonKeyTest, RunsTheCommandOfTheFocusedButtonOnce) {
  const auto& [command, key] = GetParam();
  command.prepare(*form);
  TabTo(*(form.get()->*command.button));
  PressKey(key.key);
  command.expect(*form, shown);
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         testing::Combine(testing::ValuesIn(kButtonCommands),
                                          testing::ValuesIn(kButtonKeys)),
                         [](const testing::TestParamInfo<ButtonKeyTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) + "With" +
                                  std::get<1>(info.param).name;
                         });

// Arrow keys on the closed start box, and the entry they leave it on.
struct ArrowCase {
  const char* name;
  std::vector<Key> keys;
  const char* chosen;  // none: the box keeps its prompt
  int choices;
};

const ArrowCase kArrowCases[] = {
    {"Down", {Key::kDown}, "成功路", 1},
    {"DownDown", {Key::kDown, Key::kDown}, "自由路", 2},
    {"DownDownUp", {Key::kDown, Key::kDown, Key::kUp}, "成功路", 3},
    {"UpBeforeAnyChoice", {Key::kUp}, nullptr, 0},
    {"UpAtTheFirst", {Key::kDown, Key::kUp}, "成功路", 1},
    {"DownToTheLast", std::vector<Key>(6, Key::kDown), "中山路", 6},
    {"DownPastTheLast", std::vector<Key>(7, Key::kDown), "中山路", 6},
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
  ShowOnScreen(*clicked);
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
  Key open;
  unsigned open_modifiers;
  std::vector<Key> moves;
  Key close;
  const char* chosen;  // none: the box keeps its prompt
};

const ListCase kListCases[] = {
    {"AltDownThenReturn", Key::kDown, kAlt, {Key::kDown, Key::kDown}, Key::kReturn, "博愛路"},
    {"F4ThenEnter", Key::kF4, kNoModifier, {Key::kDown}, Key::kEnter, "自由路"},
    {"BackUpThenReturn", Key::kDown, kAlt, {Key::kDown, Key::kUp}, Key::kReturn, "成功路"},
    {"Escape", Key::kDown, kAlt, {Key::kDown}, Key::kEscape, nullptr},
};

void PrintTo(const ListCase& row, std::ostream* out) { *out << row.name; }

class ListKeyTest : public KeyboardTest, public testing::WithParamInterface<ListCase> {};

TEST_P(ListKeyTest, ChoosesOnlyTheEntryTakenWithEnter) {
  const ListCase& row = GetParam();
  int choices = 0;
  CountChoices(*form->ComboBox1, choices);
  TabTo(*form->ComboBox1);
  PressKey(row.open, row.open_modifiers);
  ASSERT_TRUE(ListIsOpen(*form->ComboBox1));
  PressAll(row.moves);
  EXPECT_EQ(choices, 0) << "moving through the list chose an entry";
  PressKey(row.close);
  EXPECT_FALSE(ListIsOpen(*form->ComboBox1));
  EXPECT_EQ(FocusedName(*form), "ComboBox1");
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
    SCOPED_TRACE(mode->Name());
    TabTo(*mode);
    PressKey(Key::kSpace);
    for (TRadioButton* other : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
      EXPECT_EQ(other->Checked(), other == mode) << other->Name();
    }
    TabTo(*form->Button3);
    PressKey(Key::kSpace);
    EXPECT_EQ(form->Memo1->Text(), memo);
  }
}

TEST_F(KeyboardTest, FindsARouteWithTheKeyboardAlone) {
  TabTo(*form->ComboBox1);
  PressKey(Key::kDown);  // 成功路
  PressKey(Key::kTab);
  ASSERT_EQ(FocusedName(*form), "ComboBox2");
  const int row = FindEntry(*form->ComboBox2, "博愛路");
  ASSERT_GE(row, 0);
  for (int step = 0; step <= row; ++step) PressKey(Key::kDown);
  TabTo(*form->RadioButton2);
  PressKey(Key::kSpace);
  TabTo(*form->Button3);
  PressKey(Key::kReturn);
  EXPECT_EQ(form->Memo1->Text(), "從成功路－＞自由路－＞博愛路");
  EXPECT_EQ(form->Edit4->Text(), "80");

  TabTo(*form->Button1);
  PressKey(Key::kReturn);
  EXPECT_EQ(form->Memo1->Text(), "");
  EXPECT_EQ(form->Edit4->Text(), "");
  EXPECT_TRUE(shown.empty());
}

TEST_F(KeyboardTest, AddsARoadWithTheKeyboardAlone) {
  Type(*form->Edit2, "新生路");  // Edit1 keeps 中山路
  PressKey(Key::kTab);
  ASSERT_EQ(FocusedName(*form), "Edit3");
  PressKey(Key::kA, kControl);
  TypeKeys("5");
  PressKey(Key::kTab);
  ASSERT_EQ(FocusedName(*form), "Button2");
  PressKey(Key::kSpace);
  EXPECT_TRUE(shown.empty());

  TabTo(*form->ComboBox1);
  PressAll(std::vector<Key>(6, Key::kDown));  // 中山路, the last entry
  PressKey(Key::kTab);
  PressKey(Key::kDown);
  EXPECT_EQ(form->ComboBox2->Text(), "新生路");
  TabTo(*form->RadioButton2);
  PressKey(Key::kSpace);
  TabTo(*form->Button3);
  PressKey(Key::kSpace);
  EXPECT_EQ(form->Memo1->Text(), "從中山路－＞新生路");
  EXPECT_EQ(form->Edit4->Text(), "5");
}

}  // namespace
