#pragma once

// The Qt tools' pictures of the windows, drawn by Qt off the screen.

#include "form.h"

// Qt's offscreen platform, unless the environment names another: before the application is made.
void DrawOffscreenByDefault();

// The form as Qt draws it, once it has handled what its commands left queued, saved as a PNG file;
// false, said on the standard error, when the file cannot be written.
bool SavePicture(TForm& form, const char* path);
