#include "list_box.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QStyledItemDelegate>
#include <algorithm>

#include "application.h"
#include "common/row_text.h"
#include "qt/item_view_focus.h"
#include "qt/keys.h"
#include "qt/native.h"
#include "qt/text.h"

namespace {

// The rows as the view and screen readers ask for them: a row's text comes from OnData only as it
// is asked (a screen reader asks the accessible text first, and takes the shown one when it is
// empty).
class RowModel : public QAbstractListModel {
 public:
  RowModel(const TListBox& list, QObject* parent) : QAbstractListModel(parent), list_(list) {}

  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : list_.Count();
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return ToQString(RowText(list_, index.row()));
  }

  void RowsChanged() {
    if (list_.Count() > 0) emit dataChanged(index(0), index(list_.Count() - 1), {Qt::DisplayRole});
  }

  using QAbstractListModel::beginResetModel;
  using QAbstractListModel::endResetModel;

 private:
  const TListBox& list_;
};

// The rows as tall as a line of the font's text and no wider than the view, as a native list
// box's: the list view makes every row as wide as its widest, and with uniform sizes measures the
// last row alone, which would ask for its text. A line is measured without any row's.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    QStyleOptionViewItem line = option;
    line.features |= QStyleOptionViewItem::HasDisplay;
    line.text = QStringLiteral("中");
    const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    return {
        0,
        style->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), option.widget).height()};
  }
};

class ListWidget : public QListView {
 public:
  explicit ListWidget(QWidget* parent) : QListView(parent) {
    setUniformItemSizes(true);  // rows are measured once, not one by one
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
    setItemDelegate(new RowDelegate(this));
  }

  void Attach(TListBox& list) {
    list_ = &list;
    model = new RowModel(list, this);
    setModel(model);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      if (!selecting) Dispatch(list_->OnChange);
    });
  }

  RowModel* model = nullptr;  // owned by the view
  bool selecting = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (TakenByKeyDown(list_->OnKeyDown, *event)) return;
    QListView::keyPressEvent(event);
  }

  // The view's own search matches the typed letters against every row's text.
  void keyboardSearch(const QString&) override {}

  // With no current row the view takes every move to the first row; on a native list, End goes to
  // the last.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    if (action == MoveEnd && !currentIndex().isValid() && list_->Count() > 0) {
      return model->index(list_->Count() - 1);
    }
    return QListView::moveCursor(action, modifiers);
  }

  // The view makes its first row the current one as the focus comes in with none, unselected, and
  // Down would move on to the second: on a native list, Down selects the first.
  void focusInEvent(QFocusEvent* event) override {
    const bool had_current = currentIndex().isValid();
    QListView::focusInEvent(event);
    if (!had_current && !selectionModel()->hasSelection()) {
      selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    TellCurrentItemAfterFocus(*this);
  }

 private:
  TListBox* list_ = nullptr;
};

ListWidget* ListOf(const TListBox& list) { return static_cast<ListWidget*>(WidgetOf(list)); }

}  // namespace

TListBox::TListBox(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<ListWidget>(form, name)) {
  ListOf(*this)->Attach(*this);
}

void TListBox::SetCount(int count) {
  ListWidget* list = ListOf(*this);
  const int selected = ItemIndex();
  list->selecting = true;
  list->model->beginResetModel();
  count_ = std::max(count, 0);
  list->model->endResetModel();
  list->selecting = false;
  if (selected < count_) SetItemIndex(selected);
}

void TListBox::Refresh() { ListOf(*this)->model->RowsChanged(); }

int TListBox::ItemIndex() const {
  const QModelIndexList selected = ListOf(*this)->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? kNoItem : selected.front().row();
}

void TListBox::SetItemIndex(int row) {
  ListWidget* list = ListOf(*this);
  const QModelIndex index = row >= 0 && row < count_ ? list->model->index(row) : QModelIndex();
  list->selecting = true;
  if (index.isValid()) {
    list->setCurrentIndex(index);
  } else {
    list->selectionModel()->clear();
  }
  list->selecting = false;
  if (index.isValid()) list->scrollTo(index);
}
