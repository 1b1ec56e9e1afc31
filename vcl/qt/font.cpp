#include "qt/font.h"

#include <QStringList>
#include <cstdlib>

#include "common/font_faces.h"
#include "qt/text.h"

// Qt takes the first of the families that the system has.
QFont ToQFont(const TFont& font) {
  QStringList families;
  for (const AnsiString& face : FacesFor(font)) families.append(ToQString(face));
  QFont result;
  result.setFamilies(families);
  result.setPixelSize(std::abs(font.Height));
  return result;
}
