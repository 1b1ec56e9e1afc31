#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>
#include <QWidget>

// The error box: a modal message box owned by the window, with an OK button, whose message a
// screen reader reads as the alert's description.
void ShowMessageBox(QWidget* owner, const QString& title, const QString& message);

// The interface of the box's message, which says it is the box's description; nullptr for every
// other object.
QAccessibleInterface* MessageBoxInterfaces(QObject* object);
