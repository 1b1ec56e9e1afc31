#include "qt/keys.h"

#include "application.h"

TKey VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return static_cast<TKey>((keypad ? vkNumpad0 : vk0) + (key - Qt::Key_0));
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<TKey>(0x41 + (key - Qt::Key_A));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<TKey>(vkF1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Space:
      return vkSpace;
    case Qt::Key_PageUp:
      return vkPrior;
    case Qt::Key_PageDown:
      return vkNext;
    case Qt::Key_End:
      return vkEnd;
    case Qt::Key_Home:
      return vkHome;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Down:
      return vkDown;
    // Qt names the character, Windows the key: + is Shift and the = key, or the keypad's own.
    case Qt::Key_Plus:
      return keypad ? vkAdd : vkEqual;
    case Qt::Key_Equal:
      return vkEqual;
    case Qt::Key_Minus:
      return keypad ? vkSubtract : vkMinus;
    case Qt::Key_Underscore:
      return vkMinus;
    default:
      return 0;
  }
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift;
  if (modifiers.testFlag(Qt::ShiftModifier)) shift << ssShift;
  if (modifiers.testFlag(Qt::AltModifier)) shift << ssAlt;
  if (modifiers.testFlag(Qt::ControlModifier)) shift << ssCtrl;
  return shift;
}

bool TakenByKeyDown(const std::function<void(TKey& key, TShiftState shift)>& on_key_down,
                    QKeyEvent& event) {
  const TKey pressed = VirtualKeyOf(event);
  if (pressed == 0 || !on_key_down) return false;
  TKey key = pressed;
  const TShiftState shift = ShiftStateOf(event.modifiers());
  Dispatch([&] { on_key_down(key, shift); });
  if (key != 0) return false;
  event.accept();
  return true;
}
