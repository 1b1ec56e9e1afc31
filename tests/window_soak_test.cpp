// A hundred thousand commands on one window: memory in use must stay flat after warm-up, since
// every selection replaces the road-name list.
#include <cstddef>
#include <random>
#include <string>

#include "window_user.h"

namespace {

TEST_F(WindowTest, MemoryStaysFlatOverAHundredThousandCommands) {
  constexpr int kWarmUp = 10000;
  constexpr int kCommands = 100000;
  constexpr std::size_t kMargin = 256 * 1024;

  // A larger network than the built-in one, so each selection lists more names.
  for (int i = 0; i < 20; ++i) {
    AnsiString from = i == 0 ? "中山路" : "支路" + std::to_string(i - 1);
    Fill(*form->Edit1, from);
    Fill(*form->Edit2, "支路" + std::to_string(i));
    Fill(*form->Edit3, std::to_string(i + 1));
    Press(*form->Button2);
  }
  ASSERT_TRUE(shown.empty());
  std::size_t refusals = 0;  // counted, not kept: keeping them would grow memory itself
  Application->OnException = [&](const Exception&) { ++refusals; };

  std::mt19937 random(7);
  const auto uniform = [&](int high) {
    return std::uniform_int_distribution<int>(0, high)(random);
  };
  TRadioButton* modes[] = {form->RadioButton1, form->RadioButton2, form->RadioButton3};
  std::size_t after_warm_up = 0;
  for (int command = 0; command < kCommands; ++command) {
    if (command == kWarmUp) after_warm_up = BytesInUse();
    switch (command % 6) {
      case 0:
        Pick(*form->ComboBox1, uniform(5));
        break;
      case 1:
        Pick(*form->ComboBox2, uniform(EntryCount(*form->ComboBox2) - 1));
        break;
      case 2:
        Press(*modes[uniform(2)]);
        break;
      case 3:
        Press(*form->Button3);
        break;
      case 4:
        Press(*form->Button1);
        break;
      default:
        Fill(*form->Edit3, uniform(1) ? "abc" : "0");  // refused: nothing may be kept
        Press(*form->Button2);
        break;
    }
  }
  const std::size_t at_end = BytesInUse();
  EXPECT_LE(at_end, after_warm_up + kMargin)
      << "grew from " << after_warm_up << " to " << at_end << " bytes";
  EXPECT_EQ(refusals, static_cast<std::size_t>(kCommands / 6));
}

}  // namespace
