#include "application.h"

#include <windows.h>

#include <commctrl.h>

#include "win32/com.h"
#include "win32/native.h"
#include "win32/wide_text.h"

TApplication* Application = nullptr;

struct TApplication::Native {};

TApplication::TApplication(int&, char**) : native_(std::make_unique<Native>()) {
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
  EndCom();
  Application = nullptr;
}

void TApplication::Initialize() {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES |
                                                                        ICC_TREEVIEW_CLASSES |
                                                                        ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
}

void TApplication::Run() {
  if (forms_.empty()) return;
  TForm& main = *forms_.front();
  main.native().quits_on_close = true;
  main.Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) HandleMessage(message);
}

// Owned by the active form, or the main form when the program is not active: the form is disabled
// while the box is up and gets the focus back, on the control that had it, when the box closes.
void TApplication::ShowException(const Exception& exception) {
  if (OnException) {
    OnException(exception);
    return;
  }
  HWND owner = GetActiveWindow();
  if (!IsFormWindow(owner)) owner = forms_.empty() ? nullptr : WindowOf(*forms_.front());
  MessageBoxW(owner, Wide(exception.Message()).c_str(), Wide(ExceptionTitle).c_str(),
              MB_OK | MB_ICONERROR);
}
