#include "qt/accessible_group.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QStringList>
#include <algorithm>

namespace {

AccessibleGroup* GroupOf(const QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  const auto* widget = static_cast<const QWidget*>(object);
  if (widget->parentWidget() == nullptr) return nullptr;
  for (QObject* sibling : widget->parentWidget()->children()) {
    auto* group = dynamic_cast<AccessibleGroup*>(sibling);
    if (group != nullptr && group->Members().contains(widget)) return group;
  }
  return nullptr;
}

class GroupAccessible : public QAccessibleObject {
 public:
  explicit GroupAccessible(AccessibleGroup* group) : QAccessibleObject(group) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Group()->parent());
  }
  QAccessibleInterface* child(int index) const override {
    return QAccessible::queryAccessibleInterface(Group()->Members().value(index));
  }
  int childCount() const override { return static_cast<int>(Group()->Members().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Group()->Members().indexOf(qobject_cast<QWidget*>(child->object())));
  }

  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? Group()->Name() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Grouping; }

  // Shown while a member is: a screen reader skips what is not shown.
  QAccessible::State state() const override {
    const QList<QWidget*> members = Group()->Members();
    QAccessible::State state;
    state.invisible = std::none_of(members.begin(), members.end(),
                                   [](QWidget* member) { return member->isVisible(); });
    return state;
  }

  QRect rect() const override {
    QRect rect;
    for (QWidget* member : Group()->Members()) {
      rect |= QRect(member->mapToGlobal(QPoint(0, 0)), member->size());
    }
    return rect;
  }

 private:
  AccessibleGroup* Group() const { return static_cast<AccessibleGroup*>(object()); }
};

// A widget's accessible children are its child widgets as Qt lists them, each group in the place
// of its first member. Worked out at every call: the widget's interface may be made before the
// group is.
class GroupingWidgetAccessible : public QAccessibleWidget {
 public:
  explicit GroupingWidgetAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override { return Children().value(index); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(Children().indexOf(child));
  }

 private:
  QList<QAccessibleInterface*> Children() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child == nullptr) continue;
      if (AccessibleGroup* group = GroupOf(child->object())) {
        child = QAccessible::queryAccessibleInterface(group);
      }
      if (!children.contains(child)) children.append(child);
    }
    return children;
  }
};

// Qt's own radio button interface, but with its group for its parent. A radio button that gets an
// interface before it joins a group has this one too, since an interface is made once.
class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QAbstractButton* button)
      : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QAccessibleInterface* parent() const override {
    if (AccessibleGroup* group = GroupOf(widget())) {
      return QAccessible::queryAccessibleInterface(group);
    }
    return QAccessibleWidget::parent();
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty()) return Button()->text();
    return QAccessibleWidget::text(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    state.pressed = Button()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) names.prepend(toggleAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action != toggleAction()) {
      QAccessibleWidget::doAction(action);
    } else if (widget()->isEnabled()) {
      Button()->toggle();
    }
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

}  // namespace

AccessibleGroup::AccessibleGroup(QWidget* parent, const QString& name,
                                 const QList<QWidget*>& members)
    : QObject(parent), name_(name), members_(members.begin(), members.end()) {}

QList<QWidget*> AccessibleGroup::Members() const {
  QList<QWidget*> members;
  for (const QPointer<QWidget>& member : members_) {
    if (!member.isNull()) members.append(member);
  }
  return members;
}

QAccessibleInterface* GroupInterfaces(const QString& class_name, QObject* object) {
  if (auto* group = dynamic_cast<AccessibleGroup*>(object)) return new GroupAccessible(group);
  if (class_name == QLatin1String("QRadioButton")) {
    return new RadioButtonAccessible(static_cast<QAbstractButton*>(object));
  }
  if (class_name == QLatin1String("QWidget") && object->isWidgetType()) {
    return new GroupingWidgetAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}
