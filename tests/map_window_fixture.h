#pragma once

// A fresh main window, with the road network's window opened from it as the user opens it, and
// the main window's commands public, for the map tests' tables of cases.

#include <stdexcept>

#include "Unit2.h"
#include "window_user.h"

class MapWindowFixture : public WindowTest {
 public:
  // By the main window's button 路網圖, and waited on until it is on the screen.
  TForm2& OpenMap() {
    Click(*form->Button4);
    if (form->Form2 == nullptr) throw std::logic_error("the button 路網圖 made no window");
    ShowOnScreen(*form->Form2);
    return *form->Form2;
  }
  TForm2& Map() { return *form->Form2; }
  TTreeView& Tree() { return *form->Form2->TreeView1; }

  // Chosen, not shown.
  void Route(const AnsiString& start, const AnsiString& destination) {
    ChooseRoute(start, destination);
  }
  void Destination(const AnsiString& destination) { ChooseFromList(*form->ComboBox2, destination); }
  // In the second mode, which shows the route.
  void Show() { ShowInMode(*form->RadioButton2); }
  void ShowFirstMode() { ShowInMode(*form->RadioButton1); }
  void ShowRoute(const AnsiString& start, const AnsiString& destination) {
    Route(start, destination);
    Show();
  }
  // 顯示 pressed again, in the mode already chosen.
  void ShowAgain() { Click(*form->Button3); }
  void Clear() { Click(*form->Button1); }
  void Add(const AnsiString& road, const AnsiString& target, const AnsiString& distance) {
    AddRoad(road, target, distance);
  }
};
