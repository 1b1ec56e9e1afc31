#pragma once

#include "ansi_string.h"
#include "list_box.h"

// A row's text from the list's OnData, run as every handler is (Dispatch): "" when the list has no
// OnData or it throws, its exception shown in the error box.
AnsiString RowText(const TListBox& list, int row);
