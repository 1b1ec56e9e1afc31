#pragma once

// What a user does in the main window, done the quick ways of window_actions.h: for the tools that
// take the windows' pictures.

#include "Unit1.h"

// A route from start to destination, shown in the second mode.
void ShowRoute(TForm1& form, const AnsiString& start, const AnsiString& destination);

// The three add-road fields filled and 新增道路 pressed.
void AddRoad(TForm1& form, const AnsiString& road, const AnsiString& target,
             const AnsiString& distance);
