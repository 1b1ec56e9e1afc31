// What a screen reader is told of each command's result away from the focus, in one notice when the
// command is done: the shown texts named by their labels, the cleared notice, an accepted road.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "window_user.h"

namespace {

class NoticeTest : public WindowTest {
 protected:
  // The window afresh, for the next case.
  void Reopen() {
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    shown.clear();
  }
};

struct Step {
  std::function<void()> commands;
  std::string notice;  // what the notice says after them
};

struct NoticeRow {
  const char* name;
  std::vector<Step> steps;
  std::vector<AnsiString> refusals;  // shown by the exception display, which is spoken itself
};

TEST_F(NoticeTest, TellsWhatEachCommandDidWhereverTheFocusIs) {
  const auto route = [this] { ChooseRoute("成功路", "博愛路"); };
  const auto show_route = [this] {
    ChooseRoute("成功路", "博愛路");
    ShowInMode(*form->RadioButton2);
  };
  const std::string route_and_total = "從成功路－＞自由路－＞博愛路。您要搜尋的總距離為：80";
  const NoticeRow rows[] = {
      {"show before a start",
       {{[this] { ShowInMode(*form->RadioButton2); }, "請選擇起始道路"}},
       {}},
      {"show before a destination",
       {{[this] {
           ChooseFromList(*form->ComboBox1, "成功路");
           ShowInMode(*form->RadioButton2);
         },
         "請選擇目的道路"}},
       {}},
      {"choosing a start and a destination", {{route, ""}}, {}},
      {"the route and its total, named by its label", {{show_route, route_and_total}}, {}},
      {"the first mode", {{[this] { ShowInMode(*form->RadioButton1); }, "救人ㄛ！怎麼算ㄚ！"}}, {}},
      {"the third mode, twice",
       {{[this] { ShowInMode(*form->RadioButton3); }, "救人ㄛ！怎麼算ㄚ！"},
        {[this] { Click(*form->Button3); }, "救人ㄛ！怎麼算ㄚ！"}},
       {}},
      {"clearing a route, and clearing again",
       {{show_route, route_and_total},
        {[this] { Click(*form->Button1); }, "已清除"},
        {[this] { Click(*form->Button1); }, "已清除"},
        {route, ""}},
       {}},
      {"an accepted road",
       {{[this] { AddRoad("中山路", "民生路", "15"); }, "「中山路」已連到「民生路」，距離 15"}},
       {}},
      {"an accepted road, its distance in hexadecimal",
       {{[this] { AddRoad("中山路", "民生路", "$1F"); }, "「中山路」已連到「民生路」，距離 31"}},
       {}},
      {"an accepted road, its distance after a blank",
       {{[this] { AddRoad("中山路", "民生路", " 42"); }, "「中山路」已連到「民生路」，距離 42"}},
       {}},
      {"a refused road", {{[this] { AddRoad("", "民生路", "15"); }, ""}}, {"道路名稱不可空白"}},
  };
  for (const NoticeRow& row : rows) {
    SCOPED_TRACE(row.name);
    Reopen();
    for (std::size_t i = 0; i < row.steps.size(); ++i) {
      ForgetNotices(*form);
      row.steps[i].commands();
      EXPECT_EQ(LastNotice(*form), row.steps[i].notice) << "step " << i + 1;
    }
    EXPECT_EQ(shown, row.refusals);
  }
}

}  // namespace
