#include "timer.h"

#include <windows.h>

namespace {

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

const wchar_t* TimerWindowClass() {
  static const wchar_t* const name = [] {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = TimerWindowProc;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"TTimer";
    RegisterClassExW(&window_class);
    return window_class.lpszClassName;
  }();
  return name;
}

}  // namespace

// Each timer has a message-only window of its own, whose WM_TIMER the program's loop dispatches to
// it, and which takes its timer with it as it goes. Each start gets a new id: a WM_TIMER of the
// last start that is still in the queue is then not this one's.
struct TTimer::Native {
  explicit Native(TTimer& owner)
      : owner(owner),
        window(CreateWindowExW(0, TimerWindowClass(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr)) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Native() { DestroyWindow(window); }
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  void Fired(UINT_PTR fired) {
    if (fired == id) owner.Tick();
  }

  TTimer& owner;
  HWND window;
  UINT_PTR id = 0;  // none while stopped
};

namespace {

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    if (auto* timer = reinterpret_cast<TTimer::Native*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      timer->Fired(wparam);
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

UINT_PTR NewTimerId() {
  static UINT_PTR last = 0;
  return ++last;
}

}  // namespace

TTimer::TTimer() : native_(std::make_unique<Native>(*this)) { Schedule(); }

TTimer::~TTimer() = default;

void TTimer::Schedule() {
  if (native_->id != 0) KillTimer(native_->window, native_->id);
  native_->id = 0;
  if (!enabled_ || interval_ <= 0) return;
  native_->id = NewTimerId();
  SetTimer(native_->window, native_->id, static_cast<UINT>(interval_), nullptr);
}
