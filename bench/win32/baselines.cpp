// The bare Win32 controls (common controls 6, from the program's manifest), with only what shows
// on screen set as the program's: the form's window style, places, sizes, fonts and the memo's
// scroll bars, which decide how wide its lines are laid out.
#include "baselines.h"

#include <windows.h>

#include "win32/native.h"
#include "win32/wide_text.h"
#include "window_actions.h"

namespace {

constexpr const wchar_t* kWindowClass = L"BareWindow";

// The face the program's settings give the form's font, the first that Windows has.
HFONT Font(int height, int dpi) {
  return CreateFontW(MulDiv(height, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Microsoft JhengHei UI");
}

// As a dialog does, the first field takes the focus whenever the window is activated, as the
// form's first field does.
LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_ACTIVATE && LOWORD(wparam) != WA_INACTIVE) {
    if (HWND first = GetWindow(window, GW_CHILD)) {
      SetFocus(first);
      return 0;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

const wchar_t* RegisteredClass() {
  static const bool registered = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = BareProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    window_class.lpszClassName = kWindowClass;
    return RegisterClassExW(&window_class) != 0;
  }();
  return registered ? kWindowClass : nullptr;
}

// A multiline field made with a horizontal bar would not wrap its lines: the bars come after, as
// the program's memo gets them.
void ShowBothScrollBars(HWND memo) {
  SetWindowLongPtrW(memo, GWL_STYLE, GetWindowLongPtrW(memo, GWL_STYLE) | WS_HSCROLL | WS_VSCROLL);
  SetWindowPos(memo, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowScrollBar(memo, SB_BOTH, TRUE);
}

// Entries 20 high, as the program's; the field as high as designed, which follows the height of
// its text; the window as high as the field and the open list of eight entries together.
void SizeBox(HWND box, int dpi) {
  const int field = MulDiv(28, dpi, 96);
  SendMessageW(box, CB_SETITEMHEIGHT, 0, MulDiv(20, dpi, 96));
  const int entry = static_cast<int>(SendMessageW(box, CB_GETITEMHEIGHT, 0, 0));
  RECT shown;
  GetWindowRect(box, &shown);
  const int text = static_cast<int>(SendMessageW(box, CB_GETITEMHEIGHT, -1, 0));
  SendMessageW(box, CB_SETITEMHEIGHT, -1, text + field - (shown.bottom - shown.top));
  SetWindowPos(box, nullptr, 0, 0, MulDiv(145, dpi, 96), field + entry * 8 + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ActivateWindow(HWND window) {
  SetForegroundWindow(window);
  ProcessEvents();
}

}  // namespace

void DrawOffscreen() {}

const bool kSlowRouteLayout = true;

void Activate(TForm& form) { ActivateWindow(WindowOf(form)); }

struct BareWindow::Native {
  Native();
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  HWND Place(const wchar_t* window_class, DWORD style, DWORD ex_style, int left, int top, int width,
             int height, HFONT font) const;
  HWND PlaceEdit(DWORD style, int left, int top) const {
    return Place(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP | style, WS_EX_CLIENTEDGE, left, top, 121, 21,
                 form_font);
  }
  HWND PlaceBox(int left) const {
    HWND box = Place(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, left,
                     16, 145, 28, font16);
    SizeBox(box, dpi);
    return box;
  }

  HWND window;
  int dpi;
  HFONT form_font;
  HFONT font16;
  // Made in the form's tab order, so that the focus is on the same field as in the form.
  HWND road = PlaceEdit(0, 80, 432);
  HWND target = PlaceEdit(0, 312, 432);
  HWND distance = PlaceEdit(0, 520, 432);
  HWND button = Place(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 664, 432, 97, 25, font16);
  HWND memo = Place(L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP,
                    WS_EX_CLIENTEDGE, 328, 168, 289, 201, form_font);
  HWND start = PlaceBox(152);
  HWND box = PlaceBox(376);
  HWND total = PlaceEdit(ES_READONLY, 328, 120);
};

BareWindow::Native::Native()
    : window(CreateWindowExW(0, RegisteredClass(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 191,
                             105, 808, 569, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr)),
      dpi(static_cast<int>(GetDpiForWindow(window))),
      form_font(Font(-11, dpi)),
      font16(Font(-16, dpi)) {}

BareWindow::Native::~Native() {
  DestroyWindow(window);
  DeleteObject(font16);
  DeleteObject(form_font);
}

HWND BareWindow::Native::Place(const wchar_t* window_class, DWORD style, DWORD ex_style, int left,
                               int top, int width, int height, HFONT font) const {
  HWND control =
      CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | style,
                      MulDiv(left, dpi, 96), MulDiv(top, dpi, 96), MulDiv(width, dpi, 96),
                      MulDiv(height, dpi, 96), window, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

BareWindow::BareWindow(const AnsiString& start) : native_(std::make_unique<Native>()) {
  Native& bare = *native_;
  SendMessageW(bare.memo, EM_SETLIMITTEXT, 0, 0);  // as the program's, which takes any route
  ShowBothScrollBars(bare.memo);
  SetWindowTextW(bare.button, L"新增道路");
  SendMessageW(bare.start, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(start).c_str()));
  SendMessageW(bare.start, CB_SETCURSEL, 0, 0);  // shown, as the program's start box shows it
  ShowWindow(bare.window, SW_SHOWNORMAL);
  UpdateWindow(bare.window);
}

BareWindow::~BareWindow() = default;

void BareWindow::Activate() { ActivateWindow(native_->window); }

// As the program's memo is set: emptied, then given the whole text.
void BareWindow::ShowRoute(const AnsiString& route, const AnsiString& total) {
  SetWindowTextW(native_->memo, L"");
  SetTextOf(native_->memo, route);
  SetTextOf(native_->total, total);
}

// A box shows the entry chosen from its list again, as Windows does when the user picks the entry
// that the box shows already.
void BareWindow::SelectStart(const std::vector<AnsiString>& destinations) {
  SendMessageW(native_->start, CB_SETCURSEL, 0, 0);
  HWND box = native_->box;
  SendMessageW(box, CB_RESETCONTENT, 0, 0);
  for (const AnsiString& name : destinations) {
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name).c_str()));
  }
}

void BareWindow::ChooseDestination(int index) {
  SendMessageW(native_->box, CB_SETCURSEL, index, 0);
}

// The press as the button tells its window of a click.
void BareWindow::AddRoad(const AnsiString& road, const AnsiString& target,
                         const AnsiString& distance) {
  Native& bare = *native_;
  SetTextOf(bare.road, road);
  SetTextOf(bare.target, target);
  SetTextOf(bare.distance, distance);
  SendMessageW(bare.window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(bare.button), BN_CLICKED),
               reinterpret_cast<LPARAM>(bare.button));
}
