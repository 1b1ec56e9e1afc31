#pragma once

#include <functional>

#include "ansi_string.h"
#include "canvas.h"
#include "control.h"
#include "keys.h"

// A focusable control that the program draws itself, over a content area of its own size that the
// control's native scroll bars scroll through: a bar shows while the content is larger than the
// client along it. All sizes and positions are in the designer's pixels at 96 dots per inch; the
// scroll position is the content's point at the client's top left.
//
// The side draws nothing but the background of the scroll bars; OnPaint paints the whole client,
// in client coordinates, whenever the side needs it and soon after Invalidate. A wheel turn that
// OnMouseWheel leaves unhandled scrolls as the side's scrolled views do (up and down; with Shift,
// sideways); a key that OnKeyDown leaves (key not set to 0) does what the side's own control would
// do with it.
class TPaintBox : public TControl {
 public:
  TPaintBox(TForm& form, const AnsiString& name);

  // For measuring at any time and for drawing inside OnPaint: outside it, drawing does nothing.
  TCanvas& Canvas();

  void Invalidate();

  void SetContentSize(int width, int height);
  // Kept within 0 and the content's size less the client's.
  void SetScrollPosition(int x, int y);
  int ScrollX() const;
  int ScrollY() const;
  // The part of the control the content shows in, without the scroll bars.
  int ClientWidth() const;
  int ClientHeight() const;

  // A screen reader reads it after the name, as what the picture shows.
  void SetAccessibleDescription(const AnsiString& description);

  std::function<void(TCanvas& canvas)> OnPaint;
  // wheel_delta is 120 a notch, positive away from the user; mouse is in client coordinates.
  std::function<void(TShiftState shift, int wheel_delta, TPointF mouse, bool& handled)>
      OnMouseWheel;
  std::function<void(TKey& key, TShiftState shift)> OnKeyDown;
  // The client's size changed: the control was resized, or a scroll bar came or went.
  std::function<void()> OnResize;
};
