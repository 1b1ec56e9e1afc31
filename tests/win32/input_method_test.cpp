// The input method each field takes: the distance field none at all, the name fields the one the
// user has on, or the named one where Windows has it, asked for by name as they get the focus.
#include <windows.h>

#include <imm.h>

#include <string>
#include <utility>
#include <vector>

#include "win32/input_method.h"
#include "win32/native.h"
#include "window_user.h"

namespace {

const AnsiString kCangjie = "中文 (繁體) - 新倉頡";

// The focus is on the field itself, or on a box's own edit field.
bool FocusHasInputContext() {
  HIMC context = ImmGetContext(GetFocus());
  if (context == nullptr) return false;
  ImmReleaseContext(GetFocus(), context);
  return true;
}

TEST_F(WindowTest, TheDistanceFieldHasNoInputContextAndTheNameFieldsHaveOne) {
  const struct {
    const char* control;
    bool context;
  } rows[] = {{"Edit1", true}, {"Edit2", true},     {"Edit3", false},
              {"Memo1", true}, {"ComboBox1", true}, {"ComboBox2", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.control);
    FocusByTab(*form->FindComponent(row.control));
    EXPECT_EQ(FocusHasInputContext(), row.context);
  }
}

// What the form asks the input method switch for, recorded in the system's place: no Wine has the
// named input method, so the switch itself changes nothing there to be seen.
std::vector<AnsiString>& Asked() {
  static std::vector<AnsiString> asked;
  return asked;
}

void RecordSwitch(const AnsiString& name) { Asked().push_back(name); }

class InputMethodSwitchTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (HasFatalFailure()) return;
    Activate(*form);
    SwitchInputMethodsWith(RecordSwitch);
    Asked().clear();
  }
  void TearDown() override {
    SwitchInputMethodsWith(SwitchInputMethod);
    WindowTest::TearDown();
  }

  // Once the focus has moved there, what the switch was asked for since the last look.
  static std::vector<AnsiString> AskedSinceLastLook() {
    ProcessEvents();
    std::vector<AnsiString> asked = std::move(Asked());
    Asked().clear();
    return asked;
  }
};

// The controls that name New ChangJie, and those that name none: a user's own input method stays
// on for them.
bool NamesCangjie(const std::string& control) {
  for (const char* named : {"Edit1", "Edit2", "Memo1", "ComboBox1", "ComboBox2"}) {
    if (control == named) return true;
  }
  return false;
}

std::vector<AnsiString> ExpectedFor(const std::string& control) {
  return NamesCangjie(control) ? std::vector<AnsiString>{kCangjie} : std::vector<AnsiString>{};
}

TEST_F(InputMethodSwitchTest, TabOntoAControlAsksForTheInputMethodItNamesByName) {
  const char* const order[] = {"Edit1",        "Edit2",        "Edit3",        "Button2",
                               "Memo1",        "ComboBox1",    "ComboBox2",    "Button1",
                               "RadioButton1", "RadioButton2", "RadioButton3", "Button3",
                               "Edit4",        "Button4"};
  FocusByTab(*form->Button4);
  AskedSinceLastLook();
  for (const char* control : order) {
    SCOPED_TRACE(control);
    PressKey(Key::kTab);
    ASSERT_EQ(FocusedName(*form), control);
    EXPECT_EQ(AskedSinceLastLook(), ExpectedFor(control));
  }
}

TEST_F(InputMethodSwitchTest, AClickOnAControlAsksForTheInputMethodItNamesByName) {
  for (const char* control : {"Edit3", "Edit1", "Edit4", "ComboBox1", "RadioButton2", "ComboBox2",
                              "Button1", "Memo1", "Edit2"}) {
    SCOPED_TRACE(control);
    Click(*form->FindComponent(control));
    ASSERT_EQ(FocusedName(*form), control);
    EXPECT_EQ(AskedSinceLastLook(), ExpectedFor(control));
  }
}

// Every keyboard layout Windows has is found by the name it shows, where it shows one (under Wine 8
// the one layout's input method, "Wine XIM").
TEST(InputMethodLookup, FindsEachInstalledLayoutByItsName) {
  std::vector<HKL> layouts(GetKeyboardLayoutList(0, nullptr));
  layouts.resize(GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data()));
  ASSERT_FALSE(layouts.empty());
  for (HKL layout : layouts) {
    const AnsiString name = LayoutName(layout);
    SCOPED_TRACE(name);
    if (name.empty()) continue;
    const std::optional<InputMethod> found = FindInputMethod(name);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->layout, layout);
  }
}

// Wine 8 has no New ChangJie (its LoadKeyboardLayout("E0080404") quietly gives the US layout): the
// lookup finds none, and the field leaves the user's layout on.
TEST_F(WindowTest, LeavesTheUsersInputMethodWhereTheNamedOneIsMissing) {
  if (FindInputMethod(kCangjie)) GTEST_SKIP() << "this Windows has " << kCangjie;
  const HKL before = GetKeyboardLayout(0);
  FocusByTab(*form->Edit1);
  FocusByTab(*form->ComboBox1);
  EXPECT_EQ(GetKeyboardLayout(0), before);
}

}  // namespace
