#include "form.h"

#include <algorithm>

#include "application.h"
#include "common/announcement.h"
#include "controls.h"
#include "win32/dpi.h"
#include "win32/input_method.h"
#include "win32/keys.h"
#include "win32/native.h"
#include "win32/wide_text.h"

namespace {

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

TForm::Native* FormOf(HWND window) {
  return reinterpret_cast<TForm::Native*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The window class is named after the form's class, as in T + Form1.
std::wstring RegisterFormClass(const AnsiString& name) {
  const std::wstring class_name = L"T" + Wide(name);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW form_class{};
  form_class.cbSize = sizeof form_class;
  if (GetClassInfoExW(instance, class_name.c_str(), &form_class)) return class_name;
  form_class.lpfnWndProc = FormProc;
  form_class.hInstance = instance;
  form_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));  // the program's, where it has one
  if (form_class.hIcon == nullptr) form_class.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  form_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form_class.lpszClassName = class_name.c_str();
  RegisterClassExW(&form_class);
  return class_name;
}

bool CanTakeFocus(const TControl& control) {
  return IsWindowVisible(WindowOf(control)) && IsWindowEnabled(WindowOf(control));
}

// As the dialog manager does when Tab arrives at a control: a field's text is selected whole.
void FocusAsTabDoes(HWND control) {
  SetFocus(control);
  HWND focused = GetFocus();
  if (focused != nullptr && (SendMessageW(focused, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)) {
    SendMessageW(focused, EM_SETSEL, 0, -1);
  }
}

// Tab and Shift+Tab go round the form's tab order; a radio button keeps its own place in it,
// checked or not, which the dialog manager's tab stops (kept on the checked radio button alone)
// would not.
void MoveFocus(const TForm::Native& form, bool backward) {
  const int count = static_cast<int>(form.tab_order.size());
  const TControl* focused = ControlAt(GetFocus());
  const auto at = std::find(form.tab_order.begin(), form.tab_order.end(), focused);
  int index = at == form.tab_order.end() ? -1 : static_cast<int>(at - form.tab_order.begin());
  for (int step = 0; step < count; ++step) {
    index = backward ? (index <= 0 ? count - 1 : index - 1) : (index + 1) % count;
    if (CanTakeFocus(*form.tab_order[index])) {
      FocusAsTabDoes(WindowOf(*form.tab_order[index]));
      return;
    }
  }
}

// A window that is not a dialog gets the focus itself when it is activated (DefWindowProc): the
// control that had it when the window was left gets it back instead, so that the focus returns to
// the button whose command showed a message box.
void RestoreFocus(TForm::Native& form) {
  HWND target = form.saved_focus;
  if (target == nullptr || !IsWindow(target) || !IsChild(form.window, target)) {
    const auto first = std::find_if(form.tab_order.begin(), form.tab_order.end(),
                                    [](const TControl* control) { return CanTakeFocus(*control); });
    target = first == form.tab_order.end() ? nullptr : WindowOf(**first);
  }
  if (target != nullptr) SetFocus(target);
}

// Enter where no default button is: the dialog manager sends IDOK, and a focused button takes it
// as its click, as Space does.
void PressFocusedButton(HWND form) {
  HWND focused = GetFocus();
  const TControl* control = ControlAt(focused);
  if (control == nullptr || dynamic_cast<const TButton*>(control) == nullptr) return;
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(focused), BN_CLICKED),
               reinterpret_cast<LPARAM>(focused));
}

void ChangeDpi(TForm::Native& form, int dpi, const RECT& suggested) {
  form.dpi = dpi;
  FontCache previous = std::move(form.fonts);  // in use until every control has its new font
  SetWindowPos(form.window, nullptr, suggested.left, suggested.top,
               suggested.right - suggested.left, suggested.bottom - suggested.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  form.LayoutControls();
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* created =
        static_cast<TForm::Native*>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    created->window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
  }
  TForm::Native* form = FormOf(window);
  if (form == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  switch (message) {
    case WM_COMMAND:
      if (lparam != 0) {
        if (TControl* control = ControlAt(reinterpret_cast<HWND>(lparam))) {
          const WORD code = HIWORD(wparam);
          // Looked up and switched once the focus has moved: the first lookup loads COM and
          // the text services, which would otherwise delay the form's first showing.
          if (code == EN_SETFOCUS || code == CBN_SETFOCUS) {
            PostMessageW(window, kSwitchInputMethod, 0, 0);
          }
          control->native().Notified(code);
        }
      } else if (LOWORD(wparam) == IDOK) {
        PressFocusedButton(window);
      }
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
      if (TControl* control = ControlAt(header.hwndFrom))
        return control->native().NotifiedBy(header);
      return 0;
    }
    case kPostedToControl:
      if (TControl* control = ControlAt(reinterpret_cast<HWND>(lparam))) control->native().Posted();
      return 0;
    // The input method of the control that has the focus now, wherever it moved on to since.
    case kSwitchInputMethod:
      if (TControl* control = ControlAt(GetFocus()))
        SwitchToInputMethodOf(control->native().ime_name);
      return 0;
    // DefWindowProc ignores it; the dialog manager sends it for Tab and a multiline field sends it
    // for Tab too: without an answer Tab would stay in the memo.
    case WM_NEXTDLGCTL:
      if (LOWORD(lparam) != 0) {
        FocusAsTabDoes(reinterpret_cast<HWND>(wparam));
      } else {
        MoveFocus(*form, wparam != 0);
      }
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focused = GetFocus();
        if (focused != nullptr && IsChild(window, focused)) form->saved_focus = focused;
      } else if (HIWORD(wparam) == 0) {
        RestoreFocus(*form);
      }
      return 0;
    case WM_DPICHANGED:
      ChangeDpi(*form, HIWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) Dispatch(form->owner.OnResize);
      return 0;
    // Closing a form other than the main form hides it, to be shown again as it was.
    case WM_CLOSE:
      if (form->quits_on_close) break;
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_DESTROY:
      if (form->quits_on_close) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      form->window = nullptr;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

TForm::Native::Native(TForm& owner, const AnsiString& name) : owner(owner) {
  const std::wstring class_name = RegisterFormClass(name);
  // The window is known from WM_NCCREATE on, for the messages that come while it is made.
  CreateWindowExW(0, class_name.c_str(), L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                  GetModuleHandleW(nullptr), this);
}

TForm::Native::~Native() {
  if (window != nullptr) DestroyWindow(window);
}

HFONT TForm::Native::FontOf(const TControl::Native& control) {
  return fonts.Get(control.font.value_or(font), dpi);
}

bool IsFormWindow(HWND window) {
  return window != nullptr &&
         GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(FormProc);
}

TControl* ControlAt(HWND window) {
  for (HWND child = window; child != nullptr; child = GetParent(child)) {
    if (IsFormWindow(GetParent(child))) {
      auto* native = reinterpret_cast<TControl::Native*>(GetWindowLongPtrW(child, GWLP_USERDATA));
      return native == nullptr ? nullptr : native->control;
    }
  }
  return nullptr;
}

void PostToControl(const TControl::Native& control) {
  PostMessageW(control.form.native().window, kPostedToControl, 0,
               reinterpret_cast<LPARAM>(control.window));
}

// Tab goes round the form's tab order, asked for as a dialog asks (WM_NEXTDLGCTL), unless the
// focused control takes Tab itself: a multiline field sends WM_NEXTDLGCTL on its own. The dialog
// manager of Wine 8 moves a window's Tab by the tab stops instead, which a radio button loses as
// another is checked.
bool MovedByTab(HWND form, MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  const LRESULT wants =
      SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message));
  if (wants & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
  SendMessageW(form, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0, 0);
  return true;
}

// With KeyPreview the form sees a key before the control with the focus, and before the dialog
// manager, which would take Enter, Tab and the arrows for itself.
bool TakenByPreview(HWND form, const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  TForm& owner = FormOf(form)->owner;
  if (!owner.KeyPreview || !owner.OnKeyDown) return false;
  TKey key = static_cast<TKey>(message.wParam);
  const TShiftState shift = ShiftStateNow();
  Dispatch([&owner, &key, shift] { owner.OnKeyDown(key, shift); });
  return key == 0;
}

void HandleMessage(MSG& message) {
  HWND root = message.hwnd == nullptr ? nullptr : GetAncestor(message.hwnd, GA_ROOT);
  if (IsFormWindow(root) && (TakenByPreview(root, message) || MovedByTab(root, message) ||
                             IsDialogMessageW(root, &message))) {
    return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

TForm::TForm(const AnsiString& name) : native_(std::make_unique<Native>(*this, name)) {
  native_->dpi = DpiOfWindow(native_->window);
}

TForm::~TForm() { ForgetAnnouncements(*this); }

// A window the user has maximized stays so; a minimized one is restored. Wine 8 brings a window
// that is shown already to the front only when it is put on top of the others first.
void TForm::Show() {
  HWND window = native_->window;
  const bool shown_already = IsWindowVisible(window) != FALSE;
  if (!shown_already) native_->LayOutWhatIsDue();
  ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
  if (shown_already) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
  }
  UpdateWindow(window);
}

bool TForm::Visible() const { return IsWindowVisible(native_->window) != FALSE; }

void TForm::SetCaption(const AnsiString& caption) { SetTextOf(native_->window, caption); }

void TForm::SetBounds(int left, int top, int width, int height) {
  native_->bounds = {left, top, width, height};
  const int dpi = native_->dpi;
  SetWindowPos(native_->window, nullptr, Scaled(left, dpi), Scaled(top, dpi), Scaled(width, dpi),
               Scaled(height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetFont(const TFont& font) {
  native_->font = font;
  native_->LayoutControls();
}

int TForm::ClientWidth() const {
  RECT client;
  GetClientRect(native_->window, &client);
  return Unscaled(client.right, native_->dpi);
}

int TForm::ClientHeight() const {
  RECT client;
  GetClientRect(native_->window, &client);
  return Unscaled(client.bottom, native_->dpi);
}

void TForm::SetTabOrder(std::initializer_list<TControl*> order) {
  native_->tab_order.assign(order.begin(), order.end());
  native_->ArrangeChildrenWhenShown();
}

void TForm::Announce(const AnsiString& text) { ::Announce(*this, text); }

void RaiseOnCreate(TForm& form) { Dispatch(form.OnCreate); }
