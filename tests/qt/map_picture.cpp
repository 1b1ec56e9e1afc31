// The picture as the widget draws it for the screen, at the desktop's scale (QT_SCALE_FACTOR).
#include "map_picture.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <cmath>

#include "qt/font.h"
#include "qt/native.h"
#include "qt/text.h"

namespace {

double DesktopScale() {
  bool ok = false;
  const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok ? scale : 1.0;
}

class QtPicture : public MapPicture {
 public:
  explicit QtPicture(QImage image) : image_(std::move(image)) {}

  Rgb At(MapPoint client) const override {
    const double scale = image_.devicePixelRatio();
    const QColor colour = image_.pixelColor(static_cast<int>(std::floor(client.x * scale)),
                                            static_cast<int>(std::floor(client.y * scale)));
    return {colour.red(), colour.green(), colour.blue()};
  }

 private:
  QImage image_;
};

}  // namespace

std::unique_ptr<MapPicture> PictureOf(TForm2& map) {
  auto* area = static_cast<QAbstractScrollArea*>(WidgetOf(*map.PaintBox1));
  QImage image = area->viewport()->grab().toImage();
  EXPECT_DOUBLE_EQ(image.devicePixelRatio(), DesktopScale());
  return std::make_unique<QtPicture>(std::move(image));
}

// Through the picture's own widget, at its screen's resolution.
double ScreenTextWidth(TForm2& map, const TFont& font, const AnsiString& text) {
  auto* area = static_cast<QAbstractScrollArea*>(WidgetOf(*map.PaintBox1));
  return QFontMetricsF(ToQFont(font), area->viewport()).horizontalAdvance(ToQString(text));
}
