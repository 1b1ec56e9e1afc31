#pragma once

// Quick ways to act on the window for tools, benchmarks and long test runs: each raises what its
// control raises for a user, and so runs the same handler, without waiting on a popup or on input.
// Each side does them with its own means.

#include "ansi_string.h"
#include "controls.h"

// Chooses the entry at index as the list does when the user picks it.
void Pick(TComboBox& box, int index);

int EntryCount(const TComboBox& box);

// The text of the entry at index.
AnsiString EntryAt(const TComboBox& box, int index);

// The index of the entry with exactly that text, -1 when there is none.
int FindEntry(const TComboBox& box, const AnsiString& text);

// Clicks a button or a radio button.
void Press(TControl& button);

void Fill(TEdit& field, const AnsiString& text);

// Lets the window handle what its commands left queued: painting, deferred deletions.
void ProcessEvents();
