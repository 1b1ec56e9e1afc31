#pragma once

// The floor that each command of the window is measured against: the bare toolkit doing what the
// command shows, and nothing of the program. Each side supplies its own, with its plainest controls
// at the form's places, sizes and fonts, in a window of the form's size.

#include <memory>
#include <vector>

#include "ansi_string.h"

// Before the application starts: windows are drawn where no one sees them, where the side can.
void DrawOffscreen();

// A shown window of the form's size and font holding the bare controls that the commands write:
// the memo and the total field, the destination box, the three add-road fields and their button.
class BareWindow {
 public:
  BareWindow();
  ~BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  // What show puts on screen: the route in the memo, set as the program sets its memo, and the
  // total in its field.
  void ShowRoute(const AnsiString& route, const AnsiString& total);

  // What a start selection puts on screen: the destination box emptied, then given the names.
  void ListDestinations(const std::vector<AnsiString>& names);

  // What a destination selection puts on screen: the box's entry at index chosen.
  void ChooseDestination(int index);

  // What add-road shows: the three fields filled and the button pressed.
  void AddRoad(const AnsiString& road, const AnsiString& target, const AnsiString& distance);

  struct Native;

 private:
  std::unique_ptr<Native> native_;
};
