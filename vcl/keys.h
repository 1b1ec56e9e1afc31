#pragma once

// Keys as OnKeyDown gives them on either side: the Windows virtual-key codes, as VCL has them, so
// that handlers compare against the same numbers everywhere. Named as Delphi names them (vkLeft):
// windows.h makes the VK_ names macros.
using TKey = unsigned short;

constexpr TKey vkReturn = 0x0D;  // Return and the keypad's Enter alike
constexpr TKey vkSpace = 0x20;
constexpr TKey vkPrior = 0x21;  // Page Up
constexpr TKey vkNext = 0x22;   // Page Down
constexpr TKey vkEnd = 0x23;
constexpr TKey vkHome = 0x24;
constexpr TKey vkLeft = 0x25;
constexpr TKey vkUp = 0x26;
constexpr TKey vkRight = 0x27;
constexpr TKey vkDown = 0x28;
constexpr TKey vk0 = 0x30;  // the digits 0 to 9 are 0x30 to 0x39, the letters A to Z 0x41 to 0x5A
constexpr TKey vkNumpad0 = 0x60;
constexpr TKey vkAdd = 0x6B;       // the keypad's +
constexpr TKey vkSubtract = 0x6D;  // the keypad's -
constexpr TKey vkF1 = 0x70;        // F1 to F24 are 0x70 to 0x87
constexpr TKey vkF2 = 0x71;
constexpr TKey vkEqual = 0xBB;  // the main keyboard's = and + key, with or without Shift
constexpr TKey vkMinus = 0xBD;  // the main keyboard's - key

enum TShiftFlag { ssShift, ssAlt, ssCtrl };

// The modifiers held with a key or a wheel turn, a set as VCL's is: Shift.Contains(ssCtrl).
class TShiftState {
 public:
  TShiftState& operator<<(TShiftFlag flag) {
    bits_ |= 1u << flag;
    return *this;
  }
  bool Contains(TShiftFlag flag) const { return (bits_ & (1u << flag)) != 0; }
  bool Empty() const { return bits_ == 0; }
  bool operator==(const TShiftState&) const = default;

 private:
  unsigned bits_ = 0;
};
