#include "tree_view.h"

#include <windows.h>

#include <commctrl.h>

#include <vector>

#include "application.h"
#include "win32/keys.h"
#include "win32/native.h"
#include "win32/subclass.h"
#include "win32/wide_text.h"

namespace {

// The tree's part: its items by number, and whose doing a change of the selection is. A change the
// program makes is its own, any other the user's: the tree's notifications do not tell them apart.
// TVN_SELCHANGED's action is TVC_UNKNOWN for the program's TVM_SELECTITEM; and as the user closes
// a road by its sign with one of its connections selected, the selection moves up to the road
// after TVN_ITEMEXPANDED, with no TVN_SELCHANGED from Wine 8, so it is looked at once the click is
// done.
class TreeNative : public TControl::Native {
 public:
  using Native::Native;

  void Made(const RECT& bounds) override;
  LRESULT NotifiedBy(const NMHDR& header) override {
    if (program_changes_ > 0) return 0;
    if (header.code == TVN_SELCHANGEDW) Posted();
    if (header.code == TVN_ITEMEXPANDEDW) PostToControl(*this);
    return 0;
  }

  void Posted() override {
    if (Caret() == seen_) return;
    seen_ = Caret();
    Dispatch(static_cast<TTreeView*>(control)->OnChange);
  }

  HTREEITEM Caret() const {
    return reinterpret_cast<HTREEITEM>(SendMessageW(window, TVM_GETNEXTITEM, TVGN_CARET, 0));
  }

  // While one lives, what the tree does is the program's doing.
  class ProgramChange {
   public:
    explicit ProgramChange(TreeNative& tree) : tree_(tree) { ++tree_.program_changes_; }
    ~ProgramChange() {
      if (--tree_.program_changes_ == 0) tree_.seen_ = tree_.Caret();
    }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

   private:
    TreeNative& tree_;
  };

  std::vector<HTREEITEM> items;  // by item number

 private:
  int program_changes_ = 0;
  HTREEITEM seen_ = nullptr;  // the selection the program made or the user was last told of
};

TreeNative& TreeOf(const TTreeView& tree) { return static_cast<TreeNative&>(tree.native()); }

int NumberOf(HWND tree, HTREEITEM item) {
  if (item == nullptr) return TTreeView::kNoItem;
  TVITEMW data{};
  data.mask = TVIF_PARAM;
  data.hItem = item;
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
  return static_cast<int>(data.lParam);
}

TTreeView& TreeAt(HWND window) { return *static_cast<TTreeView*>(ControlAt(window)); }

// OnKeyDown sees each key before the tree does. Enter reaches the tree past the dialog manager,
// which would take it for the default button.
LRESULT CALLBACK TreeProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
Subclass tree_keys(TreeProc);

LRESULT CALLBACK TreeProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETDLGCODE:
      return WantingEnter(tree_keys.Original(window, message, wparam, lparam), lparam);
    case WM_KEYDOWN:
      if (TakenByKeyDown(TreeAt(window).OnKeyDown, wparam)) return 0;
      break;
    default:
      break;
  }
  return tree_keys.Original(window, message, wparam, lparam);
}

void TreeNative::Made(const RECT& /*bounds*/) { tree_keys.Take(window); }

}  // namespace

TTreeView::TTreeView(TForm& form, const AnsiString& name)
    : TControl(
          form, name,
          NewNative<TreeNative>(form, {.window_class = WC_TREEVIEWW,
                                       .style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                                                TVS_SHOWSELALWAYS | WS_TABSTOP,
                                       .ex_style = WS_EX_CLIENTEDGE,
                                       .at_once = true})) {}

void TTreeView::Clear() {
  TreeNative& tree = TreeOf(*this);
  const TreeNative::ProgramChange change(tree);
  SendMessageW(tree.window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
  tree.items.clear();
  items_.clear();
}

// The tree view works out its scroll bars and what is in view again after every insertion while
// it may redraw, a walk over all its items each time.
void TTreeView::BeginUpdate() { SendMessageW(WindowOf(*this), WM_SETREDRAW, FALSE, 0); }

void TTreeView::EndUpdate() {
  HWND window = WindowOf(*this);
  SendMessageW(window, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(window, nullptr, TRUE);
}

int TTreeView::Append(int parent, const AnsiString& text) {
  TreeNative& tree = TreeOf(*this);
  const std::wstring shown = Wide(text);
  TVINSERTSTRUCTW insert{};
  insert.hParent = parent == kNoItem ? TVI_ROOT : tree.items[static_cast<std::size_t>(parent)];
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = const_cast<wchar_t*>(shown.c_str());
  insert.item.lParam = Count();
  const TreeNative::ProgramChange change(tree);
  tree.items.push_back(reinterpret_cast<HTREEITEM>(
      SendMessageW(tree.window, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert))));
  items_.push_back({text, parent});
  return Count() - 1;
}

bool TTreeView::Expanded(int item) const {
  const TreeNative& tree = TreeOf(*this);
  return (SendMessageW(tree.window, TVM_GETITEMSTATE,
                       reinterpret_cast<WPARAM>(tree.items[static_cast<std::size_t>(item)]),
                       TVIS_EXPANDED) &
          TVIS_EXPANDED) != 0;
}

void TTreeView::SetExpanded(int item, bool expanded) {
  TreeNative& tree = TreeOf(*this);
  const TreeNative::ProgramChange change(tree);
  SendMessageW(tree.window, TVM_EXPAND, expanded ? TVE_EXPAND : TVE_COLLAPSE,
               reinterpret_cast<LPARAM>(tree.items[static_cast<std::size_t>(item)]));
}

int TTreeView::Selected() const { return NumberOf(WindowOf(*this), TreeOf(*this).Caret()); }

// The tree opens the item's parents and scrolls it into view itself.
void TTreeView::Select(int item) {
  TreeNative& tree = TreeOf(*this);
  const TreeNative::ProgramChange change(tree);
  SendMessageW(tree.window, TVM_SELECTITEM, TVGN_CARET,
               reinterpret_cast<LPARAM>(tree.items[static_cast<std::size_t>(item)]));
}
