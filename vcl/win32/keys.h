#pragma once

#include <windows.h>

#include <functional>

#include "../keys.h"

// The modifiers held as the message being handled was sent: GetKeyState follows the queue, so a
// key that is handled late still sees the Shift that was down as it was pressed.
TShiftState ShiftStateNow();

// A WM_KEYDOWN's key given to a control's OnKeyDown first, through Dispatch: true when the handler
// took it (set it to 0), and the control is to do nothing with it.
bool TakenByKeyDown(const std::function<void(TKey& key, TShiftState shift)>& on_key_down,
                    WPARAM wparam);

// What a control answers WM_GETDLGCODE with (wants, its own answer) for Enter to reach it past the
// dialog manager, which would take it for the default button; lparam is WM_GETDLGCODE's.
LRESULT WantingEnter(LRESULT wants, LPARAM lparam);
