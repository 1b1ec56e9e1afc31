#pragma once

#include <functional>

#include "ansi_string.h"
#include "control.h"
#include "keys.h"

// The side's native list of one-line rows, of which the user selects one at most, by the arrow
// keys, Page Up and Down, Home, End or the mouse; screen readers read the selected row with its
// place in the list ("3 of 20"). The list holds no texts: it asks OnData for a row's text only as
// the row is shown or read, so a list of many thousand rows costs what its rows in view cost.
// Rows are numbered 0 to Count() - 1. Typing a letter finds nothing: it would ask every row.
class TListBox : public TControl {
 public:
  static constexpr int kNoItem = -1;

  TListBox(TForm& form, const AnsiString& name);

  // The rows are new: those in view are asked for anew. The selected row stays selected while it
  // is still one of the rows; otherwise none is.
  void SetCount(int count);
  int Count() const { return count_; }
  // The rows' texts changed: those in view are asked for anew.
  void Refresh();

  // The selected row, kNoItem when there is none.
  int ItemIndex() const;
  // Selects the row as the user would have: it becomes the one the keys move from and the one a
  // screen reader reads, and it is scrolled into view. kNoItem, or a row the list does not have,
  // selects none. Raises no OnChange.
  void SetItemIndex(int row);

  // A row's text, asked for as the row is shown or read.
  std::function<AnsiString(int row)> OnData;
  // The user selected another row, or none (keys, mouse).
  std::function<void()> OnChange;
  // A key pressed on the list, before the list acts on it; setting key to 0 keeps the list from it.
  std::function<void(TKey& key, TShiftState shift)> OnKeyDown;

 private:
  int count_ = 0;
};
