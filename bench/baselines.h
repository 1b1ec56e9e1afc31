#pragma once

// What each side supplies to the window benchmarks: above all the floor that each command is
// measured against, the bare toolkit doing what the command shows and nothing of the program, with
// the side's plainest controls at the form's places, sizes and fonts, in a window of the form's
// size.

#include <memory>
#include <vector>

#include "ansi_string.h"
#include "form.h"

// Before the application starts: windows are drawn where no one sees them, where the side can.
void DrawOffscreen();

// Whether the side's memo lays the route's one paragraph out in a time that grows with the square
// of its length, as Wine's edit control does (13 s at 10,000 roads of a chain), for the program and
// the bare memo alike.
extern const bool kSlowRouteLayout;

// Makes the form's window the active one, as a window is while its user works in it, and lets it
// draw what that changes. The program and the bare toolkit each get their turn active, since the
// focused field of an active window is drawn differently.
void Activate(TForm& form);

// A shown window of the form's size and font holding the bare controls that the commands write:
// the memo and the total field, the two boxes, the three add-road fields and their button. Its
// start box lists the start that the start selection chooses.
class BareWindow {
 public:
  explicit BareWindow(const AnsiString& start);
  ~BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  // As Activate does for a form.
  void Activate();

  // What show puts on screen: the route in the memo, set as the program sets its memo, and the
  // total in its field.
  void ShowRoute(const AnsiString& route, const AnsiString& total);

  // What a start selection puts on screen: the start box's entry chosen, as the box shows the
  // user's choice, and the destination box emptied, then given the names.
  void SelectStart(const std::vector<AnsiString>& destinations);

  // What a destination selection puts on screen: the box's entry at index chosen.
  void ChooseDestination(int index);

  // What add-road shows: the three fields filled and the button pressed.
  void AddRoad(const AnsiString& road, const AnsiString& target, const AnsiString& distance);

  struct Native;

 private:
  std::unique_ptr<Native> native_;
};
