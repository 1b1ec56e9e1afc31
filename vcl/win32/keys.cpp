#include "win32/keys.h"

#include "application.h"

TShiftState ShiftStateNow() {
  TShiftState shift;
  if (GetKeyState(VK_SHIFT) < 0) shift << ssShift;
  if (GetKeyState(VK_MENU) < 0) shift << ssAlt;
  if (GetKeyState(VK_CONTROL) < 0) shift << ssCtrl;
  return shift;
}

bool TakenByKeyDown(const std::function<void(TKey& key, TShiftState shift)>& on_key_down,
                    WPARAM wparam) {
  if (!on_key_down) return false;
  TKey key = static_cast<TKey>(wparam);
  const TShiftState shift = ShiftStateNow();
  Dispatch([&on_key_down, &key, shift] { on_key_down(key, shift); });
  return key == 0;
}

LRESULT WantingEnter(LRESULT wants, LPARAM lparam) {
  const auto* key = reinterpret_cast<const MSG*>(lparam);
  const bool enter = key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
  return enter ? wants | DLGC_WANTMESSAGE : wants;
}
