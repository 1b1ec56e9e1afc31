// The virtual list on either side: it asks for the rows in view alone, however many it has; the
// user's selection raises OnChange and the program's does not; it shows new texts once refreshed,
// keeps its selection while the row is still there, and lets OnKeyDown see each key first.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "handle_events.h"
#include "list_box_fixture.h"

namespace {

struct AskedRow {
  const char* name;
  std::function<void(TListBox&)> act;
};

// Each after the one before, on a list of 20,000 rows with the focus on its first row.
const AskedRow kAsked[] = {
    {"a row far down selected by the program", [](TListBox& list) { list.SetItemIndex(15000); }},
    {"Page Down", [](TListBox&) { PressKey(Key::kPageDown); }},
    {"End", [](TListBox&) { PressKey(Key::kEnd); }},
    {"Home", [](TListBox&) { PressKey(Key::kHome); }},
    {"the texts refreshed", [](TListBox& list) { list.Refresh(); }},
    {"the selected row read by a screen reader",
     [](TListBox& list) { RowAsRead(list, list.ItemIndex()); }},
    {"the rows made anew", [](TListBox& list) { list.SetCount(19000); }},
};

TEST_F(ListBoxTest, AsksOnlyForTheRowsInViewOfTwentyThousand) {
  List().SetCount(20000);
  List().SetItemIndex(0);
  ShowWithFocus();
  DrawNow(List());
  const int screenful = ScreenfulOfRows(List());
  ASSERT_LT(screenful, 40);
  EXPECT_FALSE(asked.empty()) << "the list drew no row";
  EXPECT_LE(static_cast<int>(asked.size()), screenful) << "as it was shown";
  for (const int asked_row : asked) EXPECT_TRUE(RowShows(List(), asked_row)) << asked_row;
  for (const AskedRow& row : kAsked) {
    SCOPED_TRACE(row.name);
    asked.clear();
    row.act(List());
    ProcessEvents();
    DrawNow(List());
    EXPECT_LE(static_cast<int>(asked.size()), screenful);
    for (const int asked_row : asked) EXPECT_TRUE(RowShows(List(), asked_row)) << asked_row;
  }
}

// The list's own search by the letters typed would ask for every row's text.
TEST_F(ListBoxTest, ALetterTypedFindsNoRow) {
  List().SetCount(20000);
  List().SetItemIndex(5);
  ShowWithFocus();
  DrawNow(List());
  asked.clear();
  PressKey(Key::kA);
  ProcessEvents();
  DrawNow(List());
  EXPECT_LE(static_cast<int>(asked.size()), ScreenfulOfRows(List()));
  EXPECT_EQ(List().ItemIndex(), 5);
  EXPECT_TRUE(changes.empty());
}

struct SelectionStep {
  const char* name;
  std::function<void(TListBox&)> act;
  int selected;  // ItemIndex after it
  bool changed;  // OnChange raised once, for that row
};

// Each after the one before, on a list of 20 rows that the focus has just come to.
const SelectionStep kSelectionSteps[] = {
    {"Down on a list with no row selected: the first", [](TListBox&) { PressKey(Key::kDown); }, 0,
     true},
    {"Down", [](TListBox&) { PressKey(Key::kDown); }, 1, true},
    {"Down again", [](TListBox&) { PressKey(Key::kDown); }, 2, true},
    {"Up", [](TListBox&) { PressKey(Key::kUp); }, 1, true},
    {"End", [](TListBox&) { PressKey(Key::kEnd); }, 19, true},
    {"Down on the last row", [](TListBox&) { PressKey(Key::kDown); }, 19, false},
    {"Home", [](TListBox&) { PressKey(Key::kHome); }, 0, true},
    {"Up on the first row", [](TListBox&) { PressKey(Key::kUp); }, 0, false},
    {"a click on the fourth row", [](TListBox& list) { ClickRow(list, 3); }, 3, true},
    {"a click on the row selected", [](TListBox& list) { ClickRow(list, 3); }, 3, false},
    {"the program selects the eighth row", [](TListBox& list) { list.SetItemIndex(7); }, 7, false},
    {"Down moves on from the program's row", [](TListBox&) { PressKey(Key::kDown); }, 8, true},
    {"the program selects none", [](TListBox& list) { list.SetItemIndex(TListBox::kNoItem); },
     TListBox::kNoItem, false},
    {"the program selects the last row", [](TListBox& list) { list.SetItemIndex(19); }, 19, false},
    {"the program selects the row it has", [](TListBox& list) { list.SetItemIndex(19); }, 19,
     false},
};

TEST_F(ListBoxTest, TheUsersSelectionRaisesOnChangeAndTheProgramsDoesNot) {
  List().SetCount(20);
  ShowWithFocus();
  for (const SelectionStep& step : kSelectionSteps) {
    SCOPED_TRACE(step.name);
    changes.clear();
    step.act(List());
    ProcessEvents();
    EXPECT_EQ(List().ItemIndex(), step.selected);
    EXPECT_EQ(changes, step.changed ? std::vector<int>{step.selected} : std::vector<int>{});
  }
}

struct FirstKey {
  Key key;
  int selected;  // ItemIndex after it
};

// On a list of 20 rows with the focus and no row selected, as on a native list.
const FirstKey kFirstKeys[] = {{Key::kDown, 0}, {Key::kHome, 0}, {Key::kEnd, 19}};

TEST_F(ListBoxTest, TheFirstKeyOnAListWithNoRowSelectedGoesWhereItSays) {
  List().SetCount(20);
  ShowWithFocus();
  for (const FirstKey& first : kFirstKeys) {
    SCOPED_TRACE(first.selected);
    List().SetItemIndex(TListBox::kNoItem);
    changes.clear();
    PressKey(first.key);
    ProcessEvents();
    EXPECT_EQ(List().ItemIndex(), first.selected);
    EXPECT_EQ(changes, std::vector<int>{first.selected});
  }
}

struct SelectRow {
  int row;
  int selected;  // ItemIndex after SetItemIndex(row)
};

// On 20,000 rows.
const SelectRow kSelectRows[] = {
    {0, 0},
    {19999, 19999},
    {15000, 15000},
    {20000, TListBox::kNoItem},
    {-5, TListBox::kNoItem},
    {TListBox::kNoItem, TListBox::kNoItem},
};

// The row is scrolled to as the program selects it, on the screen already or before it shows.
TEST_F(ListBoxTest, SelectsOnlyARowTheListHasAndScrollsItIntoView) {
  for (const bool before_shown : {true, false}) {
    for (const SelectRow& row : kSelectRows) {
      SCOPED_TRACE(std::to_string(row.row) + (before_shown ? ", before shown" : ", shown"));
      SetUp();
      List().SetCount(20000);
      List().SetItemIndex(500);
      if (!before_shown) ShowOnScreen(*form);
      List().SetItemIndex(row.row);
      if (before_shown) ShowOnScreen(*form);
      ProcessEvents();
      EXPECT_EQ(List().ItemIndex(), row.selected);
      if (row.selected != TListBox::kNoItem) {
        EXPECT_TRUE(RowIsInView(List(), row.selected));
      }
      EXPECT_TRUE(changes.empty());
    }
  }
}

struct CountChange {
  int count;     // of the rows before
  int selected;  // before
  int new_count;
  int kept;  // ItemIndex after SetCount(new_count)
};

const CountChange kCountChanges[] = {
    {20, 5, 30, 5},
    {20, 5, 6, 5},
    {20, 5, 5, TListBox::kNoItem},
    {20, 5, 0, TListBox::kNoItem},
    {20, 5, 20, 5},
    {0, TListBox::kNoItem, 10, TListBox::kNoItem},
    {20, 5, -3, TListBox::kNoItem},
};

TEST_F(ListBoxTest, KeepsTheSelectedRowWhileItIsStillOneOfTheRows) {
  ShowWithFocus();
  for (const CountChange& row : kCountChanges) {
    SCOPED_TRACE(std::to_string(row.count) + " rows to " + std::to_string(row.new_count));
    List().SetCount(row.count);
    List().SetItemIndex(row.selected);
    changes.clear();
    List().SetCount(row.new_count);
    ProcessEvents();
    EXPECT_EQ(List().Count(), std::max(row.new_count, 0));
    EXPECT_EQ(List().ItemIndex(), row.kept);
    EXPECT_TRUE(changes.empty());
  }
}

TEST_F(ListBoxTest, ShowsAndReadsTheNewTextsOnceRefreshed) {
  List().SetCount(20);
  List().SetItemIndex(2);
  ShowWithFocus();
  EXPECT_EQ(RowAsRead(List(), 2), "第 3 步");
  suffix = "，已走過";
  asked.clear();
  List().Refresh();
  EXPECT_TRUE(HandleEventsUntil([this] { return asked.count(0) && asked.count(2); }))
      << "the rows in view were not drawn anew";
  EXPECT_EQ(RowAsRead(List(), 2), "第 3 步，已走過");
}

// A key that OnKeyDown sets to 0 never reaches the list; any other does, after OnKeyDown. Enter
// comes to it too, not to the window's default button.
TEST_F(ListBoxTest, OnKeyDownSeesEachKeyFirstAndKeepsFromTheListWhatItTakes) {
  std::vector<TKey> keys;
  std::vector<int> selected_then;
  List().OnKeyDown = [&](TKey& key, TShiftState) {
    keys.push_back(key);
    selected_then.push_back(List().ItemIndex());
    if (key == vkDown) key = 0;
  };
  List().SetCount(20);
  List().SetItemIndex(4);
  ShowWithFocus();
  PressKey(Key::kDown);
  PressKey(Key::kUp);
  PressKey(Key::kReturn);
  EXPECT_EQ(keys, (std::vector<TKey>{vkDown, vkUp, vkReturn}));
  EXPECT_EQ(selected_then, (std::vector<int>{4, 4, 3}));
  EXPECT_EQ(List().ItemIndex(), 3);
  EXPECT_EQ(changes, std::vector<int>{3});
}

// A text that cannot be made shows as an empty row, and its exception as the error box.
TEST_F(ListBoxTest, ARowWhoseTextThrowsIsShownEmptyWithTheErrorInTheBox) {
  List().OnData = [](int row) -> AnsiString {
    if (row == 2) throw Exception("沒有這一步");
    return "第 " + std::to_string(row + 1) + " 步";
  };
  List().SetCount(20);
  List().SetItemIndex(2);
  ShowWithFocus();
  shown.clear();
  EXPECT_EQ(RowAsRead(List(), 2), "");
  EXPECT_EQ(shown, std::vector<AnsiString>{"沒有這一步"});
  EXPECT_EQ(RowAsRead(List(), 1), "第 2 步");
}

}  // namespace
