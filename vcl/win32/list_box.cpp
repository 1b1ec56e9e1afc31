#include "list_box.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>

#include "application.h"
#include "common/row_text.h"
#include "win32/keys.h"
#include "win32/native.h"
#include "win32/subclass.h"
#include "win32/wide_text.h"

namespace {

// The list's part: a list view that holds no rows of its own (LVS_OWNERDATA) and asks each text
// as it draws or is read (LVN_GETDISPINFOW), in one column as wide as the client. A change of the
// selection is the user's unless the program makes it: the list view's notifications do not tell
// them apart, and a move sends one for the row left and one for the row arrived at, so the change
// is looked at once they are both done.
class ListNative : public TControl::Native {
 public:
  using Native::Native;

  void Made(const RECT& bounds) override;
  void Take() override;
  LRESULT NotifiedBy(const NMHDR& header) override;

  void Posted() override {
    if (Selected() == seen_) return;
    seen_ = Selected();
    Dispatch(List().OnChange);
  }

  int Selected() const {
    if (window == nullptr) return selected_to_give;
    return static_cast<int>(SendMessageW(window, LVM_GETNEXTITEM, -1, LVNI_SELECTED));
  }

  // The row to select, none for kNoItem or a row the list does not have; given at once to a window
  // made already.
  void Choose(int row, bool even_if_selected);

  void FitColumn() {
    RECT client;
    GetClientRect(window, &client);
    if (SendMessageW(window, LVM_GETCOLUMNWIDTH, 0, 0) != client.right) {
      SendMessageW(window, LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(client.right, 0));
    }
  }

  TListBox& List() const { return *static_cast<TListBox*>(control); }

  // While one lives, what the list does is the program's doing.
  class ProgramChange {
   public:
    explicit ProgramChange(ListNative& list) : list_(list) { ++list_.program_changes_; }
    ~ProgramChange() {
      if (--list_.program_changes_ == 0) list_.seen_ = list_.Selected();
    }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

   private:
    ListNative& list_;
  };

 private:
  void Select(int row);

  int given_count_ = -1;  // what the window has
  int selected_to_give = TListBox::kNoItem;
  enum class Selection { kNotDue, kIfChanged, kAlways } selection_due_ = Selection::kNotDue;
  // The list view may read a text it was given until two more LVN_GETDISPINFOW have come.
  std::array<std::wstring, 3> texts_;
  std::size_t next_text_ = 0;
  int program_changes_ = 0;
  int seen_ = TListBox::kNoItem;  // the selection the program made or the user was last told of
};

ListNative& ListOf(const TListBox& list) { return static_cast<ListNative&>(list.native()); }

// OnKeyDown sees each key before the list does. Enter reaches the list past the dialog manager,
// which would take it for the default button. The column follows the client's width, which a
// vertical scroll bar coming or going changes too.
LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
Subclass list_keys(ListProc);

LRESULT CALLBACK ListProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE:
      return WantingEnter(list_keys.Original(window, message, wparam, lparam), lparam);
    case WM_KEYDOWN:
      if (TakenByKeyDown(static_cast<TListBox*>(ControlAt(window))->OnKeyDown, wparam)) return 0;
      break;
    case WM_SIZE: {
      const LRESULT result = list_keys.Original(window, message, wparam, lparam);
      ListOf(*static_cast<TListBox*>(ControlAt(window))).FitColumn();
      return result;
    }
    default:
      break;
  }
  return list_keys.Original(window, message, wparam, lparam);
}

void ListNative::Made(const RECT& bounds) {
  list_keys.Take(window);
  SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER,
               LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = bounds.right - bounds.left;
  SendMessageW(window, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

// The count before the selection, which must be one of the rows.
void ListNative::Take() {
  Native::Take();
  if (given_count_ != List().Count()) {
    {
      const ProgramChange change(*this);
      SendMessageW(window, LVM_SETITEMCOUNT, List().Count(), 0);
    }
    given_count_ = List().Count();
    FitColumn();
  }
  const Selection due = selection_due_;
  selection_due_ = Selection::kNotDue;
  if (due == Selection::kAlways ||
      (due == Selection::kIfChanged && Selected() != selected_to_give)) {
    Select(selected_to_give);
  }
}

void ListNative::Choose(int row, bool even_if_selected) {
  selected_to_give = row >= 0 && row < List().Count() ? row : TListBox::kNoItem;
  selection_due_ = even_if_selected ? Selection::kAlways : Selection::kIfChanged;
  Give();
}

LRESULT ListNative::NotifiedBy(const NMHDR& header) {
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      LVITEMW& item =
          const_cast<NMLVDISPINFOW&>(reinterpret_cast<const NMLVDISPINFOW&>(header)).item;
      if ((item.mask & LVIF_TEXT) == 0) return 0;
      std::wstring& text = texts_[next_text_];
      next_text_ = (next_text_ + 1) % texts_.size();
      text = Wide(RowText(List(), item.iItem));
      item.pszText = text.data();
      return 0;
    }
    case LVN_ODFINDITEMW:  // the typed letters would be matched against every row's text
      return -1;
    case LVN_ITEMCHANGED:
      if (program_changes_ == 0) PostToControl(*this);
      return 0;
    default:
      return 0;
  }
}

// The row the keys move from is the focused one, and a screen reader follows the focused row. The
// row selected is let go first: Wine's list view takes a time linear in its rows to select one
// while another is selected (10 ms at 10,000 rows), and almost none once it is not.
void ListNative::Select(int row) {
  const ProgramChange change(*this);
  LVITEMW state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  if (const int selected = Selected(); selected >= 0 && selected != row) {
    SendMessageW(window, LVM_SETITEMSTATE, selected, reinterpret_cast<LPARAM>(&state));
  }
  if (row == TListBox::kNoItem) return;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(window, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
  SendMessageW(window, LVM_SETSELECTIONMARK, 0, row);
  SendMessageW(window, LVM_ENSUREVISIBLE, row, FALSE);
}

}  // namespace

TListBox::TListBox(TForm& form, const AnsiString& name)
    : TControl(form, name,
               NewNative<ListNative>(form, {WC_LISTVIEWW,
                                            LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER |
                                                LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
                                            WS_EX_CLIENTEDGE})) {}

void TListBox::SetCount(int count) {
  const int selected = ItemIndex();
  count_ = std::max(count, 0);
  ListOf(*this).Choose(selected, false);
}

void TListBox::Refresh() {
  if (HWND window = native().window) InvalidateRect(window, nullptr, FALSE);
}

int TListBox::ItemIndex() const { return ListOf(*this).Selected(); }

void TListBox::SetItemIndex(int row) { ListOf(*this).Choose(row, true); }
