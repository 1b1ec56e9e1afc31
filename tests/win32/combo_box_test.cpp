// The start box's notifications and the choices they make, whatever order Windows sends them in:
// Windows and Wine differ, and Wine's box does not hold the entry's text yet during CBN_SELCHANGE.
#include <string>
#include <vector>

#include "win32/native.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

// A notification of the box, or the list's mark moving to an entry without one.
struct Step {
  enum Kind { kNotify, kMark } kind;
  WORD code;  // kNotify
  int index;  // kMark: the entry the box's list and text move to (CB_SETCURSEL)
};

constexpr Step Notify(WORD code) { return {Step::kNotify, code, 0}; }
constexpr Step Mark(int index) { return {Step::kMark, 0, index}; }

struct NotificationRow {
  const char* name;
  std::vector<Step> steps;
  std::vector<std::string> choices;  // the box's text as each choice's handler saw it
  const char* shown;                 // the box's text after them
};

const NotificationRow kNotifications[] = {
    {"a click in the list, Windows' order",
     {Notify(CBN_DROPDOWN), Mark(1), Notify(CBN_SELCHANGE), Notify(CBN_SELENDOK),
      Notify(CBN_CLOSEUP)},
     {"自由路"},
     "自由路"},
    // The entry becomes the text only after the notifications (Wine 8).
    {"a click in the list, Wine's order",
     {Notify(CBN_DROPDOWN), Notify(CBN_SELENDOK), Notify(CBN_SELCHANGE), Mark(1),
      Notify(CBN_CLOSEUP)},
     {"自由路"},
     "自由路"},
    {"arrows through the open list, then Enter",
     {Notify(CBN_DROPDOWN), Mark(0), Notify(CBN_SELCHANGE), Mark(1), Notify(CBN_SELCHANGE), Mark(2),
      Notify(CBN_SELCHANGE), Notify(CBN_SELENDOK), Notify(CBN_CLOSEUP)},
     {"博愛路"},
     "博愛路"},
    {"arrows through the open list, then Escape",
     {Notify(CBN_DROPDOWN), Mark(0), Notify(CBN_SELCHANGE), Mark(1), Notify(CBN_SELCHANGE),
      Notify(CBN_SELENDCANCEL), Notify(CBN_CLOSEUP)},
     {},
     "請選擇起始道路"},
    {"a Down in the closed box", {Mark(0), Notify(CBN_SELCHANGE)}, {"成功路"}, "成功路"},
    {"a Down in the closed box, with CBN_SELENDOK too",
     {Mark(0), Notify(CBN_SELENDOK), Notify(CBN_SELCHANGE)},
     {"成功路"},
     "成功路"},
    {"a change the program makes", {Mark(3)}, {}, "中正路"},
    {"the focus leaving the closed box",
     {Notify(CBN_SELENDCANCEL), Notify(CBN_KILLFOCUS)},
     {},
     "請選擇起始道路"},
};

void Take(TComboBox& box, const Step& step) {
  HWND window = WindowOf(box);
  if (step.kind == Step::kMark) {
    SendMessageW(window, CB_SETCURSEL, step.index, 0);
    return;
  }
  SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), step.code),
               reinterpret_cast<LPARAM>(window));
}

TEST_F(WindowTest, MakesOneChoiceOfEachUserActionWhateverOrderItsNotificationsCome) {
  for (const NotificationRow& row : kNotifications) {
    SCOPED_TRACE(row.name);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    std::vector<std::string> choices;
    form->ComboBox1->OnClick = [&] { choices.push_back(form->ComboBox1->Text()); };
    for (const Step& step : row.steps) Take(*form->ComboBox1, step);
    ProcessEvents();
    EXPECT_EQ(choices, row.choices);
    EXPECT_EQ(form->ComboBox1->Text(), row.shown);
  }
}

// Choosing the entry the box shows already is a choice again, as on every side: the start is then
// copied anew.
TEST_F(WindowTest, ThePickOfTheShownEntryIsAChoiceAgain) {
  int choices = 0;
  form->ComboBox1->OnClick = [&] { ++choices; };
  ChooseFromList(*form->ComboBox1, "博愛路");
  ChooseFromList(*form->ComboBox1, "博愛路");
  EXPECT_EQ(choices, 2);
}

// The user leaves the open list by Tab after moving through it: nothing chosen, the text back.
TEST_F(WindowTest, LeavingTheOpenListChoosesNothing) {
  int choices = 0;
  form->ComboBox1->OnClick = [&] { ++choices; };
  FocusByTab(*form->ComboBox1);
  PressKey(Key::kF4);
  ASSERT_TRUE(ListIsOpen(*form->ComboBox1));
  PressKey(Key::kDown);
  PressKey(Key::kDown);
  PressKey(Key::kTab);
  EXPECT_FALSE(ListIsOpen(*form->ComboBox1));
  EXPECT_EQ(FocusedName(*form), "ComboBox2");
  EXPECT_EQ(choices, 0);
  EXPECT_EQ(form->ComboBox1->Text(), "請選擇起始道路");
}

}  // namespace
