#include "controls.h"

#include <windows.h>

#include <imm.h>

#include <algorithm>

#include "application.h"
#include "common/announcement.h"
#include "win32/native.h"
#include "win32/read_only_field.h"
#include "win32/wide_text.h"

namespace {

LabelNative& LabelOf(const TLabel& label) { return static_cast<LabelNative&>(label.native()); }

// An edit's or a memo's part: its text as long as the user likes, and what the form's code asked
// of it, kept until the window is made.
struct EditNative : TControl::Native {
  using Native::Native;
  void Made(const RECT& /*bounds*/) override { SendMessageW(window, EM_SETLIMITTEXT, 0, 0); }
  void Take() override {
    Native::Take();
    if (read_only != given_read_only) TakeReadOnly();
    if (!input_context && given_input_context) TakeNoInputContext();
    if (scroll_bars && !given_scroll_bars) TakeScrollBars();
  }
  // Only the program changes a read-only field, whoever else asks.
  void TakeReadOnly() {
    GuardReadOnly(window);
    const ProgramWrite writing;
    SendMessageW(window, EM_SETREADONLY, read_only, 0);
    given_read_only = read_only;
  }
  // No input context at all: every input method, the user's own included, leaves the field alone.
  void TakeNoInputContext() {
    ImmAssociateContextEx(window, nullptr, 0);
    given_input_context = false;
  }
  // A multiline field made with a horizontal bar would not wrap its lines: the bars come after, so
  // that the lines still wrap at the memo's width, the bars show and the vertical one scrolls.
  void TakeScrollBars() {
    SetWindowLongPtrW(window, GWL_STYLE,
                      GetWindowLongPtrW(window, GWL_STYLE) | WS_HSCROLL | WS_VSCROLL);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    ShowScrollBar(window, SB_BOTH, TRUE);
    given_scroll_bars = true;
  }

  bool read_only = false;
  bool input_context = true;
  bool scroll_bars = false;
  bool given_read_only = false;  // what the window has
  bool given_input_context = true;
  bool given_scroll_bars = false;
};

EditNative& EditOf(const TControl& field) { return static_cast<EditNative&>(field.native()); }

// A memo's lines end in CR LF in its window and in LF in its text, as on every side.
AnsiString WithLineEnds(const AnsiString& text, const char* from, const char* to) {
  AnsiString converted;
  const std::size_t from_size = std::char_traits<char>::length(from);
  std::size_t start = 0;
  for (std::size_t found; (found = text.find(from, start)) != AnsiString::npos;
       start = found + from_size) {
    converted.append(text, start, found - start).append(to);
  }
  return converted.append(text, start);
}

class MemoLines : public TLines {
 public:
  explicit MemoLines(const TMemo& memo) : memo_(memo) {}
  void Add(const AnsiString& text) override {
    HWND window = WindowOf(memo_);
    const int end = GetWindowTextLengthW(window);
    SendMessageW(window, EM_SETSEL, end, end);
    const std::wstring line = (end == 0 ? L"" : L"\r\n") + Wide(WithLineEnds(text, "\n", "\r\n"));
    SendMessageW(window, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
    NoteShownText(memo_);
  }
  void Clear() override {
    SetWindowTextW(WindowOf(memo_), L"");
    NoteShownText(memo_);
  }

 private:
  const TMemo& memo_;
};

}  // namespace

// A label that fits its caption grows to the caption's width, measured before the window is made,
// so that it is made that wide.
RECT LabelNative::MadeBounds() const {
  RECT bounds = Native::MadeBounds();
  if (!auto_size) return bounds;
  const std::wstring caption = Wide(Text());
  HDC dc = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, form.native().FontOf(*this));
  RECT needed{};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(nullptr, dc);
  bounds.right = std::max(bounds.right, bounds.left + needed.right);
  return bounds;
}

TLabel::TLabel(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative<LabelNative>(form, {L"STATIC", SS_LEFT | SS_NOPREFIX})) {}

void TLabel::SetCaption(const AnsiString& caption) {
  native().SetText(caption);
  Fit();
}

AnsiString TLabel::Caption() const { return native().Text(); }

// The label's layout fits it to its caption.
void TLabel::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
}

void TLabel::SetFont(const TFont& font) { TControl::SetFont(font); }

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  Fit();
}

void TLabel::Fit() {
  LabelOf(*this).auto_size = auto_size_;
  native().LayoutWhenShown();
}

void TLabel::SetFocusControl(TControl& control) {
  LabelOf(*this).focus_control = &control;
  Owner().native().ArrangeChildrenWhenShown();
}

AnsiString LabelCaptionOf(const TControl& control) {
  for (const TControl* other : control.Owner().native().controls) {
    const auto* label = dynamic_cast<const TLabel*>(other);
    if (label != nullptr && LabelOf(*label).focus_control == &control) return label->Caption();
  }
  return {};
}

TEdit::TEdit(TForm& form, const AnsiString& name)
    : TControl(
          form, name,
          NewNative<EditNative>(form, {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE})) {}

void TEdit::DisableIme() {
  EditOf(*this).input_context = false;
  native().Give();
}

AnsiString TEdit::Text() const { return native().Text(); }

void TEdit::SetText(const AnsiString& text) {
  const ProgramWrite writing;
  native().SetText(text);
  NoteShownText(*this);
}

void TEdit::SetReadOnly(bool read_only) {
  EditOf(*this).read_only = read_only;
  native().Give();
}

TButton::TButton(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative(form, {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP})) {
  native().on_notification = [this](WORD code) {
    if (code == BN_CLICKED) Dispatch(OnClick);
  };
}

void TButton::SetCaption(const AnsiString& caption) { native().SetText(caption); }

TRadioButton::TRadioButton(TForm& form, const AnsiString& name)
    : TControl(form, name, NewNative(form, {L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP})) {}

void TRadioButton::SetCaption(const AnsiString& caption) { native().SetText(caption); }

bool TRadioButton::Checked() const {
  return SendMessageW(WindowOf(*this), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The window is the modes' group: checking one clears the others, as a click does.
void TRadioButton::SetChecked(bool checked) {
  if (checked) {
    for (const TControl* other : Owner().native().controls) {
      if (other != this && dynamic_cast<const TRadioButton*>(other) != nullptr) {
        SendMessageW(WindowOf(*other), BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }
  SendMessageW(WindowOf(*this), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

TMemo::TMemo(TForm& form, const AnsiString& name)
    : TControl(form, name,
               NewNative<EditNative>(
                   form, {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_TABSTOP,
                          WS_EX_CLIENTEDGE})),
      Lines(std::make_unique<MemoLines>(*this)) {}

AnsiString TMemo::Text() const { return WithLineEnds(native().Text(), "\r\n", "\n"); }

void TMemo::SetText(const AnsiString& text) {
  native().SetText(WithLineEnds(text, "\n", "\r\n"));
  NoteShownText(*this);
}

void TMemo::SetScrollBarsBoth() {
  EditOf(*this).scroll_bars = true;
  native().Give();
}
