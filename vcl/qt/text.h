#pragma once

#include <QString>

#include "ansi_string.h"

inline QString ToQString(const AnsiString& text) { return QString::fromStdString(text); }
inline AnsiString FromQString(const QString& text) { return text.toStdString(); }
