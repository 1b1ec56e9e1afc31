#pragma once

// A window with a virtual list alone, whose rows read "第 N 步" (N from 1) and say which rows
// were asked for, and what each side's list shows and reads, by the side's own means.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "application.h"
#include "form.h"
#include "list_box.h"
#include "window_user.h"

class ListForm : public TForm {
 public:
  ListForm() : TForm("ListForm") {
    SetCaption("步驟");
    SetBounds(100, 100, 340, 260);
    SetFont(TFont{"MS Sans Serif", -13});
    List = Add<TListBox>("ListBox1");
    List->SetBounds(10, 10, 300, 200);
    List->SetAccessibleName("搜尋步驟");
    SetTabOrder({List});
  }

  TListBox* List;
};

// The most rows the list may ask for at once: those in its client, a part of one at either end.
int ScreenfulOfRows(const TListBox& list);

// The whole row within the list's client.
bool RowIsInView(const TListBox& list, int row);

// The row, or a part of it, within the list's client.
bool RowShows(const TListBox& list, int row);

// The row's text as a screen reader reads it.
AnsiString RowAsRead(const TListBox& list, int row);

// A click of the left button in the middle of the row.
void ClickRow(TListBox& list, int row);

// What the user does to a list of 20 rows, each after the one before, and the row they are on
// after it: both sides read that row the same.
struct ReadRow {
  const char* name;
  std::function<void(TListBox&)> act;
  int row;
};

inline const ReadRow kReadRows[] = {
    {"selected by the program", [](TListBox& list) { list.SetItemIndex(2); }, 2},
    {"Down", [](TListBox&) { PressKey(Key::kDown); }, 3},
    {"End", [](TListBox&) { PressKey(Key::kEnd); }, 19},
    {"a click", [](TListBox& list) { ClickRow(list, 16); }, 16},
};

// Draws at once what the list has left to draw, which Qt would draw on a timer.
void DrawNow(TListBox& list);

class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = MakeForm<ListForm>();
    List().OnData = [this](int row) {
      asked.insert(row);
      return "第 " + std::to_string(row + 1) + " 步" + suffix;
    };
    List().OnChange = [this] { changes.push_back(List().ItemIndex()); };
    Application->OnException = [this](const Exception& error) { shown.push_back(error.Message()); };
  }
  void TearDown() override { Application->OnException = nullptr; }

  TListBox& List() { return *form->List; }

  // On the screen with the focus on the list, as the user has it after Tab.
  void ShowWithFocus() {
    ShowOnScreen(*form);
    FocusByTab(List());
    ProcessEvents();
  }

  std::unique_ptr<ListForm> form;
  std::set<int> asked;            // the rows OnData was asked for
  std::vector<int> changes;       // ItemIndex as each OnChange saw it
  std::vector<AnsiString> shown;  // messages of the exception display, in order
  std::string suffix;             // after each row's text
};
