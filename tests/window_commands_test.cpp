#include <string>
#include <vector>

#include "built_in_destinations.h"
#include "network_snapshot.h"
#include "window_user.h"

namespace {

using Entries = std::vector<AnsiString>;

TEST_F(WindowTest, ChoosingAStartOffersItsDestinations) {
  for (const DestinationRow& row : kBuiltInDestinations) {
    SCOPED_TRACE(row.start);
    ChooseFromList(*form->ComboBox1, row.start);
    EXPECT_EQ(form->ComboBox1->Text(), row.start);
    EXPECT_EQ(EntriesOf(*form->ComboBox2), row.destinations);
    EXPECT_EQ(form->ComboBox2->Text(), "");
  }
}

struct RouteRow {
  const char* start;
  const char* destination;
  const char* memo;
  const char* total;
};

const RouteRow kRoutes[] = {
    {"成功路", "博愛路", "從成功路－＞自由路－＞博愛路", "80"},
    {"成功路", "中山路", "從成功路－＞自由路－＞中正路－＞仁愛路－＞中山路", "210"},
    {"自由路", "中正路", "從自由路－＞中正路", "30"},
    {"中正路", "中山路", "從中正路－＞仁愛路－＞中山路", "145"},
    {"中山路", "中山路", "從中山路", "0"},
};

TEST_F(WindowTest, ShowsTheRouteAndItsTotalInTheSecondMode) {
  Click(*form->RadioButton2);
  for (const RouteRow& row : kRoutes) {
    SCOPED_TRACE(std::string(row.start) + " -> " + row.destination);
    ChooseRoute(row.start, row.destination);
    Click(*form->Button3);
    EXPECT_EQ(form->Memo1->Text(), row.memo);
    EXPECT_EQ(form->Edit4->Text(), row.total);
  }
}

// The route starts from the copy of the start road taken when the start was chosen: a connection
// added to that road since counts from the next choice of the start.
TEST_F(WindowTest, AConnectionAddedToTheStartRoadCountsFromTheNextChoiceOfTheStart) {
  struct Row {
    bool choose_start_again;
    const char* memo;
    const char* total;
  };
  const Row rows[] = {
      {false, "從博愛路－＞仁愛路－＞中山路", "125"},
      {true, "從博愛路－＞中正路－＞仁愛路－＞中山路", "155"},
  };
  Click(*form->RadioButton2);
  ChooseFromList(*form->ComboBox1, "博愛路");
  AddRoad("博愛路", "中正路", "10");
  ASSERT_TRUE(shown.empty());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.choose_start_again ? "start chosen again" : "start as chosen before");
    if (row.choose_start_again) ChooseFromList(*form->ComboBox1, "博愛路");
    ChooseFromList(*form->ComboBox2, "中山路");
    Click(*form->Button3);
    EXPECT_EQ(form->Memo1->Text(), row.memo);
    EXPECT_EQ(form->Edit4->Text(), row.total);
  }
}

TEST_F(WindowTest, ChoosesEntriesWithTheArrowKeysToo) {
  ChooseWithKeys(*form->ComboBox1, "自由路");
  ChooseWithKeys(*form->ComboBox2, "仁愛路");
  ShowInMode(*form->RadioButton2);
  EXPECT_EQ(form->Memo1->Text(), "從自由路－＞中正路－＞仁愛路");
  EXPECT_EQ(form->Edit4->Text(), "75");
}

TEST_F(WindowTest, ShowingTwiceGivesTheSameText) {
  ChooseRoute("成功路", "博愛路");
  ShowInMode(*form->RadioButton2);
  Click(*form->Button3);
  EXPECT_EQ(form->Memo1->Text(), "從成功路－＞自由路－＞博愛路");
  EXPECT_EQ(form->Edit4->Text(), "80");
}

TEST_F(WindowTest, TheOtherModesShowTheFixedMessageAndKeepTheTotal) {
  for (TRadioButton* mode : {form->RadioButton1, form->RadioButton3}) {
    SCOPED_TRACE(mode->Name());
    ChooseRoute("成功路", "博愛路");
    ShowInMode(*form->RadioButton2);
    ShowInMode(*mode);
    EXPECT_EQ(form->Memo1->Text(), "救人ㄛ！怎麼算ㄚ！");
    EXPECT_EQ(form->Edit4->Text(), "80");
  }
}

TEST_F(WindowTest, ShowDoesNothingWithoutAMode) {
  ChooseRoute("成功路", "博愛路");
  Click(*form->Button3);
  EXPECT_EQ(form->Memo1->Text(), "");
  EXPECT_EQ(form->Edit4->Text(), "");
}

TEST_F(WindowTest, ClearEmptiesBothOutputsAndShowBringsThemBack) {
  ChooseRoute("成功路", "中正路");
  ShowInMode(*form->RadioButton2);
  Click(*form->Button1);
  EXPECT_EQ(form->Memo1->Text(), "");
  EXPECT_EQ(form->Edit4->Text(), "");
  Click(*form->Button3);
  EXPECT_EQ(form->Memo1->Text(), "從成功路－＞自由路－＞中正路");
  EXPECT_EQ(form->Edit4->Text(), "65");
}

TEST_F(WindowTest, HintsWhatToChooseBeforeThereIsARoute) {
  ShowInMode(*form->RadioButton2);
  EXPECT_EQ(form->Memo1->Text(), "請選擇起始道路");
  EXPECT_EQ(form->Edit4->Text(), "");

  ChooseRoute("成功路", "博愛路");
  Click(*form->Button3);
  ChooseFromList(*form->ComboBox1, "自由路");
  Click(*form->Button3);
  EXPECT_EQ(form->Memo1->Text(), "請選擇目的道路");
  EXPECT_EQ(form->Edit4->Text(), "");
}

TEST_F(WindowTest, TypingOrEnterInABoxChoosesNothing) {
  const NetworkState before = Snapshot(form->RoadNetwork());
  FocusByTab(*form->ComboBox1);
  PressKey(Key::kA, kControl);
  TypeKeys("x");
  Type(*form->ComboBox1, "成功路");
  PressKey(Key::kReturn);
  PressKey(Key::kEnter);
  PressKey(Key::kTab);  // leaving the field chooses nothing either
  EXPECT_EQ(form->ComboBox1->Text(), "成功路");
  EXPECT_TRUE(EntriesOf(*form->ComboBox2).empty());
  EXPECT_EQ(form->ComboBox2->Text(), "請選擇目的道路");
  EXPECT_EQ(EntriesOf(*form->ComboBox1).size(), 6u);  // nothing typed became an entry
  EXPECT_EQ(Snapshot(form->RoadNetwork()), before);
}

// Completing typed text would put a road into the box that the user never chose, and choose none.
TEST_F(WindowTest, ThePrefixOfAnEntryStaysAsTyped) {
  struct Way {
    const char* title;
    void (*type)(TComboBox& box, const AnsiString& text);
  };
  const Way ways[] = {
      {"typed key by key",
       [](TComboBox& box, const AnsiString& text) {
         FocusByTab(box);
         TypeKeys(text);
       }},
      {"committed by an input method",
       [](TComboBox& box, const AnsiString& text) { Type(box, text); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.title);
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    way.type(*form->ComboBox1, "博");
    EXPECT_EQ(form->ComboBox1->Text(), "博");
    EXPECT_TRUE(EntriesOf(*form->ComboBox2).empty());
    EXPECT_EQ(form->ComboBox2->Text(), "請選擇目的道路");
  }
}

TEST_F(WindowTest, ChangesMadeByTheProgramChooseNothing) {
  int destination_choices = 0;
  form->ComboBox2->OnClick = [&] { ++destination_choices; };
  ChooseFromList(*form->ComboBox1, "成功路");  // clears and fills the destination box
  form->ComboBox2->SetText("博愛路");
  EXPECT_EQ(destination_choices, 0);
  ChooseWithKeys(*form->ComboBox2, "博愛路");
  EXPECT_EQ(destination_choices, 2);  // each entry the arrow keys pass is chosen in turn
}

TEST_F(WindowTest, AnExceptionFromAHandlerReachesTheExceptionDisplay) {
  form->Button1->OnClick = [] { throw Exception("壞了"); };
  Click(*form->Button1);
  EXPECT_EQ(shown, Entries{"壞了"});
  form->Button1->OnClick = [] { throw std::runtime_error("broken"); };
  Click(*form->Button1);
  EXPECT_EQ(shown, (Entries{"壞了", "broken"}));
}

}  // namespace
