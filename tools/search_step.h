#pragma once

// The road network's window with a moment of a search marked on it, for the tools' pictures.

#include "Unit1.h"

// The search from 成功路 to 中山路 shown, and the road network's window opened on the step one
// move before the search's end is reached, with the shortest route: every kind of mark.
void ShowSearchStep(TForm1& form);
