#pragma once

// What a user does to the window and what they see of it, each done by the side's own means: QTest
// and the widgets on Linux, real input and the native controls on Windows. The window tests are
// written against these alone, so that one table of cases runs on both sides. The actions made of
// others are written once, in window_user.cpp, over the side's own.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Unit1.h"
#include "application.h"
#include "canvas.h"
#include "list_box.h"
#include "window_actions.h"

// Shows the form and waits until it is on the screen.
void ShowOnScreen(TForm& form);

// Makes the form the active window, as the user's click on it does, and waits until it is.
void Activate(TForm& form);

// Resizes the window as a user dragging its frame does, to a size as WindowBoundsOf gives it, and
// waits until the form has laid its controls out for it.
void ResizeWindow(TForm& form, int width, int height);

// Closes the window as its close button does.
void CloseWindow(TForm& form);

// Opens the list and clicks the entry.
void ChooseFromList(TComboBox& box, const AnsiString& entry);

// Moves through the closed box with the arrow keys until the entry is shown; a key that does not
// bring the box nearer the entry fails the test.
void ChooseWithKeys(TComboBox& box, const AnsiString& entry);

// A click of the left button in the middle of the control.
void Click(TControl& control);

// Replaces the field's text the way typing through an input method does: all of it selected and
// deleted, then the text committed.
void Type(TControl& field, const AnsiString& text);

// Puts the focus in the field with all its text selected, its window made the active one, as a
// user about to type over the text has it.
void SelectAllIn(TControl& field);

// The text an input method commits to the control with the focus once the user accepts it.
void CommitText(const AnsiString& text);

std::vector<AnsiString> EntriesOf(const TComboBox& box);

// The index of the entry the box shows as chosen, -1 while it shows none.
int SelectedEntryOf(const TComboBox& box);

enum class Key {
  kTab,
  kSpace,
  kReturn,
  kEnter,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kF2,
  kF4,
  kEscape,
  kDelete,
  kA,
  kPlus,  // the character +: Shift and = on most keyboards
  kMinus,
  kZero,
  kPageUp,
  kPageDown,
};

// Modifiers held while a key is pressed; combined with |.
enum Modifiers : unsigned { kNoModifier = 0, kShift = 1, kControl = 2, kAlt = 4 };

// A key goes where the keyboard sends it: to the control with the focus.
void PressKey(Key key, unsigned modifiers = kNoModifier);

// Turns the mouse wheel with the pointer over a point of the control, in the designer's pixels from
// its top left, by delta (120 a notch): positive away from the user or, sideways (a tilted wheel),
// to the right.
void TurnWheel(TControl& control, TPointF at, int delta, unsigned modifiers = kNoModifier,
               bool sideways = false);

// Types the characters one key each, as on a keyboard without an input method.
void TypeKeys(const std::string& keys);

// The designer name of the control with the focus, "(nothing)" when no control of the form has it.
std::string FocusedName(const TForm& form);

// Puts the focus on the control, as Tab (or, backward, Shift+Tab) arriving there does.
void FocusByTab(TControl& control, bool backward = false);

bool ListIsOpen(const TComboBox& box);

// The list's rows as it shows them, first to last.
std::vector<AnsiString> RowsOf(const TListBox& list);

// The row the list shows selected, -1 while it shows none.
int SelectedRowOf(const TListBox& list);

// What the control shows the user: a field's or a box's text, a memo's text, a caption.
AnsiString ShownTextOf(const TControl& control);

enum class ControlKind { kLabel, kEdit, kButton, kRadioButton, kMemo, kComboBox, kOther };

// Which native control stands behind the control.
ControlKind KindOf(const TControl& control);

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds&) const = default;
};

// In the designer's pixels, at 96 dots per inch, within the form's client area.
Bounds BoundsOf(const TControl& control);

// The window's place and size as the form set them: where a window manager draws the frame
// around the window (Linux), without it; where the program's window has its own frame (Windows),
// with it.
Bounds WindowBoundsOf(const TForm& form);
AnsiString CaptionOf(const TForm& form);

// The width the control needs to show its whole caption in its font, in the designer's pixels.
int CaptionWidthOf(const TControl& control);

// The character height of the control's font, in the designer's pixels.
int FontPixelsOf(const TControl& control);

// Whether the control's own font, without any fallback, has a glyph for every character.
bool FontHasGlyphsFor(const TControl& control, const AnsiString& text);

bool IsEnabled(const TControl& control);
bool IsReadOnly(const TEdit& field);
bool TakesFocus(const TControl& control);

// What a screen reader reads as the control's description.
std::string DescriptionOf(const TControl& control);

// What a screen reader was last told away from the focus: the form's notice, "" when the form
// said nothing since ForgetNotices.
std::string LastNotice(TForm& form);
void ForgetNotices(TForm& form);

// Bytes the program's heap holds, once the window has freed what it frees later.
std::size_t BytesInUse();

// A fresh window on the screen, with what the exception display would show collected instead.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = MakeForm<TForm1>();
    ShowOnScreen(*form);
    Application->OnException = [this](const Exception& error) { shown.push_back(error.Message()); };
  }
  void TearDown() override { Application->OnException = nullptr; }

  void ChooseRoute(const AnsiString& start, const AnsiString& destination) {
    ChooseFromList(*form->ComboBox1, start);
    ChooseFromList(*form->ComboBox2, destination);
  }

  void ShowInMode(TRadioButton& mode) {
    Click(mode);
    Click(*form->Button3);
  }

  void AddRoad(const AnsiString& road, const AnsiString& target, const AnsiString& distance) {
    Type(*form->Edit1, road);
    Type(*form->Edit2, target);
    Type(*form->Edit3, distance);
    Click(*form->Button2);
  }

  std::unique_ptr<TForm1> form;
  std::vector<AnsiString> shown;  // messages of the exception display, in order
};
