#include "tree_view.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTreeWidget>
#include <vector>

#include "application.h"
#include "qt/item_view_focus.h"
#include "qt/keys.h"
#include "qt/native.h"
#include "qt/text.h"

namespace {

class TreeWidget : public QTreeWidget {
 public:
  explicit TreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setHeaderLabels({QString()});  // a screen reader still finds the hidden header, by default "1"
    setUniformRowHeights(true);    // rows are measured once, not one by one
  }

  void Attach(TTreeView& tree) {
    tree_ = &tree;
    connect(this, &QTreeWidget::currentItemChanged, this, [this] {
      if (!selecting) Dispatch(tree_->OnChange);
    });
    connect(this, &QTreeView::expanded, this, &TreeWidget::RowsMoved);
    connect(this, &QTreeView::collapsed, this, &TreeWidget::RowsMoved);
  }

  std::vector<QTreeWidgetItem*> items;  // by item number
  bool selecting = false;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (TakenByKeyDown(tree_->OnKeyDown, *event)) return;
    QTreeWidget::keyPressEvent(event);
  }

  // Qt 6.8's accessible tree keeps the items it has handed out by their row in view (Qt 6.4 made
  // each anew), and only a change of the model makes it forget them. Opening or closing a road
  // moves the rows below it and changes no model: each row would still read as the item that was
  // there. So the tree is told its rows are all new, which it hears through the accessibility
  // bridge when a screen reader listens, and directly when none does.
  void RowsMoved() {
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    if (QAccessible::isActive()) {
      QAccessible::updateAccessibility(&reset);
    } else if (QAccessibleTableInterface* table =
                   QAccessible::queryAccessibleInterface(this)->tableInterface()) {
      table->modelChange(&reset);
    }
  }

  void focusInEvent(QFocusEvent* event) override {
    QTreeWidget::focusInEvent(event);
    TellCurrentItemAfterFocus(*this);
  }

 private:
  TTreeView* tree_ = nullptr;
};

TreeWidget* TreeOf(const TTreeView& tree) { return static_cast<TreeWidget*>(WidgetOf(tree)); }

}  // namespace

TTreeView::TTreeView(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<TreeWidget>(form, name)) {
  TreeOf(*this)->Attach(*this);
}

void TTreeView::BeginUpdate() { TreeOf(*this)->setUpdatesEnabled(false); }

void TTreeView::EndUpdate() { TreeOf(*this)->setUpdatesEnabled(true); }

void TTreeView::Clear() {
  TreeWidget* tree = TreeOf(*this);
  tree->selecting = true;
  tree->clear();
  tree->selecting = false;
  tree->items.clear();
  items_.clear();
}

int TTreeView::Append(int parent, const AnsiString& text) {
  TreeWidget* tree = TreeOf(*this);
  auto* item = new QTreeWidgetItem(QStringList{ToQString(text)});  // owned by the tree
  item->setData(0, Qt::UserRole, Count());
  if (parent == kNoItem) {
    tree->addTopLevelItem(item);
  } else {
    tree->items[static_cast<std::size_t>(parent)]->addChild(item);
  }
  tree->items.push_back(item);
  items_.push_back({text, parent});
  return Count() - 1;
}

bool TTreeView::Expanded(int item) const {
  return TreeOf(*this)->items[static_cast<std::size_t>(item)]->isExpanded();
}

void TTreeView::SetExpanded(int item, bool expanded) {
  TreeOf(*this)->items[static_cast<std::size_t>(item)]->setExpanded(expanded);
}

int TTreeView::Selected() const {
  const QTreeWidgetItem* current = TreeOf(*this)->currentItem();
  return current == nullptr ? kNoItem : current->data(0, Qt::UserRole).toInt();
}

void TTreeView::Select(int item) {
  TreeWidget* tree = TreeOf(*this);
  QTreeWidgetItem* selected = tree->items[static_cast<std::size_t>(item)];
  for (QTreeWidgetItem* parent = selected->parent(); parent != nullptr; parent = parent->parent()) {
    parent->setExpanded(true);
  }
  tree->selecting = true;
  tree->setCurrentItem(selected);
  tree->selecting = false;
  tree->scrollToItem(selected);
}
