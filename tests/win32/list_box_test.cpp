// The Win32 side's virtual list: a list view of LVS_OWNERDATA whose texts come through
// LVN_GETDISPINFOW, read by a screen reader as the list view answers for its rows (the focused and
// selected row, its text, the number of rows), named by a hidden static right before it, its one
// column as wide as its client.
#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "list_box_fixture.h"
#include "win32/native.h"
#include "win32/wide_text.h"
#include "win32_user.h"

namespace {

HWND ListWindow(const TListBox& list) { return WindowOf(list); }

RECT RowRect(const TListBox& list, int row) {
  RECT rect{};
  rect.left = LVIR_BOUNDS;
  SendMessageW(ListWindow(list), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

int Next(const TListBox& list, UINT flags) {
  return static_cast<int>(SendMessageW(ListWindow(list), LVM_GETNEXTITEM, -1, flags));
}

}  // namespace

int ScreenfulOfRows(const TListBox& list) {
  return static_cast<int>(SendMessageW(ListWindow(list), LVM_GETCOUNTPERPAGE, 0, 0)) + 2;
}

bool RowIsInView(const TListBox& list, int row) {
  RECT client;
  GetClientRect(ListWindow(list), &client);
  const RECT rect = RowRect(list, row);
  return rect.top >= client.top && rect.bottom <= client.bottom;
}

bool RowShows(const TListBox& list, int row) {
  RECT client;
  GetClientRect(ListWindow(list), &client);
  const RECT rect = RowRect(list, row);
  return rect.bottom > client.top && rect.top < client.bottom;
}

// As a screen reader in another process asks: the list view asks the program for the text.
AnsiString RowAsRead(const TListBox& list, int row) {
  std::wstring text(1024, L'\0');
  LVITEMW item{};
  item.iSubItem = 0;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  const auto length = static_cast<std::size_t>(
      SendMessageW(ListWindow(list), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
  return Utf8(std::wstring(item.pszText, length));
}

void ClickRow(TListBox& list, int row) { ClickInside(ListWindow(list), RowRect(list, row)); }

void DrawNow(TListBox& list) { UpdateWindow(ListWindow(list)); }

namespace {

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  return std::wstring(name, GetClassNameW(window, name, 64));
}

// Windows (oleacc and UI Automation's proxies alike) names a list view by the static text right
// before it in z-order, a hidden one too. Wine 8's oleacc has no proxy for list views and names
// it by nothing: the name is checked by the window that Windows takes it from.
TEST_F(ListBoxTest, IsNamedByAHiddenStaticRightBeforeIt) {
  List().SetCount(20);
  ShowWithFocus();
  HWND label = GetWindow(ListWindow(List()), GW_HWNDPREV);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(ClassOf(label), L"Static");
  EXPECT_EQ(TextOf(label), "搜尋步驟");
  EXPECT_FALSE(IsWindowVisible(label));
  EXPECT_EQ(ClassOf(ListWindow(List())), L"SysListView32");
}

// A screen reader follows the focused row, reads it as selected, and says its place from its
// index and the number of rows: "3 of 20".
TEST_F(ListBoxTest, TheRowTheUserIsOnIsReadWithItsTextSelectedAndItsPlace) {
  List().SetCount(20);
  ShowWithFocus();
  HWND window = ListWindow(List());
  EXPECT_EQ(SendMessageW(window, LVM_GETITEMCOUNT, 0, 0), 20);
  for (const ReadRow& step : kReadRows) {
    SCOPED_TRACE(step.name);
    step.act(List());
    ProcessEvents();
    EXPECT_EQ(Next(List(), LVNI_FOCUSED), step.row);
    EXPECT_EQ(Next(List(), LVNI_SELECTED), step.row);
    EXPECT_EQ(SendMessageW(window, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    asked.clear();
    EXPECT_EQ(RowAsRead(List(), step.row), "第 " + std::to_string(step.row + 1) + " 步");
    EXPECT_EQ(asked, std::set<int>{step.row});
  }
}

struct ColumnCase {
  const char* name;
  int count;
  int width;  // of the list, in the designer's pixels
};

// With or without the vertical scroll bar, whose coming and going changes the client's width.
const ColumnCase kColumns[] = {
    {"rows that fit", 5, 300},
    {"rows with a scroll bar", 20000, 300},
    {"the list made narrower", 20000, 200},
    {"rows that fit again", 3, 200},
};

TEST_F(ListBoxTest, ItsColumnIsAsWideAsTheClient) {
  ShowWithFocus();
  HWND window = ListWindow(List());
  for (const ColumnCase& row : kColumns) {
    SCOPED_TRACE(row.name);
    List().SetCount(row.count);
    List().SetBounds(10, 10, row.width, 200);
    ProcessEvents();
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(SendMessageW(window, LVM_GETCOLUMNWIDTH, 0, 0), client.right);
    const bool scrolls = (GetWindowLongPtrW(window, GWL_STYLE) & WS_VSCROLL) != 0;
    EXPECT_EQ(scrolls, row.count > 5);
  }
}

}  // namespace
