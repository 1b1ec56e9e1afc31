#pragma once

#include <QKeyEvent>

#include "../keys.h"

// The virtual-key code of the key pressed, 0 for a key that has none here.
TKey VirtualKeyOf(const QKeyEvent& event);

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
