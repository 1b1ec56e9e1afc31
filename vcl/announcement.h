#pragma once

#include <QString>
#include <QWidget>

// A window's spoken notice: a widget of the accessible role Notification that is never drawn.
// Screen readers speak a notification as it appears, wherever the focus is, so each text appears
// anew.
class AnnouncementWidget : public QWidget {
 public:
  explicit AnnouncementWidget(QWidget* window);
  void Say(const QString& text);
};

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

// The program has written the text of a line edit or a plain text edit. Outside any handler (while
// the form is built) nothing is said.
void NoteShownText(QWidget* control);

// Something that no control shows, said after the shown texts.
void Announce(QWidget* window, const QString& text);
