#pragma once

#include "application.h"

// The program's own choices where the platform leaves them open: the exception box's title and
// the faces that draw the form's font, Chinese included. Made before Initialize.
void ApplyProgramSettings(TApplication& application);
