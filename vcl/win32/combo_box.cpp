#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <vector>

#include "application.h"
#include "controls.h"
#include "win32/native.h"
#include "win32/subclass.h"
#include "win32/wide_text.h"

namespace {

constexpr int kVisibleEntries = 8;

// The box's part, and how its notifications (CBN_...) become choices. A choice runs once the
// notifications of one user action are all done, posted once whatever they are: under Wine 8
// SELENDOK comes before SELCHANGE, and the text is not yet the entry's during SELCHANGE.
//   a click on 自由路 in the open list  SELCHANGE, SELENDOK, CLOSEUP  one choice
//   Down, Down, Enter in the open list  SELCHANGE twice, SELENDOK     one choice
//   Down in the closed box              SELCHANGE (and SELENDOK)      one choice
//   Down on the last entry, closed      nothing, or no change         none
//   Escape, or leaving the open list    SELENDCANCEL                  none; the text as it was
// A pick from the list counts even when it is the entry shown already, as a new choice of it.
class ComboNative : public TControl::Native {
 public:
  using Native::Native;

  void Layout() override;
  RECT MadeBounds() const override;
  void Made(const RECT& bounds) override;
  void Take() override;
  void Notified(WORD code) override;
  void Posted() override;
  // The program changed the box: what it shows now is no choice of the user's.
  void Changed() { shown_index_ = window != nullptr ? Selected() : -1; }

  int item_height = 0;  // of the entries in the list; 0: the font's
  std::vector<AnsiString> entries_to_give;

 private:
  enum class Pending { kNone, kMove, kPick, kCancel };

  int Selected() const { return static_cast<int>(SendMessageW(window, CB_GETCURSEL, 0, 0)); }
  void Want(Pending pending);
  void HighlightFirstEntry();
  void SizeParts();

  std::optional<RECT> placed_;  // where the window was last put, the open list included
  bool dropped_ = false;
  Pending pending_ = Pending::kNone;
  int shown_index_ = -1;  // the entry shown after the last choice or change
  int dropped_index_ = -1;
  AnsiString dropped_text_;  // what the box showed as its list opened
  bool opened_without_entry_ = false;
};

// A list that opens on a box showing no entry has its first entry marked, as on every side, so
// that Enter takes it and Down moves on to the second; the field keeps its text until a choice.
// Marked once the box has opened the list, which sets the list's mark itself.
void ComboNative::HighlightFirstEntry() {
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(window, &parts);
  if (dropped_ && SendMessageW(parts.hwndList, LB_GETCURSEL, 0, 0) < 0) {
    SendMessageW(parts.hwndList, LB_SETCURSEL, 0, 0);
  }
}

ComboNative& ComboOf(const TComboBox& box) { return static_cast<ComboNative&>(box.native()); }

void AddEntry(HWND box, const AnsiString& text) {
  SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// The height of a list entry in this font, before the box exists: a list that does not draw its
// own entries makes them as tall as its font's text, and Wine's box passes CB_SETITEMHEIGHT on only
// to a list that draws them itself. Made at this height, the box need not be resized once it tells.
int EntryHeightBefore(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  return metrics.tmHeight;
}

// A drop-down's window height is that of the field and the open list together.
RECT ComboNative::MadeBounds() const {
  const int dpi = form.native().dpi;
  const int entry = window != nullptr
                        ? static_cast<int>(SendMessageW(window, CB_GETITEMHEIGHT, 0, 0))
                        : EntryHeightBefore(form.native().FontOf(*this));
  const int left = Scaled(bounds.left, dpi);
  const int top = Scaled(bounds.top, dpi);
  return {left, top, left + Scaled(bounds.width, dpi),
          top + Scaled(bounds.height, dpi) + entry * kVisibleEntries + 2};
}

// Each new font, place or item height makes the box lay out its field and its list again: only
// what changed is sent.
void ComboNative::Layout() {
  HWND box = Window();
  SendFont();
  const RECT wanted = MadeBounds();
  if (!placed_ || !EqualRect(&*placed_, &wanted)) {
    SetWindowPos(box, nullptr, wanted.left, wanted.top, wanted.right - wanted.left,
                 wanted.bottom - wanted.top, SWP_NOZORDER | SWP_NOACTIVATE);
    placed_ = wanted;
  }
  SizeParts();
}

// The entries and the field as tall as designed. The field's height follows the height of its text
// (item -1), by a frame that the text's height itself may change, so it is measured again.
// (Wine 8 answers CB_GETITEMHEIGHT with 2 more than CB_SETITEMHEIGHT set.)
void ComboNative::SizeParts() {
  const int dpi = form.native().dpi;
  if (item_height > 0) SendMessageW(window, CB_SETITEMHEIGHT, 0, Scaled(item_height, dpi));
  SendMessageW(window, CB_SETMINVISIBLE, kVisibleEntries, 0);
  const int field = Scaled(bounds.height, dpi);
  int text = static_cast<int>(SendMessageW(window, CB_GETITEMHEIGHT, -1, 0));
  for (int tries = 0; tries < 3; ++tries) {
    RECT shown;
    GetWindowRect(window, &shown);
    const int off = field - (shown.bottom - shown.top);
    if (off == 0) break;
    text += off;
    SendMessageW(window, CB_SETITEMHEIGHT, -1, text);
  }
}

// Up in a closed box that shows no entry yet has no entry to move to; Windows would choose the
// first entry, as Down does.
LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam);
Subclass box_field(FieldProc);

LRESULT CALLBACK FieldProc(HWND field, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN && wparam == VK_UP) {
    HWND box = GetParent(field);
    if (!SendMessageW(box, CB_GETDROPPEDSTATE, 0, 0) && SendMessageW(box, CB_GETCURSEL, 0, 0) < 0) {
      return 0;
    }
  }
  return box_field.Original(field, message, wparam, lparam);
}

void ComboNative::Made(const RECT& bounds) {
  placed_ = bounds;
  SendMessageW(window, CB_LIMITTEXT, 0, 0);
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(window, &parts);
  box_field.Take(parts.hwndItem);
  SizeParts();
}

// The entries before the text, which may be one of them; several entries are drawn once for all of
// them instead of once an entry, and only in the list: the field and the button are as they were.
void ComboNative::Take() {
  const bool several = entries_to_give.size() > 1;
  if (several) SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  for (const AnsiString& entry : entries_to_give) AddEntry(window, entry);
  if (several) {
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(window, &parts);
    RedrawWindow(parts.hwndList, nullptr, nullptr, RDW_INVALIDATE);
  }
  entries_to_give.clear();
  Native::Take();
  Changed();
}

void ComboNative::Want(Pending pending) {
  if (pending_ == Pending::kNone) PostToControl(*this);
  if (pending_ == Pending::kNone || pending != Pending::kMove) pending_ = pending;
}

void ComboNative::Notified(WORD code) {
  switch (code) {
    case CBN_DROPDOWN:
      dropped_ = true;
      dropped_index_ = Selected();
      dropped_text_ = TextOf(window);
      if (dropped_index_ < 0) {
        opened_without_entry_ = true;
        PostToControl(*this);
      }
      break;
    case CBN_CLOSEUP:
      dropped_ = false;
      break;
    case CBN_SELCHANGE:  // moving through the open list chooses nothing
      if (!dropped_) Want(Pending::kMove);
      break;
    case CBN_SELENDOK:
      Want(dropped_ ? Pending::kPick : Pending::kMove);
      break;
    case CBN_SELENDCANCEL:  // also when a closed box loses the focus
      if (dropped_) Want(Pending::kCancel);
      break;
    default:
      break;
  }
}

void ComboNative::Posted() {
  if (opened_without_entry_) {
    opened_without_entry_ = false;
    HighlightFirstEntry();
  }
  if (pending_ == Pending::kNone) return;
  const Pending pending = pending_;
  pending_ = Pending::kNone;
  const int index = Selected();
  if (pending == Pending::kCancel) {
    if (index != dropped_index_ || TextOf(window) != dropped_text_) {
      SendMessageW(window, CB_SETCURSEL, dropped_index_, 0);
      if (dropped_index_ < 0) SetTextOf(window, dropped_text_);
    }
  } else if (index >= 0 && (pending == Pending::kPick || index != shown_index_)) {
    shown_index_ = index;
    Dispatch(static_cast<TComboBox*>(control)->OnClick);
  }
  Changed();
}

class ComboItems : public TStrings {
 public:
  explicit ComboItems(const TComboBox& box) : box_(box) {}

  void Add(const AnsiString& text) override {
    ComboOf(box_).entries_to_give.push_back(text);
    box_.native().Give();
  }

  void AddStrings(const std::vector<AnsiString>& texts) override {
    std::vector<AnsiString>& entries = ComboOf(box_).entries_to_give;
    entries.insert(entries.end(), texts.begin(), texts.end());
    box_.native().Give();
  }

 private:
  const TComboBox& box_;
};

}  // namespace

TComboBox::TComboBox(TForm& form, const AnsiString& name)
    : TControl(form, name,
               NewNative<ComboNative>(
                   form, {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0,
                          false})),
      Items(std::make_unique<ComboItems>(*this)) {}

AnsiString TComboBox::Text() const { return native().Text(); }

void TComboBox::SetText(const AnsiString& text) {
  native().SetText(text);
  ComboOf(*this).Changed();
}

void TComboBox::SetItemHeight(int height) {
  ComboOf(*this).item_height = height;
  native().LayoutWhenShown();
}

void TComboBox::Clear() {
  SendMessageW(WindowOf(*this), CB_RESETCONTENT, 0, 0);
  SetWindowTextW(WindowOf(*this), L"");
  ComboOf(*this).Changed();
}
