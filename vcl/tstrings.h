#pragma once

#include <vector>

#include "ansi_string.h"

// The lines of a memo or the entries of a combo box.
class TStrings {
 public:
  virtual ~TStrings() = default;
  virtual void Add(const AnsiString& text) = 0;
  virtual void AddStrings(const std::vector<AnsiString>& texts) {
    for (const AnsiString& text : texts) Add(text);
  }
};

// A memo's lines, which the program also empties; a combo box's entries go only together with
// its text (TComboBox::Clear).
class TLines : public TStrings {
 public:
  virtual void Clear() = 0;
};
