#pragma once

#include <functional>
#include <vector>

#include "ansi_string.h"
#include "control.h"
#include "keys.h"

// The side's native tree: items of one line of text, each with children, that the user opens and
// closes (Right and Left, or a click on the item's sign) and moves through with the arrow keys;
// screen readers read it as a tree, each item with its level and whether it is open. Items are
// numbered 0, 1, 2, ... in the order they were added, until Clear; a new item is closed.
class TTreeView : public TControl {
 public:
  static constexpr int kNoItem = -1;

  TTreeView(TForm& form, const AnsiString& name);

  // Takes every item away; nothing is selected.
  void Clear();
  // Between the two, items are added and taken away without the tree being drawn or laid out
  // anew for each; EndUpdate draws it once.
  void BeginUpdate();
  void EndUpdate();
  // A new item after the last one at the top level, or after the parent's last child.
  int Add(const AnsiString& text) { return Append(kNoItem, text); }
  int AddChild(int parent, const AnsiString& text) { return Append(parent, text); }

  int Count() const { return static_cast<int>(items_.size()); }
  const AnsiString& Text(int item) const { return items_[item].text; }
  int Parent(int item) const { return items_[item].parent; }

  bool Expanded(int item) const;
  void SetExpanded(int item, bool expanded);

  // The item the user is on, kNoItem when there is none.
  int Selected() const;
  // Selects the item as the user would have: it becomes the one the keys move from and the one a
  // screen reader reads, its parents open and it is scrolled into view. Raises no OnChange.
  void Select(int item);

  // The user selected another item (keys, mouse).
  std::function<void()> OnChange;
  // A key pressed on the tree, before the tree acts on it; setting key to 0 keeps the tree from it.
  std::function<void(TKey& key, TShiftState shift)> OnKeyDown;

 private:
  struct Item {
    AnsiString text;
    int parent;
  };
  int Append(int parent, const AnsiString& text);
  std::vector<Item> items_;
};
