#include "common/announcement.h"

#include <algorithm>
#include <vector>

#include "common/side.h"
#include "controls.h"

namespace {

struct Pending {
  int depth = 0;
  TForm* form = nullptr;
  std::vector<const TControl*> controls;  // in the order they were first written
  std::vector<AnsiString> messages;
};

Pending& pending() {
  static Pending state;
  return state;
}

AnsiString ShownText(const TControl& control) {
  if (const auto* edit = dynamic_cast<const TEdit*>(&control)) return edit->Text();
  if (const auto* memo = dynamic_cast<const TMemo*>(&control)) return memo->Text();
  return {};
}

// Each shown text that is not at the focus, named by its label, so that "80" is heard as the
// total; the form's cleared notice when they are all empty.
std::vector<AnsiString> ShownTexts(const Pending& state) {
  std::vector<AnsiString> texts;
  bool any = false;
  for (const TControl* control : state.controls) {
    if (control->Focused()) continue;
    any = true;
    const AnsiString text = ShownText(*control);
    if (!text.empty()) texts.push_back(LabelCaptionOf(*control) + text);
  }
  if (any && texts.empty() && !state.form->ClearedNotice().empty()) {
    texts.push_back(state.form->ClearedNotice());
  }
  return texts;
}

void Flush() {
  Pending& state = pending();
  TForm* form = state.form;
  std::vector<AnsiString> texts;
  if (form != nullptr) texts = ShownTexts(state);
  texts.insert(texts.end(), state.messages.begin(), state.messages.end());
  state = Pending{};
  if (form == nullptr || texts.empty()) return;
  AnsiString notice = texts.front();
  for (std::size_t i = 1; i < texts.size(); ++i) notice += "。" + texts[i];
  SayNotice(*form, notice);
}

}  // namespace

AnnouncementScope::AnnouncementScope() { ++pending().depth; }

AnnouncementScope::~AnnouncementScope() {
  if (--pending().depth == 0) Flush();
}

void NoteShownText(const TControl& control) {
  Pending& state = pending();
  if (state.depth == 0) return;
  if (state.form == nullptr) state.form = &control.Owner();
  if (std::find(state.controls.begin(), state.controls.end(), &control) == state.controls.end()) {
    state.controls.push_back(&control);
  }
}

void Announce(TForm& form, const AnsiString& text) {
  Pending& state = pending();
  if (state.form == nullptr) state.form = &form;
  state.messages.push_back(text);
  if (state.depth == 0) Flush();
}

void ForgetAnnouncements(const TForm& form) {
  Pending& state = pending();
  if (state.form != &form) return;
  state.form = nullptr;
  state.controls.clear();
  state.messages.clear();
}
