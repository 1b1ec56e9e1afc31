#include "form.h"

TControl* TForm::FindComponent(const AnsiString& name) const {
  for (const std::unique_ptr<TControl>& control : controls_) {
    if (control->Name() == name) return control.get();
  }
  return nullptr;
}
