#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "ansi_string.h"
#include "control.h"
#include "font.h"
#include "keys.h"

// A top-level window whose controls sit at fixed places, as the designer laid them out, in pixels
// at 96 dots per inch; the window scales them to the desktop's own.
class TForm {
 public:
  explicit TForm(const AnsiString& name);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // Shows the window, or brings it to the front when it is shown already, and activates it.
  void Show();
  bool Visible() const;

  void SetCaption(const AnsiString& caption);
  // The window's place and size: where the desktop draws the frame around the window (Linux), of
  // what is inside the frame; where the window has a frame of its own (Windows), with the frame.
  void SetBounds(int left, int top, int width, int height);
  void SetFont(const TFont& font);
  int ClientWidth() const;
  int ClientHeight() const;

  // Keyboard focus moves through the controls in this order.
  void SetTabOrder(std::initializer_list<TControl*> order);

  // A screen reader presents the controls as one group under the name, said as the focus enters
  // the group; the window draws nothing for it.
  void SetAccessibleGroup(const AnsiString& name, std::initializer_list<TControl*> members);

  // Tells a screen reader, wherever the focus is, what a command did that no control shows.
  void Announce(const AnsiString& text);

  // What a screen reader is told when a command has emptied every text it wrote.
  void SetClearedNotice(const AnsiString& text) { cleared_notice_ = text; }
  const AnsiString& ClearedNotice() const { return cleared_notice_; }

  // The control of that designer name, none when the form has no such control.
  TControl* FindComponent(const AnsiString& name) const;

  std::function<void()> OnCreate;
  // The client area's size changed: the user resized the window, or the program did.
  std::function<void()> OnResize;

  // With KeyPreview, every key pressed anywhere in the window comes to OnKeyDown first; setting key
  // to 0 keeps it from the control with the focus.
  bool KeyPreview = false;
  std::function<void(TKey& key, TShiftState shift)> OnKeyDown;

  // The side's own part: the native window and what the side keeps beside it.
  struct Native;
  Native& native() const { return *native_; }

 protected:
  template <typename Control>
  Control* Add(const AnsiString& name) {
    auto control = std::make_unique<Control>(*this, name);
    Control* added = control.get();
    controls_.push_back(std::move(control));
    return added;
  }

 private:
  AnsiString cleared_notice_;
  // Declared before the window so that they go after it: the window, which calls into the
  // controls, goes first.
  std::vector<std::unique_ptr<TControl>> controls_;
  std::unique_ptr<Native> native_;
};

void RaiseOnCreate(TForm& form);

// Creates a form and raises its OnCreate, as the application does for the forms it creates.
template <typename Form>
std::unique_ptr<Form> MakeForm() {
  auto form = std::make_unique<Form>();
  RaiseOnCreate(*form);
  return form;
}
