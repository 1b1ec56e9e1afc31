#pragma once

#include "ansi_string.h"
#include "control.h"
#include "form.h"

// What each side gives the code that both sides share.

// The caption of the label that names the control, "" when none does.
AnsiString LabelCaptionOf(const TControl& control);

// Tells a screen reader the text at once, wherever the focus is, without drawing anything.
void SayNotice(TForm& form, const AnsiString& text);
