#pragma once

#include <vector>

#include "ansi_string.h"

// The lines of a memo or the entries of a combo box.
class TStrings {
 public:
  virtual ~TStrings() = default;
  virtual void Add(const AnsiString& text) = 0;
  virtual void Clear() = 0;
  virtual void AddStrings(const std::vector<AnsiString>& texts) {
    for (const AnsiString& text : texts) Add(text);
  }
};
