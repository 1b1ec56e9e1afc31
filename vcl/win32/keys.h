#pragma once

#include "../keys.h"

// The modifiers held as the message being handled was sent: GetKeyState follows the queue, so a
// key that is handled late still sees the Shift that was down as it was pressed.
TShiftState ShiftStateNow();
