// What the form does for the dialog manager, which answers only dialogs by itself: WM_NEXTDLGCTL,
// the arrows among the modes, and the focus kept while the window is inactive.
#include <memory>
#include <string>
#include <type_traits>

#include "Unit2.h"
#include "win32/native.h"
#include "win32_user.h"
#include "window_user.h"

namespace {

class DialogKeysTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    Activate(*form);
  }

  void NextControl(WPARAM which, LPARAM by_window) {
    SendMessageW(WindowOf(*form), WM_NEXTDLGCTL, which, by_window);
  }
};

struct NextControlRow {
  const char* name;
  const char* from;
  WPARAM backward;
  const char* to;
};

const NextControlRow kNextControls[] = {
    {"forward", "Edit3", FALSE, "Button2"},
    {"backward", "Edit3", TRUE, "Edit2"},
    {"forward past the last", "Button4", FALSE, "Edit1"},
    {"backward past the first", "Edit1", TRUE, "Button4"},
    {"into a mode that is not checked", "Button1", FALSE, "RadioButton1"},
};

TEST_F(DialogKeysTest, AnswersWmNextDlgCtlInTheTabOrder) {
  for (const NextControlRow& row : kNextControls) {
    SCOPED_TRACE(row.name);
    SetFocus(WindowOf(*form->FindComponent(row.from)));
    NextControl(row.backward, FALSE);
    EXPECT_EQ(FocusedName(*form), row.to);
  }
  NextControl(reinterpret_cast<WPARAM>(WindowOf(*form->Memo1)), TRUE);
  EXPECT_EQ(FocusedName(*form), "Memo1");
}

// The memo takes Tab for the dialog manager's and sends WM_NEXTDLGCTL itself, in both directions.
TEST_F(DialogKeysTest, TabAndShiftTabLeaveTheMemo) {
  const struct {
    unsigned modifiers;
    const char* to;
  } rows[] = {{kNoModifier, "ComboBox1"}, {kShift, "Button2"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.to);
    Type(*form->Memo1, "第一行");
    PressKey(Key::kTab, row.modifiers);
    EXPECT_EQ(FocusedName(*form), row.to);
    EXPECT_EQ(form->Memo1->Text(), "第一行");
  }
}

// The arrows move to the next mode and check it, round the group.
TEST_F(DialogKeysTest, TheArrowsMoveAmongTheModesAndCheckThem) {
  const struct {
    Key key;
    const char* to;
  } rows[] = {{Key::kDown, "RadioButton2"},
              {Key::kDown, "RadioButton3"},
              {Key::kDown, "RadioButton1"},
              {Key::kUp, "RadioButton3"}};
  FocusByTab(*form->RadioButton1);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.to);
    PressKey(row.key);
    EXPECT_EQ(FocusedName(*form), row.to);
    const auto* checked = static_cast<const TRadioButton*>(form->FindComponent(row.to));
    EXPECT_TRUE(checked->Checked());
    int checked_count = 0;
    for (TRadioButton* mode : {form->RadioButton1, form->RadioButton2, form->RadioButton3}) {
      checked_count += mode->Checked();
    }
    EXPECT_EQ(checked_count, 1);
  }
}

// Another window of the program takes the focus and gives it back: the control that had it has it
// again, instead of the form itself.
TEST_F(DialogKeysTest, TheFocusComesBackWithTheWindow) {
  FocusByTab(*form->Button2);
  auto other = MakeForm<TForm1>();
  ShowOnScreen(*other);
  EXPECT_EQ(FocusedName(*form), "(nothing)");
  Activate(*form);
  EXPECT_EQ(FocusedName(*form), "Button2");
}

// Left for the road network's window and for another program's window, and come back to, round
// after round: each return gives the focus to the control that had it as the window was left that
// time. The focus is moved in the active window, as a user moves it.
TEST_F(DialogKeysTest, TheFocusComesBackToWhereItWasEachTimeTheWindowIsLeft) {
  Click(*form->Button4);
  TForm2& map = *form->Form2;
  ShowOnScreen(map);
  Activate(*form);
  const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> other(
      CreateWindowExW(0, L"Static", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300,
                      200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr),
      &DestroyWindow);
  ASSERT_NE(other, nullptr);
  const auto to_front = [](HWND window) {
    SetForegroundWindow(window);
    return HandleUntil([window] { return GetForegroundWindow() == window; });
  };
  const struct {
    const char* focus;
    bool to_map;
  } rounds[] = {{"Edit1", true},     {"ComboBox2", true},    {"Memo1", false},
                {"Button3", false},  {"RadioButton2", true}, {"Edit3", false},
                {"ComboBox1", true}, {"Edit1", false}};
  for (const auto& round : rounds) {
    SCOPED_TRACE(std::string(round.focus) + (round.to_map ? " and 路網圖" : " and another window"));
    FocusByTab(*form->FindComponent(round.focus));
    if (round.to_map) {
      Activate(map);
    } else {
      ASSERT_TRUE(to_front(other.get())) << "the other window never came to the front";
    }
    // The focus moves as the window's activation is handled, which may come after the window
    // is in the foreground.
    EXPECT_TRUE(HandleUntil([this] { return FocusedName(*form) == "(nothing)"; }))
        << FocusedName(*form);
    Activate(*form);
    // Under Wine 8 on a busy machine the main window has been seen without the focus 10 s after it
    // came to the foreground, in the first round alone, right after the road network's window was
    // shown: it is asked for again each second it is not in front, as a user clicks on it again.
    ULONGLONG asked = GetTickCount64();
    EXPECT_TRUE(HandleUntil([this, &round, &asked] {
      if (GetForegroundWindow() != WindowOf(*form) && GetTickCount64() - asked >= 1000) {
        SetForegroundWindow(WindowOf(*form));
        asked = GetTickCount64();
      }
      return FocusedName(*form) == round.focus;
    })) << FocusedName(*form);
  }
}

}  // namespace
