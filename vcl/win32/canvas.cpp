#include <cmath>

#include "win32/canvas.h"
#include "win32/native.h"
#include "win32/wide_text.h"

using namespace Gdiplus::DllExports;
using Gdiplus::ARGB;
using Gdiplus::GpPointF;

namespace {

int gdi_plus_users = 0;
ULONG_PTR gdi_plus_token = 0;

// In pen widths, as the Qt side's.
constexpr Gdiplus::REAL kDashes[] = {3, 2};

ARGB ToArgb(TColor color) {
  return 0xFF000000u | RedOf(color) << 16 | GreenOf(color) << 8 | BlueOf(color);
}

}  // namespace

GdiPlusUse::GdiPlusUse() {
  if (gdi_plus_users++ > 0) return;
  const Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&gdi_plus_token, &input, nullptr);
}

GdiPlusUse::~GdiPlusUse() {
  if (--gdi_plus_users == 0) Gdiplus::GdiplusShutdown(gdi_plus_token);
}

GdiCanvas::GdiCanvas(const TForm& form) : form_(form), measuring_(CreateCompatibleDC(nullptr)) {}

GdiCanvas::~GdiCanvas() {
  End();
  DeleteDC(measuring_);
}

double GdiCanvas::Scale() const { return form_.native().dpi / 96.0; }

// The canvas draws in the designer's pixels: GDI+ scales them, and a pixel covers the square from
// its top left corner, as on every side, rather than the one around it.
void GdiCanvas::Begin(HDC dc) {
  End();
  dc_ = dc;
  if (GdipCreateFromHDC(dc, &graphics_) != Gdiplus::Ok) {
    graphics_ = nullptr;
    return;
  }
  GdipSetSmoothingMode(graphics_, Gdiplus::SmoothingModeAntiAlias);
  GdipSetPixelOffsetMode(graphics_, Gdiplus::PixelOffsetModeHalf);
  const auto scale = static_cast<Gdiplus::REAL>(Scale());
  GdipScaleWorldTransform(graphics_, scale, scale, Gdiplus::MatrixOrderPrepend);
  GdipCreatePen1(ToArgb(Pen.Color), 1, Gdiplus::UnitWorld, &pen_);
  GdipSetPenLineJoin(pen_, Gdiplus::LineJoinRound);
  pen_style_ = psSolid;
  GdipCreateSolidFill(ToArgb(Brush.Color), &brush_);
  GdipCreatePath(Gdiplus::FillModeAlternate, &path_);
}

void GdiCanvas::End() {
  if (path_ != nullptr) GdipDeletePath(path_);
  if (brush_ != nullptr) GdipDeleteBrush(brush_);
  if (pen_ != nullptr) GdipDeletePen(pen_);
  if (graphics_ != nullptr) GdipDeleteGraphics(graphics_);
  path_ = nullptr;
  brush_ = nullptr;
  pen_ = nullptr;
  graphics_ = nullptr;
  dc_ = nullptr;
}

bool GdiCanvas::Ready() {
  if (graphics_ == nullptr) return false;
  GdipSetPenColor(pen_, ToArgb(Pen.Color));
  GdipSetPenWidth(pen_, static_cast<Gdiplus::REAL>(Pen.Width));
  if (Pen.Style != pen_style_) {
    pen_style_ = Pen.Style;
    if (pen_style_ == psDash) {
      GdipSetPenDashArray(pen_, kDashes, 2);
    } else {
      GdipSetPenDashStyle(pen_, Gdiplus::DashStyleSolid);
    }
  }
  GdipSetSolidFillColor(brush_, ToArgb(Brush.Color));
  return true;
}

GpPointF* GdiCanvas::ToPoints(std::span<const TPointF> points) {
  points_.clear();
  for (const TPointF& point : points) {
    points_.push_back(
        GpPointF(static_cast<Gdiplus::REAL>(point.X), static_cast<Gdiplus::REAL>(point.Y)));
  }
  return points_.data();
}

void GdiCanvas::FillRect(const TRectF& rect) {
  if (!Ready()) return;
  GdipFillRectangle(graphics_, brush_, static_cast<Gdiplus::REAL>(rect.Left),
                    static_cast<Gdiplus::REAL>(rect.Top),
                    static_cast<Gdiplus::REAL>(rect.Right - rect.Left),
                    static_cast<Gdiplus::REAL>(rect.Bottom - rect.Top));
}

void GdiCanvas::RoundRect(const TRectF& rect, double radius) {
  if (!Ready()) return;
  const double width = rect.Right - rect.Left;
  const double height = rect.Bottom - rect.Top;
  const auto d = static_cast<Gdiplus::REAL>(2 * std::min(radius, std::min(width, height) / 2));
  const auto left = static_cast<Gdiplus::REAL>(rect.Left);
  const auto top = static_cast<Gdiplus::REAL>(rect.Top);
  const auto right = static_cast<Gdiplus::REAL>(rect.Right) - d;
  const auto bottom = static_cast<Gdiplus::REAL>(rect.Bottom) - d;
  GdipResetPath(path_);
  if (d > 0) {
    GdipAddPathArc(path_, left, top, d, d, 180, 90);
    GdipAddPathArc(path_, right, top, d, d, 270, 90);
    GdipAddPathArc(path_, right, bottom, d, d, 0, 90);
    GdipAddPathArc(path_, left, bottom, d, d, 90, 90);
  } else {
    GdipAddPathRectangle(path_, left, top, static_cast<Gdiplus::REAL>(width),
                         static_cast<Gdiplus::REAL>(height));
  }
  GdipClosePathFigure(path_);
  GdipFillPath(graphics_, brush_, path_);
  GdipDrawPath(graphics_, pen_, path_);
}

void GdiCanvas::Polyline(std::span<const TPointF> points) {
  if (points.size() < 2 || !Ready()) return;
  GdipDrawLines(graphics_, pen_, ToPoints(points), static_cast<INT>(points.size()));
}

void GdiCanvas::Polygon(std::span<const TPointF> points) {
  if (points.size() < 2 || !Ready()) return;
  const GpPointF* shape = ToPoints(points);
  GdipFillPolygon(graphics_, brush_, shape, static_cast<INT>(points.size()),
                  Gdiplus::FillModeAlternate);
  GdipDrawPolygon(graphics_, pen_, shape, static_cast<INT>(points.size()));
}

HFONT GdiCanvas::UseFont() {
  HFONT font = fonts_.Get(Font, form_.native().dpi, ANTIALIASED_QUALITY);
  SelectObject(measuring_, font);
  return font;
}

// GDI draws on whole device pixels: the place is rounded at the device's scale.
void GdiCanvas::TextRect(const TRectF& rect, double x, double y, const AnsiString& text) {
  if (graphics_ == nullptr) return;
  HFONT font = UseFont();
  HDC dc = nullptr;
  if (GdipGetDC(graphics_, &dc) != Gdiplus::Ok) return;
  const double scale = Scale();
  const RECT clip{static_cast<LONG>(std::floor(rect.Left * scale)),
                  static_cast<LONG>(std::floor(rect.Top * scale)),
                  static_cast<LONG>(std::ceil(rect.Right * scale)),
                  static_cast<LONG>(std::ceil(rect.Bottom * scale))};
  const std::wstring shown = Wide(text);
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, FontColor);  // TColor is a COLORREF
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  ExtTextOutW(dc, static_cast<int>(std::lround(x * scale)),
              static_cast<int>(std::lround(y * scale)), ETO_CLIPPED, &clip, shown.c_str(),
              static_cast<UINT>(shown.size()), nullptr);
  SelectObject(dc, previous);
  GdipReleaseDC(graphics_, dc);
}

double GdiCanvas::TextWidth(const AnsiString& text) {
  UseFont();
  const std::wstring measured = Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(measuring_, measured.c_str(), static_cast<int>(measured.size()), &size);
  return size.cx / Scale();
}

double GdiCanvas::TextHeight() {
  UseFont();
  TEXTMETRICW metrics{};
  GetTextMetricsW(measuring_, &metrics);
  return metrics.tmHeight / Scale();
}
