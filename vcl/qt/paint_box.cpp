#include "paint_box.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QVarLengthArray>
#include <QWheelEvent>
#include <optional>

#include "application.h"
#include "qt/font.h"
#include "qt/keys.h"
#include "qt/native.h"
#include "qt/paint_box_widget.h"
#include "qt/text.h"

namespace {

// In pen widths, as the Windows side's.
constexpr qreal kDash = 3;
constexpr qreal kDashGap = 2;

QColor ToQColor(TColor color) {
  return QColor(static_cast<int>(RedOf(color)), static_cast<int>(GreenOf(color)),
                static_cast<int>(BlueOf(color)));
}

// Qt's painter scales by the device pixel ratio itself, so the canvas's pixels are Qt's own.
class QtCanvas : public TCanvas {
 public:
  void Begin(QPainter& painter) {
    painter_ = &painter;
    painter.setRenderHint(QPainter::Antialiasing);
  }
  void End() { painter_ = nullptr; }

  void FillRect(const TRectF& rect) override {
    if (painter_ != nullptr) painter_->fillRect(ToQRect(rect), ToQColor(Brush.Color));
  }

  void RoundRect(const TRectF& rect, double radius) override {
    if (!Ready()) return;
    painter_->drawRoundedRect(ToQRect(rect), radius, radius);
  }

  void Polyline(std::span<const TPointF> points) override {
    if (!Ready()) return;
    const QVarLengthArray<QPointF, 16> qt_points = ToQPoints(points);
    painter_->drawPolyline(qt_points.data(), static_cast<int>(qt_points.size()));
  }

  void Polygon(std::span<const TPointF> points) override {
    if (!Ready()) return;
    const QVarLengthArray<QPointF, 16> qt_points = ToQPoints(points);
    painter_->drawPolygon(qt_points.data(), static_cast<int>(qt_points.size()));
  }

  void TextRect(const TRectF& rect, double x, double y, const AnsiString& text) override {
    if (painter_ == nullptr) return;
    painter_->setFont(QtFont());
    painter_->setPen(ToQColor(FontColor));
    // A rectangle without Qt::TextDontClip cuts the text off at its sides.
    painter_->drawText(QRectF(x, y, rect.Right - x, rect.Bottom - y),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(text));
  }

  double TextWidth(const AnsiString& text) override {
    QtFont();
    return metrics_->horizontalAdvance(ToQString(text));
  }

  double TextHeight() override {
    QtFont();
    return metrics_->height();
  }

 private:
  static QRectF ToQRect(const TRectF& rect) {
    return QRectF(QPointF(rect.Left, rect.Top), QPointF(rect.Right, rect.Bottom));
  }

  static QVarLengthArray<QPointF, 16> ToQPoints(std::span<const TPointF> points) {
    QVarLengthArray<QPointF, 16> qt_points;
    qt_points.reserve(static_cast<qsizetype>(points.size()));
    for (const TPointF& point : points) qt_points.append(QPointF(point.X, point.Y));
    return qt_points;
  }

  // Sets the painter's pen and brush from the canvas's; false outside painting.
  bool Ready() {
    if (painter_ == nullptr) return false;
    QPen pen(ToQColor(Pen.Color), Pen.Width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::FlatCap);
    if (Pen.Style == psDash) pen.setDashPattern({kDash, kDashGap});
    painter_->setPen(pen);
    painter_->setBrush(ToQColor(Brush.Color));
    return true;
  }

  // The Font as Qt's, made again only when the Font has changed.
  const QFont& QtFont() {
    if (!metrics_ || Font.Name != made_for_.Name || Font.Height != made_for_.Height) {
      made_for_ = Font;
      font_ = ToQFont(Font);
      metrics_.emplace(font_);
    }
    return font_;
  }

  QPainter* painter_ = nullptr;
  TFont made_for_;
  QFont font_;
  std::optional<QFontMetricsF> metrics_;
};

class PaintBoxWidget : public QAbstractScrollArea {
 public:
  explicit PaintBoxWidget(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
  }

  void Attach(TPaintBox& box) { box_ = &box; }
  QtCanvas& Canvas() { return canvas_; }

  void SetContentSize(int width, int height) {
    content_ = QSize(width, height);
    UpdateScrollBars();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    canvas_.Begin(painter);
    Dispatch([this] {
      if (box_->OnPaint) box_->OnPaint(canvas_);
    });
    canvas_.End();
  }

  void scrollContentsBy(int, int) override { viewport()->update(); }

  void resizeEvent(QResizeEvent* event) override {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
    Dispatch(box_->OnResize);
  }

  void wheelEvent(QWheelEvent* event) override {
    bool handled = false;
    if (box_->OnMouseWheel) {
      const TShiftState shift = ShiftStateOf(event->modifiers());
      const QPointF at = event->position();
      const int delta =
          event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
      Dispatch([&] { box_->OnMouseWheel(shift, delta, TPointF{at.x(), at.y()}, handled); });
    }
    if (handled) {
      event->accept();
    } else {
      QAbstractScrollArea::wheelEvent(event);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (TakenByKeyDown(box_->OnKeyDown, *event)) return;
    QAbstractScrollArea::keyPressEvent(event);
  }

 private:
  void UpdateScrollBars() {
    const QSize client = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content_.width() - client.width()));
    horizontalScrollBar()->setPageStep(client.width());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setRange(0, std::max(0, content_.height() - client.height()));
    verticalScrollBar()->setPageStep(client.height());
    verticalScrollBar()->setSingleStep(20);
  }

  TPaintBox* box_ = nullptr;
  QtCanvas canvas_;
  QSize content_;
};

PaintBoxWidget* BoxOf(const TPaintBox& box) { return static_cast<PaintBoxWidget*>(WidgetOf(box)); }

}  // namespace

bool IsPaintBox(const QObject* object) { return dynamic_cast<const PaintBoxWidget*>(object); }

TPaintBox::TPaintBox(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<PaintBoxWidget>(form, name)) {
  BoxOf(*this)->Attach(*this);
}

TCanvas& TPaintBox::Canvas() { return BoxOf(*this)->Canvas(); }

void TPaintBox::Invalidate() { BoxOf(*this)->viewport()->update(); }

void TPaintBox::SetContentSize(int width, int height) {
  BoxOf(*this)->SetContentSize(width, height);
}

void TPaintBox::SetScrollPosition(int x, int y) {
  BoxOf(*this)->horizontalScrollBar()->setValue(x);
  BoxOf(*this)->verticalScrollBar()->setValue(y);
}

int TPaintBox::ScrollX() const { return BoxOf(*this)->horizontalScrollBar()->value(); }

int TPaintBox::ScrollY() const { return BoxOf(*this)->verticalScrollBar()->value(); }

int TPaintBox::ClientWidth() const { return BoxOf(*this)->viewport()->width(); }

int TPaintBox::ClientHeight() const { return BoxOf(*this)->viewport()->height(); }

void TPaintBox::SetAccessibleDescription(const AnsiString& description) {
  WidgetOf(*this)->setAccessibleDescription(ToQString(description));
}
