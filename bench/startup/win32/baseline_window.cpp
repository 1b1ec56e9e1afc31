// The toolkit's floor for start-up on Windows: the program's twenty controls at their places with
// their texts and fonts, the memo's scroll bars and the boxes' heights, straight on Win32 (common
// controls 6, from the program's manifest) and nothing else.
#include <windows.h>

#include <commctrl.h>

namespace {

// The face the program's settings give its fonts: the first one a Windows desktop has.
HFONT Font(int height) {
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, L"Microsoft JhengHei UI");
}

struct Fonts {
  HFONT form = Font(-11);
  HFONT large = Font(-16);
  HFONT small = Font(-13);
};

HWND Place(HWND form, const wchar_t* window_class, const wchar_t* text, DWORD style, int left,
           int top, int width, int height, HFONT font, DWORD ex_style = 0) {
  HWND control =
      CreateWindowExW(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | style, left, top, width,
                      height, form, nullptr, GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

HWND AddEdit(HWND form, const wchar_t* text, int left, int top, HFONT font, DWORD style = 0) {
  return Place(form, L"EDIT", text, ES_AUTOHSCROLL | WS_TABSTOP | style, left, top, 121, 21, font,
               WS_EX_CLIENTEDGE);
}

// A drop-down's window holds its open list too: eight entries of 20 below the field. The field is
// 28 tall, as the program's: its height follows that of its text (item -1) by a frame that only a
// measure tells, and Wine 8 answers CB_GETITEMHEIGHT with 2 more than CB_SETITEMHEIGHT set.
void AddBox(HWND form, int left, const wchar_t* text, HFONT font) {
  constexpr int kField = 28;
  HWND box = Place(form, L"COMBOBOX", L"", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP,
                   left, 16, 145, kField + 8 * 20 + 2, font);
  SendMessageW(box, CB_SETITEMHEIGHT, 0, 20);
  int field_text = static_cast<int>(SendMessageW(box, CB_GETITEMHEIGHT, -1, 0));
  for (int tries = 0; tries < 3; ++tries) {
    RECT shown;
    GetWindowRect(box, &shown);
    const int off = kField - (shown.bottom - shown.top);
    if (off == 0) break;
    field_text += off;
    SendMessageW(box, CB_SETITEMHEIGHT, -1, field_text);
  }
  SetWindowTextW(box, text);
}

// A multiline field made with a horizontal bar would not wrap its lines: the bars come after.
void AddMemo(HWND form, HFONT font) {
  HWND memo = Place(form, L"EDIT", L"", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP,
                    328, 168, 289, 201, font, WS_EX_CLIENTEDGE);
  SetWindowLongPtrW(memo, GWL_STYLE, GetWindowLongPtrW(memo, GWL_STYLE) | WS_HSCROLL | WS_VSCROLL);
  SetWindowPos(memo, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  ShowScrollBar(memo, SB_BOTH, TRUE);
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW form_class{};
  form_class.cbSize = sizeof form_class;
  form_class.lpfnWndProc = FormProc;
  form_class.hInstance = instance;
  form_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  form_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  form_class.lpszClassName = L"TForm1";
  RegisterClassExW(&form_class);
  HWND form = CreateWindowExW(0, L"TForm1", L"Form1", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 191,
                              105, 808, 569, nullptr, nullptr, instance, nullptr);
  const Fonts fonts;

  AddEdit(form, L"中山路", 80, 432, fonts.form);
  AddEdit(form, L"Edit2", 312, 432, fonts.form);
  AddEdit(form, L"Edit3", 520, 432, fonts.form);
  AddEdit(form, L"", 328, 120, fonts.form, ES_READONLY);
  Place(form, L"BUTTON", L"新增道路", BS_PUSHBUTTON | WS_TABSTOP, 664, 432, 97, 25, fonts.large);
  Place(form, L"BUTTON", L"清除", BS_PUSHBUTTON | WS_TABSTOP, 656, 280, 75, 33, fonts.form);
  Place(form, L"BUTTON", L"顯示", BS_PUSHBUTTON | WS_TABSTOP, 656, 224, 73, 33, fonts.form);
  Place(form, L"BUTTON", L"路網圖", BS_PUSHBUTTON | WS_TABSTOP, 80, 168, 97, 33, fonts.large);
  AddMemo(form, fonts.form);
  AddBox(form, 152, L"請選擇起始道路", fonts.large);
  AddBox(form, 376, L"請選擇目的道路", fonts.large);
  const DWORD radio = BS_AUTORADIOBUTTON | WS_TABSTOP;
  Place(form, L"BUTTON", L"最佳路徑長度", radio | WS_GROUP, 96, 64, 105, 33, fonts.form);
  Place(form, L"BUTTON", L"考慮車流量之最短路徑", radio, 288, 64, 169, 33, fonts.form);
  Place(form, L"BUTTON", L"依時性虛擬最短路徑", radio, 504, 64, 153, 33, fonts.form);
  const DWORD label = SS_LEFT | SS_NOPREFIX;
  Place(form, L"STATIC", L"您要搜尋的總距離為：", label, 80, 120, 201, 20, fonts.large);
  Place(form, L"STATIC", L"道路1：", label, 11, 432, 57, 20, fonts.large);
  Place(form, L"STATIC", L"連接道路2：", label, 208, 432, 89, 20, fonts.large);
  Place(form, L"STATIC", L"距離為：", label, 448, 432, 64, 20, fonts.large);
  Place(form, L"STATIC", L"起點:", label, 88, 24, 65, 16, fonts.small);
  Place(form, L"STATIC", L"目的地:", label, 304, 24, 81, 16, fonts.small);

  ShowWindow(form, SW_SHOWNORMAL);
  UpdateWindow(form);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(form, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
