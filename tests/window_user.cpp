// The user's actions made of others, the same on both sides: each side gives the ones they are
// made of by its own means.
#include "window_user.h"

#include <cstdlib>

void ChooseWithKeys(TComboBox& box, const AnsiString& entry) {
  const int row = FindEntry(box, entry);
  ASSERT_GE(row, 0) << "no entry " << entry;
  FocusByTab(box);
  // Each key brings the box nearer the entry, or the test fails: at most as many keys as entries.
  for (int at = SelectedEntryOf(box); at != row;) {
    const bool down = at < row;
    PressKey(down ? Key::kDown : Key::kUp);
    const int now = SelectedEntryOf(box);
    ASSERT_LT(std::abs(now - row), std::abs(at - row))
        << (down ? "Down" : "Up") << " left " << box.Name() << " showing \"" << ShownTextOf(box)
        << "\" on the way to " << entry;
    at = now;
  }
}

void Type(TControl& field, const AnsiString& text) {
  SelectAllIn(field);
  PressKey(Key::kDelete);
  if (!text.empty()) CommitText(text);
}

std::vector<AnsiString> EntriesOf(const TComboBox& box) {
  std::vector<AnsiString> entries;
  for (int index = 0; index < EntryCount(box); ++index) entries.push_back(EntryAt(box, index));
  return entries;
}
