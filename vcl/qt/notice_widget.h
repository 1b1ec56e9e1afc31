#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

// Qt 6.8 tells screen readers a text of its own accord (QAccessibleAnnouncementEvent, AT-SPI's
// announcement); before it, a notice is a widget that appears.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// A window's spoken notice: a widget of the accessible role Notification that is never drawn.
// Screen readers speak a notification as it appears, wherever the focus is, so each text appears
// anew.
class NoticeWidget : public QWidget {
 public:
  explicit NoticeWidget(QWidget* window);
  void Say(const QString& text);
};

#endif
