#pragma once

#include <QAccessibleInterface>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

// Sibling controls that a screen reader presents as one named group, though the window draws
// nothing around them: the group stands in their place among the window's accessible children and
// is their accessible parent. A screen reader then names the group once as the focus enters it and
// counts a member's place among the group's members alone.
class AccessibleGroup : public QObject {
 public:
  AccessibleGroup(QWidget* parent, const QString& name, const QList<QWidget*>& members);
  QString Name() const { return name_; }
  QList<QWidget*> Members() const;

 private:
  QString name_;
  QList<QPointer<QWidget>> members_;
};

// The interfaces that carry the groups: the group itself, a widget whose children may be grouped,
// and a radio button, which may be a member. nullptr for every other object.
QAccessibleInterface* GroupInterfaces(const QString& class_name, QObject* object);
