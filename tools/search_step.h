#pragma once

// The road network's window with a moment of a search marked on it, for the tools' pictures.

#include "Unit1.h"

// The search from 成功路 to 中山路 shown, and the road network's window opened on the moment one
// move before the search's end, with the shortest route: every kind of mark and the whole legend.
void ShowSearchStep(TForm1& form);
