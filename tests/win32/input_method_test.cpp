// The input method each field takes: the distance field none at all, the name fields the one the
// user has on, or the named one where Windows has it.
#include <windows.h>

#include <imm.h>

#include "input_method.h"
#include "native.h"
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
