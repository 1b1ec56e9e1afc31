#include "font.h"

#include <cstdlib>

#include "qt_text.h"

QFont ToQFont(const TFont& font) {
  // The form's font has no Chinese glyphs and is not on Linux desktops. Noto Sans CJK TC has them
  // all, in their Traditional forms whatever the locale, and Latin letters too.
  const QString family =
      font.Name == "MS Sans Serif" ? QStringLiteral("Noto Sans CJK TC") : ToQString(font.Name);
  QFont result(family);
  result.setPixelSize(std::abs(font.Height));
  return result;
}
