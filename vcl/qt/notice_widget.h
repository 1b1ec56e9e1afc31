#pragma once

#include <QString>
#include <QWidget>

// A window's spoken notice: a widget of the accessible role Notification that is never drawn.
// Screen readers speak a notification as it appears, wherever the focus is, so each text appears
// anew.
class NoticeWidget : public QWidget {
 public:
  explicit NoticeWidget(QWidget* window);
  void Say(const QString& text);
};
