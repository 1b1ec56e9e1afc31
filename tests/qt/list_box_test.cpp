// The Qt side's virtual list: a list view over a model that asks OnData, read by a screen reader
// through Qt's accessible list, each row with its text, its state and its place.
#include <QAccessible>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <string>

#include "list_box_fixture.h"
#include "qt/native.h"

namespace {

QListView* ViewOf(const TListBox& list) { return static_cast<QListView*>(WidgetOf(list)); }

QModelIndex IndexOf(const TListBox& list, int row) { return ViewOf(list)->model()->index(row, 0); }

QAccessibleInterface* AccessibleOf(const TListBox& list) {
  return QAccessible::queryAccessibleInterface(ViewOf(list));
}

}  // namespace

// Every row is as tall as the first.
int ScreenfulOfRows(const TListBox& list) {
  const QListView* view = ViewOf(list);
  return view->viewport()->height() / view->visualRect(IndexOf(list, 0)).height() + 2;
}

bool RowIsInView(const TListBox& list, int row) {
  const QListView* view = ViewOf(list);
  return view->viewport()->rect().contains(view->visualRect(IndexOf(list, row)));
}

bool RowShows(const TListBox& list, int row) {
  const QListView* view = ViewOf(list);
  return view->viewport()->rect().intersects(view->visualRect(IndexOf(list, row)));
}

AnsiString RowAsRead(const TListBox& list, int row) {
  return AccessibleOf(list)->child(row)->text(QAccessible::Name).toStdString();
}

void ClickRow(TListBox& list, int row) {
  QListView* view = ViewOf(list);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(IndexOf(list, row)).center());
}

void DrawNow(TListBox& list) { ViewOf(list)->viewport()->repaint(); }

namespace {

TEST_F(ListBoxTest, IsReadAsAListByTheNameItWasGiven) {
  List().SetCount(20);
  ShowWithFocus();
  QAccessibleInterface* list = AccessibleOf(List());
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "搜尋步驟");
  EXPECT_TRUE(list->state().focusable);
  EXPECT_TRUE(list->state().focused);
  EXPECT_EQ(list->childCount(), 20);
}

// What Orca says of the row the focus is on: its text, selected, and its place, "3 of 20", from
// the row's index among the list's children and their number.
TEST_F(ListBoxTest, TheRowTheUserIsOnIsReadWithItsTextSelectedAndItsPlace) {
  List().SetCount(20);
  ShowWithFocus();
  QAccessibleInterface* list = AccessibleOf(List());
  for (const ReadRow& step : kReadRows) {
    SCOPED_TRACE(step.name);
    step.act(List());
    ProcessEvents();
    QAccessibleInterface* row = list->focusChild();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name).toStdString(),
              "第 " + std::to_string(step.row + 1) + " 步");
    EXPECT_TRUE(row->state().selected);
    EXPECT_TRUE(row->state().focused);
    EXPECT_EQ(list->indexOfChild(row), step.row);
    EXPECT_EQ(row->parent(), list);
  }
}

// A long row is cut at the list's edge as a native list box cuts it, with no scroll bar across:
// rows are as wide as the widest, and Qt measures one alone.
TEST_F(ListBoxTest, EveryRowIsAsWideAsTheListsClient) {
  List().OnData = [](int) -> AnsiString { return std::string(200, 'x'); };
  List().SetCount(20);
  ShowWithFocus();
  const QListView* view = ViewOf(List());
  for (const int row : {0, 1, 19}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(view->visualRect(IndexOf(List(), row)).width(), view->viewport()->width());
  }
  EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
}

}  // namespace
