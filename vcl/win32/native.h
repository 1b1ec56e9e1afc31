#pragma once

// The Win32 windows behind the controls and the forms, for the Win32 side and for what tests and
// tools do to the native controls themselves. Grouped by the file that defines each part.
//
// A window of ours holds its native part in GWLP_USERDATA, and nothing else: a form's window its
// TForm::Native, a control's own window its TControl::Native. A window we subclass keeps its
// original procedure in a Subclass (subclass.h), never in the window.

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

// How a control's window is made.
struct WindowRecipe {
  const wchar_t* window_class = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  bool named = true;  // made with its text as its name; a box takes its text once it is made
  // Made with the native part rather than with the form's others: the program fills a tree with
  // thousands of items before its form is shown, keeping each item's handle, and lays a picture
  // out by the paint box's client size, which its window and scroll bars give.
  bool at_once = false;
  int id = 0;  // given by NewNative
};

// ---- control.cpp ----

struct TControl::Native {
  Native(TForm& form, WindowRecipe recipe) : form(form), recipe(std::move(recipe)) {}
  virtual ~Native() = default;
  Native(const Native&) = delete;
  Native& operator=(const Native&) = delete;

  // The control's window, made now with the form's others not made yet if nothing needed it
  // before (form_windows.cpp).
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
  // What the control does once to its window as it is made, at these bounds (MadeBounds()'s).
  virtual void Made(const RECT& /*bounds*/) {}
  // What the control keeps for its window (the properties its setters set) given to the window,
  // as far as the window has it otherwise; once made, each setter gives them by Give.
  virtual void Take();
  // Take, once the window is made; before, the properties wait in the native part.
  void Give() {
    if (window != nullptr) Take();
  }
  // Layout, or on a form not shown yet once, as it is shown (form_windows.cpp).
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
  AnsiString text_to_give;  // set while text_due
  bool text_due = false;
  TControl* control = nullptr;
  DesignedBounds bounds;
  std::optional<TFont> font;  // none: the form's
  AnsiString ime_name;
  AnsiString accessible_name;  // what screen readers call the control
  HWND name_label = nullptr;   // a hidden static right before the window, which names it for them
  AnsiString given_name;       // the name name_label has
  std::function<void(WORD code)> on_notification;
  bool layout_due = false;
};

// ---- form.cpp, and form_windows.cpp for making, arranging and laying out the windows ----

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
  // The windows not made yet, made in the arranged order; arranged again when some were made
  // before, which the new ones now follow. True when none was made before: all are in order.
  bool MakeWindows();
  // One control's window, at the end of the z-order, with what names or groups it for screen
  // readers right before it, given what the control kept for it.
  void MakeWindow(TControl::Native& control, DWORD style);
  // What was left for the form's showing.
  void LayOutWhatIsDue();
  // Puts each control's hidden name right before it in z-order, and each group box right before
  // its first member, around all of them. Run after the controls have their places and z-order.
  void PlaceAccessibleWindows();
  // PlaceAccessibleWindows, on a form shown: one not shown yet places them as it is shown.
  void PlaceAccessibleWindowsWhenShown();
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

// A new control's native part, whose window is made as the form is shown or when something needs
// it before.
template <typename NativeType = TControl::Native>
std::unique_ptr<TControl::Native> NewNative(TForm& form, WindowRecipe recipe) {
  recipe.id = form.native().next_id++;
  auto native = std::make_unique<NativeType>(form, std::move(recipe));
  if (native->recipe.at_once) form.native().MakeWindow(*native, native->recipe.style | WS_GROUP);
  return native;
}

// What PostToControl posts to the form; its lParam is the control's window.
constexpr UINT kPostedToControl = WM_APP + 1;
// What the form posts itself as a field gets the focus, to switch to the field's input method.
constexpr UINT kSwitchInputMethod = WM_APP + 2;
