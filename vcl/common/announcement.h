#pragma once

#include "ansi_string.h"
#include "control.h"
#include "form.h"

// What an event handler shows away from the focus is said when the outermost handler returns: a
// screen reader speaks only what happens at the focus, and the result of a command lands in
// fields the user is not on.
class AnnouncementScope {
 public:
  AnnouncementScope();
  ~AnnouncementScope();
  AnnouncementScope(const AnnouncementScope&) = delete;
  AnnouncementScope& operator=(const AnnouncementScope&) = delete;
};

// The program has written the text of a field or a memo. Outside any handler (while the form is
// built) nothing is said.
void NoteShownText(const TControl& control);

// Something that no control shows, said after the shown texts.
void Announce(TForm& form, const AnsiString& text);

// A form that goes away takes what it had still to say with it.
void ForgetAnnouncements(const TForm& form);
