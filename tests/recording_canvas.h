#pragma once

// The painter's calls, with the side's canvas measuring: the texts it draws, where and how wide,
// and the lines and rounded rectangles with the pens they were drawn in.

#include <span>
#include <vector>

#include "ansi_string.h"
#include "canvas.h"

class RecordingCanvas : public TCanvas {
 public:
  explicit RecordingCanvas(TCanvas& measuring) : measuring_(measuring) {}

  struct Text {
    AnsiString text;
    double left, right, top, bottom;
  };
  struct Line {
    std::vector<TPointF> points;
    TPen pen;
  };
  struct Rounded {
    TRectF rect;
    TPen pen;
  };
  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<Rounded> rounded;

  void FillRect(const TRectF&) override {}
  void RoundRect(const TRectF& rect, double) override { rounded.push_back({rect, Pen}); }
  void Polyline(std::span<const TPointF> points) override {
    lines.push_back({{points.begin(), points.end()}, Pen});
  }
  void Polygon(std::span<const TPointF>) override {}
  void TextRect(const TRectF&, double x, double y, const AnsiString& text) override {
    texts.push_back({text, x, x + TextWidth(text), y, y + TextHeight()});
  }
  double TextWidth(const AnsiString& text) override {
    measuring_.Font = Font;
    return measuring_.TextWidth(text);
  }
  double TextHeight() override {
    measuring_.Font = Font;
    return measuring_.TextHeight();
  }

 private:
  TCanvas& measuring_;
};
