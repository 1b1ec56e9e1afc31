#pragma once

// The Win32 windows behind the controls and the forms, for the Win32 side and for what tests and
// tools do to the native controls themselves. Grouped by the file that defines each part.

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "../font.h"
#include "ansi_string.h"
#include "control.h"
#include "form.h"
#include "win32/accessibility.h"
#include "win32/font.h"

// ---- Defined here: the designer's pixels, and how a window is to be made ----

// A place and size in the designer's pixels, at 96 dots per inch.
struct DesignedBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A length in the designer's pixels at the DPI, and back.
inline int Scaled(int designed, int dpi) { return MulDiv(designed, dpi, 96); }
inline int Unscaled(int pixels, int dpi) { return MulDiv(pixels, 96, dpi); }

// How a control's window is made, when something first needs it.
struct WindowRecipe {
  const wchar_t* window_class = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  int id = 0;
  bool named = true;  // made with its text as its name; a box takes its text once it is made
};

// ---- control.cpp ----

struct TControl::Native {
  Native(TForm& form, HWND window) : form(form), window(window) {}
  Native(TForm& form, WindowRecipe recipe) : form(form), recipe(std::move(recipe)) {}
  virtual ~Native() = default;
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // The control's window, made now, with the form's other windows not made yet, if nothing needed
  // it before. What the form's code gives a control before its form is shown (its place, size,
  // font and text) is kept until then, so that each window is made in one call, in the form's
  // z-order: under Wine each later move, font or text makes the control lay itself out again, and
  // each move in z-order is a round trip.
  HWND Window();
  // The window's text, or the text it will be made with.
  AnsiString Text() const;
  void SetText(const AnsiString& text);

  // Gives the window its font and puts it at its place and size, at the form's DPI.
  virtual void Layout();
  // Gives the window its font, when it has another.
  void SendFont();
  // The place and size the window is made with, in pixels of the form's DPI.
  virtual RECT MadeBounds() const;
  // What the control does to its window as it is made, at these bounds (MadeBounds()'s), for what
  // the form's code gave it before: once made, nothing of it is due for the form's showing.
  virtual void Made(const RECT& /*bounds*/) {}
  // Layout, or on a form not shown yet once, as it is shown: the form's code sets each place, size
  // and font on its own, and under Wine each is a round trip to the server.
  void LayoutWhenShown();
  // A notification the window sent its form (the code of its WM_COMMAND).
  virtual void Notified(WORD code) {
    if (on_notification) on_notification(code);
  }
  // What the control posted to itself with PostToControl, run once the notifications are done.
  virtual void Posted() {}
  // A notification the window sent its form by WM_NOTIFY; the answer is WM_NOTIFY's.
  virtual LRESULT NotifiedBy(const NMHDR&) { return 0; }

  TForm& form;
  HWND window = nullptr;  // a child of the form's window, destroyed with it; none until made
  WindowRecipe recipe;
  AnsiString text_to_make;  // until the window is made
  TControl* control = nullptr;
  DesignedBounds bounds;
  std::optional<TFont> font;  // none: the form's
  AnsiString ime_name;
  AnsiString accessible_name;  // what screen readers call the control
  HWND name_label = nullptr;   // a hidden static right before the window, which names it for them
  std::function<void(WORD code)> on_notification;
  bool layout_due = false;
};

// ---- form.cpp ----

struct TForm::Native {
  Native(TForm& owner, const AnsiString& name);
  ~Native();
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // Every control's font and place again, after the DPI or the form's font changed.
  void LayoutControls();
  // Z-order follows the tab order, each label right before the field it names, so that screen
  // readers name a field by its label; the radio buttons next to each other form one group.
  void ArrangeChildren();
  // ArrangeChildren, or on a form not shown yet once, as it is shown: each arrangement moves every
  // child in z-order.
  void ArrangeChildrenWhenShown();
  // The controls in the z-order ArrangeChildren gives them.
  std::vector<const TControl*> ArrangedOrder() const;
  // Makes the windows not made yet, in this order, each at the end of the z-order and starting its
  // dialog group or not as the arrangement will have it, with what names or groups it for screen
  // readers right before it. True when none was made before: they are arranged already.
  bool MakeWindows(const std::vector<const TControl*>& order);
  // What was left for the form's showing.
  void LayOutWhatIsDue();
  HFONT FontOf(const TControl::Native& control);

  TForm& owner;
  HWND window = nullptr;
  int dpi = 96;
  DesignedBounds bounds;  // the whole window, frame included, as Windows sizes windows
  TFont font;
  FontCache fonts;
  std::vector<TControl*> controls;  // in the order they were made
  std::vector<TControl*> tab_order;
  std::vector<AccessibleGroup> groups;
  HWND saved_focus = nullptr;  // while the window is inactive
  bool quits_on_close = false;
  bool arrangement_due = false;
  bool arranging = false;  // in MakeWindows, whose windows are arranged as they are made
  int next_id =
      100;  // clear of IDOK and IDCANCEL, which the dialog manager sends for Enter and Esc
};

bool IsFormWindow(HWND window);

// The control whose window this is or holds (a box's own edit field); nullptr for any other window.
TControl* ControlAt(HWND window);

// Has the control's Posted run from the form's message queue, after what the queue holds now.
void PostToControl(const TControl::Native& control);

// One message of the side's loop: a key goes to the OnKeyDown of a form with KeyPreview first, then
// through the dialog manager of the form that has the focus, for Tab, Enter and the arrows among
// the modes.
void HandleMessage(MSG& message);

// ---- controls.cpp ----

// A label's part: the field it names, and whether it grows to fit its caption.
struct LabelNative : TControl::Native {
  using Native::Native;
  RECT MadeBounds() const override;
  const TControl* focus_control = nullptr;
  bool auto_size = true;
};

// ---- Defined here: the natives' windows, new natives, and the messages posted to the form ----

inline HWND WindowOf(const TControl& control) { return control.native().Window(); }
inline HWND WindowOf(const TForm& form) { return form.native().window; }

// A new control's native part: its window, a child of the form's, in the form's font.
template <typename NativeType = TControl::Native>
std::unique_ptr<TControl::Native> NewNative(TForm& form, const wchar_t* window_class, DWORD style,
                                            DWORD ex_style = 0) {
  TForm::Native& parent = form.native();
  HWND window = CreateWindowExW(ex_style, window_class, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                                0, parent.window,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(parent.next_id++)),
                                GetModuleHandleW(nullptr), nullptr);
  auto native = std::make_unique<NativeType>(form, window);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native.get()));
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(parent.FontOf(*native)), FALSE);
  return native;
}

// A new control's native part whose window is made when something first needs it (Window()).
template <typename NativeType = TControl::Native>
std::unique_ptr<TControl::Native> NewLaterNative(TForm& form, const wchar_t* window_class,
                                                 DWORD style, DWORD ex_style = 0) {
  return std::make_unique<NativeType>(
      form, WindowRecipe{window_class, style, ex_style, form.native().next_id++});
}

// What PostToControl posts to the form; its lParam is the control's window.
constexpr UINT kPostedToControl = WM_APP + 1;
// What the form posts itself as a field gets the focus, to switch to the field's input method.
constexpr UINT kSwitchInputMethod = WM_APP + 2;
