#pragma once

#include <windows.h>

#include <gdiplus.h>

#include <span>
#include <vector>

#include "../canvas.h"
#include "form.h"
#include "win32/font.h"

// GDI+ as long as one lives: started with the first, shut down with the last.
class GdiPlusUse {
 public:
  GdiPlusUse();
  ~GdiPlusUse();
  GdiPlusUse(const GdiPlusUse&) = delete;
  GdiPlusUse& operator=(const GdiPlusUse&) = delete;
};

// The canvas of a control of the form, at the form's DPI. Shapes go through GDI+, which smooths
// them on Windows (Wine 8's GDI+ does not, and draws them as GDI does); text goes through GDI in
// a font smoothed in shades of grey, not ClearType's colours, which would tint the text in a
// picture whose colours carry meaning, and is measured by the same GDI that draws it.
class GdiCanvas : public TCanvas {
 public:
  explicit GdiCanvas(const TForm& form);
  ~GdiCanvas() override;
  GdiCanvas(const GdiCanvas&) = delete;
  GdiCanvas& operator=(const GdiCanvas&) = delete;

  // Painting on the device context, whose origin is the control's top left, until End.
  void Begin(HDC dc);
  void End();

  void FillRect(const TRectF& rect) override;
  void RoundRect(const TRectF& rect, double radius) override;
  void Polyline(std::span<const TPointF> points) override;
  void Polygon(std::span<const TPointF> points) override;
  void TextRect(const TRectF& rect, double x, double y, const AnsiString& text) override;
  double TextWidth(const AnsiString& text) override;
  double TextHeight() override;

 private:
  double Scale() const;
  // The brush and pen set from the canvas's; false outside painting.
  bool Ready();
  // The font selected into the measuring context, and the one returned for drawing.
  HFONT UseFont();
  Gdiplus::GpPointF* ToPoints(std::span<const TPointF> points);

  GdiPlusUse gdi_plus_;
  const TForm& form_;
  FontCache fonts_;
  HDC measuring_ = nullptr;
  HDC dc_ = nullptr;
  Gdiplus::GpGraphics* graphics_ = nullptr;
  Gdiplus::GpPen* pen_ = nullptr;
  TPenStyle pen_style_ = psSolid;  // pen_'s
  Gdiplus::GpSolidFill* brush_ = nullptr;
  Gdiplus::GpPath* path_ = nullptr;
  std::vector<Gdiplus::GpPointF> points_;
};
