#include "paint_box.h"

#include <windows.h>

#include <windowsx.h>

#include <algorithm>

#include "application.h"
#include "win32/canvas.h"
#include "win32/keys.h"
#include "win32/native.h"
#include "win32/paint_box_accessibility.h"

namespace {

constexpr int kLineStep = 20;  // a scroll bar's arrow, and a line of the wheel
constexpr wchar_t kClassName[] = L"TPaintBox";

LRESULT CALLBACK PaintBoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

const wchar_t* RegisterPaintBoxClass() {
  static const bool registered = [] {
    WNDCLASSEXW box_class{};
    box_class.cbSize = sizeof box_class;
    box_class.style = CS_HREDRAW | CS_VREDRAW;
    box_class.lpfnWndProc = PaintBoxProc;
    box_class.hInstance = GetModuleHandleW(nullptr);
    box_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    box_class.lpszClassName = kClassName;
    return RegisterClassExW(&box_class) != 0;
  }();
  return registered ? kClassName : nullptr;
}

// The box's part: the content's size and the scroll position in the designer's pixels, the scroll
// bars in the device's, and the picture painted off the screen first, so that nothing flickers.
class PaintBoxNative : public TControl::Native {
 public:
  PaintBoxNative(TForm& form, WindowRecipe recipe)
      : Native(form, std::move(recipe)), canvas(form) {}
  ~PaintBoxNative() override { DropBuffer(); }

  void Layout() override {
    Native::Layout();
    UpdateScrollBars();
    InvalidateRect(window, nullptr, FALSE);
  }

  TPaintBox& Box() const { return *static_cast<TPaintBox*>(control); }
  int Dpi() const { return form.native().dpi; }

  SIZE ClientPixels() const {
    RECT client;
    GetClientRect(window, &client);
    return {client.right, client.bottom};
  }

  int MaxScroll(int content, LONG client_pixels) const {
    return std::max(0, content - Unscaled(client_pixels, Dpi()));
  }

  void ScrollTo(int x, int y) {
    const SIZE client = ClientPixels();
    x = std::clamp(x, 0, MaxScroll(content.x, client.cx));
    y = std::clamp(y, 0, MaxScroll(content.y, client.cy));
    if (x == scroll.x && y == scroll.y) return;
    scroll = {x, y};
    UpdateScrollBars();
    InvalidateRect(window, nullptr, FALSE);
  }

  // A bar that comes or goes changes the client and so the other bar: a few rounds settle them.
  void UpdateScrollBars() {
    if (updating_bars_) return;
    updating_bars_ = true;
    const int dpi = Dpi();
    for (int round = 0; round < 3; ++round) {
      const SIZE client = ClientPixels();
      scroll.x = std::min(scroll.x, MaxScroll(content.x, client.cx));
      scroll.y = std::min(scroll.y, MaxScroll(content.y, client.cy));
      SCROLLINFO bar{};
      bar.cbSize = sizeof bar;
      bar.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
      bar.nMax = Scaled(content.x, dpi) - 1;
      bar.nPage = static_cast<UINT>(client.cx);
      bar.nPos = Scaled(scroll.x, dpi);
      SetScrollInfo(window, SB_HORZ, &bar, TRUE);
      bar.nMax = Scaled(content.y, dpi) - 1;
      bar.nPage = static_cast<UINT>(client.cy);
      bar.nPos = Scaled(scroll.y, dpi);
      SetScrollInfo(window, SB_VERT, &bar, TRUE);
      const SIZE after = ClientPixels();
      if (after.cx == client.cx && after.cy == client.cy) break;
    }
    updating_bars_ = false;
  }

  void Scrolled(int bar, WORD request) {
    const bool across = bar == SB_HORZ;
    const int at = across ? scroll.x : scroll.y;
    const int page = Unscaled(across ? ClientPixels().cx : ClientPixels().cy, Dpi());
    int to = at;
    switch (request) {
      case SB_LINEUP:
        to = at - kLineStep;
        break;
      case SB_LINEDOWN:
        to = at + kLineStep;
        break;
      case SB_PAGEUP:
        to = at - page;
        break;
      case SB_PAGEDOWN:
        to = at + page;
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION: {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        GetScrollInfo(window, bar, &info);
        to = Unscaled(info.nTrackPos, Dpi());
        break;
      }
      case SB_TOP:
        to = 0;
        break;
      case SB_BOTTOM:
        to = across ? content.x : content.y;
        break;
      default:
        return;
    }
    ScrollTo(across ? to : scroll.x, across ? scroll.y : to);
  }

  // A turn that OnMouseWheel leaves scrolls as Windows' own views do, by the user's number of lines
  // a notch or by a page: the wheel up and down, with Shift sideways (away from the user: to the
  // left); a tilted wheel sideways (to the right: positive).
  void Wheel(int delta, bool tilted, LPARAM screen_point) {
    POINT at{GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
    ScreenToClient(window, &at);
    const TShiftState shift = ShiftStateNow();
    bool handled = false;
    if (Box().OnMouseWheel) {
      const double scale = Dpi() / 96.0;
      // As a turn away from the user is positive, so is a tilt to the left, as on every side.
      const int given = tilted ? -delta : delta;
      Dispatch([&] {
        Box().OnMouseWheel(shift, given, TPointF{at.x / scale, at.y / scale}, handled);
      });
    }
    if (handled) return;
    const bool sideways = tilted || shift.Contains(ssShift);
    UINT lines = 3;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    const SIZE client = ClientPixels();
    const int page = Unscaled(sideways ? client.cx : client.cy, Dpi());
    const int step = lines == WHEEL_PAGESCROLL ? page : static_cast<int>(lines) * kLineStep;
    const int by = MulDiv(step, delta, WHEEL_DELTA);
    if (tilted) {
      ScrollTo(scroll.x + by, scroll.y);
    } else if (sideways) {
      ScrollTo(scroll.x - by, scroll.y);
    } else {
      ScrollTo(scroll.x, scroll.y - by);
    }
  }

  void Paint(HDC target) {
    const SIZE client = ClientPixels();
    if (client.cx <= 0 || client.cy <= 0) return;
    if (buffer_size_.cx != client.cx || buffer_size_.cy != client.cy) {
      DropBuffer();
      buffer_dc_ = CreateCompatibleDC(target);
      buffer_ = CreateCompatibleBitmap(target, client.cx, client.cy);
      previous_bitmap_ = SelectObject(buffer_dc_, buffer_);
      buffer_size_ = client;
    }
    const RECT all{0, 0, client.cx, client.cy};
    FillRect(buffer_dc_, &all, GetSysColorBrush(COLOR_WINDOW));
    if (Box().OnPaint) {
      canvas.Begin(buffer_dc_);
      Dispatch([this] { Box().OnPaint(canvas); });
      canvas.End();
    }
    if (GetFocus() == window) DrawFocusRect(buffer_dc_, &all);
    BitBlt(target, 0, 0, client.cx, client.cy, buffer_dc_, 0, 0, SRCCOPY);
  }

  // In the designer's pixels.
  struct Extent {
    int x = 0;
    int y = 0;
  };

  GdiCanvas canvas;
  Extent content;
  Extent scroll;
  SIZE last_client{};
  AnsiString description;

 private:
  void DropBuffer() {
    if (buffer_dc_ == nullptr) return;
    SelectObject(buffer_dc_, previous_bitmap_);
    DeleteObject(buffer_);
    DeleteDC(buffer_dc_);
    buffer_dc_ = nullptr;
    buffer_size_ = {};
  }

  bool updating_bars_ = false;
  HDC buffer_dc_ = nullptr;
  HBITMAP buffer_ = nullptr;
  HGDIOBJ previous_bitmap_ = nullptr;
  SIZE buffer_size_{};
};

PaintBoxNative* PaintBoxAt(HWND window) {
  return reinterpret_cast<PaintBoxNative*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

PaintBoxNative& BoxOf(const TPaintBox& box) { return static_cast<PaintBoxNative&>(box.native()); }

// Arrows and characters (+, -) are the box's, not the dialog manager's; Tab and Enter are not.
LRESULT CALLBACK PaintBoxProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  PaintBoxNative* box = PaintBoxAt(window);
  if (box == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      box->Paint(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SIZE: {
      box->UpdateScrollBars();
      const SIZE client = box->ClientPixels();
      if (client.cx != box->last_client.cx || client.cy != box->last_client.cy) {
        box->last_client = client;
        Dispatch(box->Box().OnResize);
      }
      return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      box->Scrolled(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wparam));
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      box->Wheel(GET_WHEEL_DELTA_WPARAM(wparam), message == WM_MOUSEHWHEEL, lparam);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(window);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (TakenByKeyDown(box->Box().OnKeyDown, wparam)) return 0;
      break;
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerGetObject(window, wparam, lparam); answer != 0) {
        return answer;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

AnsiString PaintBoxAccessibleName(HWND window) {
  const PaintBoxNative* box = PaintBoxAt(window);
  return box == nullptr ? AnsiString() : box->accessible_name;
}

AnsiString PaintBoxAccessibleDescription(HWND window) {
  const PaintBoxNative* box = PaintBoxAt(window);
  return box == nullptr ? AnsiString() : box->description;
}

bool IsPaintBoxWindow(HWND window) {
  return IsWindow(window) &&
         GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(PaintBoxProc);
}

TPaintBox::TPaintBox(TForm& form, const AnsiString& name)
    : TControl(form, name,
               NewNative<PaintBoxNative>(form, {.window_class = RegisterPaintBoxClass(),
                                                .style = WS_TABSTOP | WS_HSCROLL | WS_VSCROLL,
                                                .ex_style = WS_EX_CLIENTEDGE,
                                                .at_once = true})) {
  BoxOf(*this).UpdateScrollBars();
}

TCanvas& TPaintBox::Canvas() { return BoxOf(*this).canvas; }

void TPaintBox::Invalidate() { InvalidateRect(WindowOf(*this), nullptr, FALSE); }

void TPaintBox::SetContentSize(int width, int height) {
  PaintBoxNative& box = BoxOf(*this);
  box.content = {std::max(0, width), std::max(0, height)};
  box.UpdateScrollBars();
  InvalidateRect(box.window, nullptr, FALSE);
}

void TPaintBox::SetScrollPosition(int x, int y) { BoxOf(*this).ScrollTo(x, y); }

int TPaintBox::ScrollX() const { return BoxOf(*this).scroll.x; }

int TPaintBox::ScrollY() const { return BoxOf(*this).scroll.y; }

int TPaintBox::ClientWidth() const {
  return Unscaled(BoxOf(*this).ClientPixels().cx, BoxOf(*this).Dpi());
}

int TPaintBox::ClientHeight() const {
  return Unscaled(BoxOf(*this).ClientPixels().cy, BoxOf(*this).Dpi());
}

void TPaintBox::SetAccessibleDescription(const AnsiString& description) {
  PaintBoxNative& box = BoxOf(*this);
  if (box.description == description) return;
  box.description = description;
  NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, box.window, OBJID_CLIENT, CHILDID_SELF);
}
