#pragma once

#include <QObject>

// Whether the object is the widget behind a TPaintBox, which screen readers are given as a picture.
bool IsPaintBox(const QObject* object);
