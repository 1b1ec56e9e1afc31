#pragma once

#include <QKeyEvent>

#include <functional>

#include "../keys.h"

// The virtual-key code of the key pressed, 0 for a key that has none here.
TKey VirtualKeyOf(const QKeyEvent& event);

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

// The key given to a control's OnKeyDown first, through Dispatch: true, and the event accepted,
// when the handler took it (set it to 0), and the widget is to do nothing with it.
bool TakenByKeyDown(const std::function<void(TKey& key, TShiftState shift)>& on_key_down,
                    QKeyEvent& event);
