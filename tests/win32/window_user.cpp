// The user's actions and what they see, done through the native controls: real input (SendInput)
// for the mouse and the keyboard, and the controls' own messages for what they show.
#include "window_user.h"

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>
#include <oleauto.h>
#include <uiautomationclient.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "win32/announcement.h"
#include "win32/native.h"
#include "win32/wide_text.h"
#include "win32_user.h"

namespace {

// Sent after every input: a key that no control takes. Input arrives in the order it was sent, so
// once the marker has arrived every key and click before it has been handled.
constexpr WORD kMarkerKey = VK_F24;

INPUT KeyInput(WORD key, bool up, bool extended = false) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

INPUT CharacterInput(wchar_t unit, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wScan = unit;
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

INPUT ButtonInput(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

// The pointer moved to a point of the screen, in the normalized coordinates of absolute moves,
// which no mouse acceleration changes.
INPUT MoveInput(POINT to) {
  INPUT input = ButtonInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  input.mi.dx = MulDiv(to.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(to.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  return input;
}

void AddKeyPress(std::vector<INPUT>& inputs, WORD key, bool extended = false) {
  inputs.push_back(KeyInput(key, false, extended));
  inputs.push_back(KeyInput(key, true, extended));
}

// The modifiers pressed in order, or released in the opposite order.
void AddModifiers(std::vector<INPUT>& inputs, unsigned modifiers, bool up) {
  const WORD held[] = {VK_SHIFT, VK_CONTROL, VK_MENU};
  const unsigned masks[] = {kShift, kControl, kAlt};
  for (int n = 0; n < 3; ++n) {
    const int i = up ? 2 - n : n;
    if (modifiers & masks[i]) inputs.push_back(KeyInput(held[i], up));
  }
}

void AddCharacters(std::vector<INPUT>& inputs, const std::wstring& text) {
  for (const wchar_t unit : text) {
    inputs.push_back(CharacterInput(unit, false));
    inputs.push_back(CharacterInput(unit, true));
  }
}

POINT CentreOf(HWND window, const RECT& client_rect) {
  POINT centre{(client_rect.left + client_rect.right) / 2,
               (client_rect.top + client_rect.bottom) / 2};
  ClientToScreen(window, &centre);
  return centre;
}

// The pixels of a window's client area, read from a device context: the window's own from its own,
// the screen's from the screen's (as the X server stacks the windows, under Wine).
std::vector<DWORD> ClientPixels(HWND window, HDC source, POINT origin) {
  RECT client;
  GetClientRect(window, &client);
  HDC memory = CreateCompatibleDC(source);
  BITMAPINFO info{};
  info.bmiHeader = {
      sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, client.right, client.bottom, source, origin.x, origin.y, SRCCOPY);
  const auto* first = static_cast<const DWORD*>(bits);
  std::vector<DWORD> pixels(first, first + static_cast<std::size_t>(client.right) * client.bottom);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}

// What the user sees there is the control, not a window over it.
bool ScreenShows(HWND control) {
  HDC own = GetDC(control);
  const std::vector<DWORD> drawn = ClientPixels(control, own, {0, 0});
  ReleaseDC(control, own);
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  HDC screen = GetDC(nullptr);
  const std::vector<DWORD> shown = ClientPixels(control, screen, origin);
  ReleaseDC(nullptr, screen);
  return drawn == shown;
}

// The user brings the window to the front before clicking on it: the road network's window may
// lie over the main window. Under Wine 10 the window is in front on the screen only once the window
// manager has restacked it, some time after SetWindowPos has put it in front for Windows' own
// checks; a click before that goes to the window the pointer is in on the screen, which Wine then
// raises again, and the click activates it. So the wait ends once the screen shows the control.
void BringToFront(HWND control, POINT point) {
  HWND form = GetAncestor(control, GA_ROOT);
  if (!IsFormWindow(form)) return;
  const auto in_front = [form, control, point] {
    return GetForegroundWindow() == form && GetAncestor(WindowFromPoint(point), GA_ROOT) == form &&
           ScreenShows(control);
  };
  if (in_front()) return;
  ULONGLONG asked = 0;
  const auto ask = [form, &asked] {
    SetWindowPos(form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(form);
    asked = GetTickCount64();
  };
  ask();
  // Under Wine 8 on a busy machine the window has been seen not to come to the front in 10 s once
  // asked for: it is asked for again each second, as a user clicks on it again.
  const bool came = HandleUntil([&] {
    if (in_front()) return true;
    if (GetTickCount64() - asked >= 1000) ask();
    return false;
  });
  ASSERT_TRUE(came) << "the window never came to the front: in the foreground "
                    << (GetForegroundWindow() == form) << ", on top at the point "
                    << (GetAncestor(WindowFromPoint(point), GA_ROOT) == form)
                    << ", shown on the screen " << ScreenShows(control);
}

void ClickAt(HWND window, POINT point) {
  ASSERT_NO_FATAL_FAILURE(BringToFront(window, point));
  ASSERT_TRUE(SetCursorPos(point.x, point.y));
  SendAndHandle({ButtonInput(MOUSEEVENTF_LEFTDOWN), ButtonInput(MOUSEEVENTF_LEFTUP)});
}

HFONT FontOf(const TControl& control) {
  return reinterpret_cast<HFONT>(SendMessageW(WindowOf(control), WM_GETFONT, 0, 0));
}

int DpiOf(const TControl& control) { return control.Owner().native().dpi; }

std::wstring ClassOf(HWND window) {
  wchar_t name[64];
  return std::wstring(name, GetClassNameW(window, name, 64));
}

std::vector<RaisedNotice>& Raised() {
  static std::vector<RaisedNotice> raised;
  return raised;
}

std::wstring WideOf(BSTR text) {
  return text == nullptr ? std::wstring() : std::wstring(text, SysStringLen(text));
}

// Takes the place of UiaRaiseNotificationEvent, which Wine 8 lacks and Wine 10 has as a stub that
// tells no client.
HRESULT WINAPI Record(IRawElementProviderSimple* provider, int kind, int processing, BSTR text,
                      BSTR activity) {
  RaisedNotice notice{nullptr, kind, processing, WideOf(text), WideOf(activity)};
  VARIANT handle;
  VariantInit(&handle);
  if (provider != nullptr &&
      SUCCEEDED(provider->GetPropertyValue(UIA_NativeWindowHandlePropertyId, &handle)) &&
      handle.vt == VT_I4) {
    notice.window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle.lVal));
  }
  VariantClear(&handle);
  Raised().push_back(std::move(notice));
  return S_OK;
}

}  // namespace

void ClickInside(HWND window, const RECT& client_rect) {
  ClickAt(window, CentreOf(window, client_rect));
}

void Drag(HWND window, POINT from, POINT to) {
  ASSERT_NO_FATAL_FAILURE(BringToFront(window, from));
  ASSERT_TRUE(SetCursorPos(from.x, from.y));
  SendAndHandle(
      {ButtonInput(MOUSEEVENTF_LEFTDOWN), MoveInput(to), ButtonInput(MOUSEEVENTF_LEFTUP)});
}

bool HandleUntil(const std::function<bool()>& done) {
  const ULONGLONG deadline = GetTickCount64() + 10000;
  while (!done()) {
    if (GetTickCount64() >= deadline) return false;
    MSG message;
    if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      HandleMessage(message);
    } else {
      MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
  return true;
}

void SendAndHandle(std::vector<INPUT> inputs) {
  AddKeyPress(inputs, kMarkerKey);
  ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
            inputs.size());
  bool arrived = false;
  const ULONGLONG deadline = GetTickCount64() + 10000;
  while (!arrived && GetTickCount64() < deadline) {
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    } else if (message.wParam == kMarkerKey &&
               (message.message == WM_KEYDOWN || message.message == WM_KEYUP)) {
      arrived = message.message == WM_KEYUP;
    } else {
      HandleMessage(message);
    }
  }
  ASSERT_TRUE(arrived) << "the input never reached the window: it is not in the foreground";
  ProcessEvents();
}

// The pointer goes to a corner of the screen, off the window: an open list takes the entry under
// the pointer for the one the keys moved to.
void ShowOnScreen(TForm& form) {
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  form.Show();
  Activate(form);
}

void Activate(TForm& form) {
  HWND window = WindowOf(form);
  SetForegroundWindow(window);
  ASSERT_TRUE(HandleUntil([window] {
    return IsWindowVisible(window) && GetForegroundWindow() == window &&
           GetActiveWindow() == window;
  })) << "the window never came to the foreground";
  // Under Wine a program closed by Alt+F4 leaves Alt held for the next: the release goes to an X
  // window that Wine no longer has, and the desktop's key state keeps the press. Keys would then
  // arrive as system keys.
  std::vector<INPUT> released;
  for (const WORD modifier : {VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_LMENU, VK_RMENU}) {
    if (GetAsyncKeyState(modifier) & 0x8000) released.push_back(KeyInput(modifier, true));
  }
  SendAndHandle(std::move(released));
}

void ResizeWindow(TForm& form, int width, int height) {
  const int dpi = form.native().dpi;
  ASSERT_TRUE(SetWindowPos(WindowOf(form), nullptr, 0, 0, Scaled(width, dpi), Scaled(height, dpi),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE));
  ProcessEvents();
}

void CloseWindow(TForm& form) {
  SendMessageW(WindowOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
  ProcessEvents();
}

void ChooseFromList(TComboBox& box, const AnsiString& entry) {
  const int row = FindEntry(box, entry);
  ASSERT_GE(row, 0) << "no entry " << entry;
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(WindowOf(box), &info);
  // Under Wine on a busy machine, with the window just brought in front of the road network's
  // window, the list has been seen closed again right after the click that opened it; a user
  // then clicks the arrow once more.
  for (int clicks = 0; clicks < 3 && !ListIsOpen(box); ++clicks) {
    ASSERT_NO_FATAL_FAILURE(ClickAt(WindowOf(box), CentreOf(WindowOf(box), info.rcButton)));
  }
  ASSERT_TRUE(ListIsOpen(box)) << "three clicks on the arrow left the list closed";
  HWND list = info.hwndList;
  SendMessageW(list, LB_SETTOPINDEX, row, 0);
  RECT item;
  SendMessageW(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
  ClickAt(list, CentreOf(list, item));
  ASSERT_FALSE(ListIsOpen(box));
}

void Click(TControl& control) {
  RECT client;
  GetClientRect(WindowOf(control), &client);
  ClickAt(WindowOf(control), CentreOf(WindowOf(control), client));
}

// The text is selected by message: a memo takes Ctrl+A only from Windows 10 1809 on. SetFocus
// activates the field's window.
void SelectAllIn(TControl& field) {
  SetFocus(WindowOf(field));
  SendMessageW(GetFocus(), EM_SETSEL, 0, -1);
}

// An input method commits its text as characters of their own (WM_CHAR), which is what
// KEYEVENTF_UNICODE gives.
void CommitText(const AnsiString& text) {
  std::vector<INPUT> inputs;
  AddCharacters(inputs, Wide(text));
  SendAndHandle(inputs);
}

int SelectedEntryOf(const TComboBox& box) {
  return static_cast<int>(SendMessageW(WindowOf(box), CB_GETCURSEL, 0, 0));
}

void PressKey(Key key, unsigned modifiers) {
  struct KeyCode {
    WORD key;
    bool extended;
    bool shifted = false;  // a character that the keyboard's layout types with Shift
  };
  const KeyCode code = [key]() -> KeyCode {
    switch (key) {
      case Key::kTab:
        return {VK_TAB, false};
      case Key::kSpace:
        return {VK_SPACE, false};
      case Key::kReturn:
        return {VK_RETURN, false};
      case Key::kEnter:
        return {VK_RETURN, true};  // the keypad's
      case Key::kUp:
        return {VK_UP, true};
      case Key::kDown:
        return {VK_DOWN, true};
      case Key::kLeft:
        return {VK_LEFT, true};
      case Key::kRight:
        return {VK_RIGHT, true};
      case Key::kHome:
        return {VK_HOME, true};
      case Key::kEnd:
        return {VK_END, true};
      case Key::kF2:
        return {VK_F2, false};
      case Key::kF4:
        return {VK_F4, false};
      case Key::kEscape:
        return {VK_ESCAPE, false};
      case Key::kDelete:
        return {VK_DELETE, true};
      case Key::kA:
        return {'A', false};
      case Key::kPlus:
        return {VK_OEM_PLUS, false, true};
      case Key::kMinus:
        return {VK_OEM_MINUS, false};
      case Key::kZero:
        return {'0', false};
      case Key::kPageUp:
        return {VK_PRIOR, true};
      case Key::kPageDown:
        return {VK_NEXT, true};
    }
    return {0, false};
  }();
  if (code.shifted) modifiers |= kShift;
  std::vector<INPUT> inputs;
  AddModifiers(inputs, modifiers, false);
  AddKeyPress(inputs, code.key, code.extended);
  AddModifiers(inputs, modifiers, true);
  SendAndHandle(inputs);
}

void TurnWheel(TControl& control, TPointF at, int delta, unsigned modifiers, bool sideways) {
  HWND window = WindowOf(control);
  const int dpi = DpiOf(control);
  POINT point{static_cast<LONG>(std::lround(at.X * dpi / 96)),
              static_cast<LONG>(std::lround(at.Y * dpi / 96))};
  ClientToScreen(window, &point);
  ASSERT_NO_FATAL_FAILURE(BringToFront(window, point));
  ASSERT_TRUE(SetCursorPos(point.x, point.y));
  INPUT wheel = ButtonInput(sideways ? MOUSEEVENTF_HWHEEL : MOUSEEVENTF_WHEEL);
  wheel.mi.mouseData = static_cast<DWORD>(delta);
  std::vector<INPUT> inputs;
  AddModifiers(inputs, modifiers, false);
  inputs.push_back(wheel);
  AddModifiers(inputs, modifiers, true);
  SendAndHandle(inputs);
}

// A character of the keyboard's layout comes as its key, Shift held where the layout needs it; any
// other as the character alone.
void TypeKeys(const std::string& keys) {
  std::vector<INPUT> inputs;
  for (const wchar_t unit : Wide(keys)) {
    const SHORT scan = unit < 0x80 ? VkKeyScanW(unit) : -1;
    if (scan == -1) {
      AddCharacters(inputs, std::wstring(1, unit));
      continue;
    }
    const bool shift = (HIBYTE(scan) & 1) != 0;
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, false));
    AddKeyPress(inputs, LOBYTE(scan));
    if (shift) inputs.push_back(KeyInput(VK_SHIFT, true));
  }
  SendAndHandle(inputs);
}

std::string FocusedName(const TForm& form) {
  const TControl* focused = ControlAt(GetFocus());
  return focused == nullptr || &focused->Owner() != &form ? "(nothing)" : focused->Name();
}

// The message by which a dialog puts the focus on a control as Tab does.
void FocusByTab(TControl& control, bool) {
  SendMessageW(WindowOf(control.Owner()), WM_NEXTDLGCTL,
               reinterpret_cast<WPARAM>(WindowOf(control)), TRUE);
}

bool ListIsOpen(const TComboBox& box) {
  return SendMessageW(WindowOf(box), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

// As the list view draws each row: the text it asks the program for.
std::vector<AnsiString> RowsOf(const TListBox& list) {
  HWND window = WindowOf(list);
  const auto count = static_cast<int>(SendMessageW(window, LVM_GETITEMCOUNT, 0, 0));
  std::vector<AnsiString> rows;
  std::wstring text(1024, L'\0');
  for (int row = 0; row < count; ++row) {
    LVITEMW item{};
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    const auto length = static_cast<std::size_t>(
        SendMessageW(window, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item)));
    rows.push_back(Utf8(std::wstring(item.pszText, length)));
  }
  return rows;
}

int SelectedRowOf(const TListBox& list) {
  return static_cast<int>(SendMessageW(WindowOf(list), LVM_GETNEXTITEM, -1, LVNI_SELECTED));
}

AnsiString ShownTextOf(const TControl& control) {
  if (const auto* memo = dynamic_cast<const TMemo*>(&control)) return memo->Text();
  return TextOf(WindowOf(control));
}

ControlKind KindOf(const TControl& control) {
  HWND window = WindowOf(control);
  const std::wstring window_class = ClassOf(window);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  if (lstrcmpiW(window_class.c_str(), L"Static") == 0) return ControlKind::kLabel;
  if (lstrcmpiW(window_class.c_str(), L"Edit") == 0) {
    return style & ES_MULTILINE ? ControlKind::kMemo : ControlKind::kEdit;
  }
  if (lstrcmpiW(window_class.c_str(), L"ComboBox") == 0) return ControlKind::kComboBox;
  if (lstrcmpiW(window_class.c_str(), L"Button") == 0) {
    if ((style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) return ControlKind::kRadioButton;
    if ((style & BS_TYPEMASK) == BS_PUSHBUTTON) return ControlKind::kButton;
  }
  return ControlKind::kOther;
}

Bounds BoundsOf(const TControl& control) {
  RECT rect;
  GetWindowRect(WindowOf(control), &rect);
  MapWindowPoints(nullptr, WindowOf(control.Owner()), reinterpret_cast<POINT*>(&rect), 2);
  const int dpi = DpiOf(control);
  return {Unscaled(rect.left, dpi), Unscaled(rect.top, dpi), Unscaled(rect.right - rect.left, dpi),
          Unscaled(rect.bottom - rect.top, dpi)};
}

Bounds WindowBoundsOf(const TForm& form) {
  RECT rect;
  GetWindowRect(WindowOf(form), &rect);
  const int dpi = form.native().dpi;
  return {Unscaled(rect.left, dpi), Unscaled(rect.top, dpi), Unscaled(rect.right - rect.left, dpi),
          Unscaled(rect.bottom - rect.top, dpi)};
}

AnsiString CaptionOf(const TForm& form) { return TextOf(WindowOf(form)); }

// The width of the caption's text in the control's font.
int CaptionWidthOf(const TControl& control) {
  const std::wstring caption = Wide(TextOf(WindowOf(control)));
  HDC dc = GetDC(WindowOf(control));
  HGDIOBJ previous = SelectObject(dc, FontOf(control));
  RECT needed{};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(WindowOf(control), dc);
  return Unscaled(needed.right, DpiOf(control));
}

int FontPixelsOf(const TControl& control) {
  LOGFONTW font{};
  GetObjectW(FontOf(control), sizeof font, &font);
  return Unscaled(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight, DpiOf(control));
}

// GetGlyphIndices looks in the font alone, without the fonts Windows links to it.
bool FontHasGlyphsFor(const TControl& control, const AnsiString& text) {
  const std::wstring characters = Wide(text);
  if (characters.empty()) return true;
  std::vector<WORD> glyphs(characters.size());
  HDC dc = GetDC(WindowOf(control));
  HGDIOBJ previous = SelectObject(dc, FontOf(control));
  const DWORD found = GetGlyphIndicesW(dc, characters.c_str(), static_cast<int>(characters.size()),
                                       glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(dc, previous);
  ReleaseDC(WindowOf(control), dc);
  if (found != characters.size()) return false;
  for (const WORD glyph : glyphs) {
    if (glyph == 0xFFFF) return false;
  }
  return true;
}

bool IsEnabled(const TControl& control) { return IsWindowEnabled(WindowOf(control)) != FALSE; }

bool IsReadOnly(const TEdit& field) {
  return (GetWindowLongPtrW(WindowOf(field), GWL_STYLE) & ES_READONLY) != 0;
}

// The dialog manager passes over a static control: it takes no focus.
bool TakesFocus(const TControl& control) {
  return !(SendMessageW(WindowOf(control), WM_GETDLGCODE, 0, 0) & DLGC_STATIC);
}

// Through MSAA, as a screen reader in another process gets it from the control's window;
// "(failed)" when the window gives none.
std::string DescriptionOf(const TControl& control) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(WindowOf(control), static_cast<DWORD>(OBJID_CLIENT),
                                        __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&object)))) {
    return "(failed)";
  }
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  const bool got = object->get_accDescription(self, &text) == S_OK && text != nullptr;
  object->Release();
  const std::string description = got ? Utf8(WideOf(text)) : "(failed)";
  SysFreeString(text);
  return description;
}

const std::vector<RaisedNotice>& RaisedNotices() { return Raised(); }

// The last notice raised on the form's own window, as UI Automation would give it a client.
std::string LastNotice(TForm& form) {
  const std::vector<RaisedNotice>& raised = Raised();
  for (auto notice = raised.rbegin(); notice != raised.rend(); ++notice) {
    if (notice->window == WindowOf(form)) return Utf8(notice->text);
  }
  return "";
}

void ForgetNotices(TForm&) {
  RaiseNoticesWith(&Record);
  Raised().clear();
}
