#include "common/row_text.h"

#include "application.h"

AnsiString RowText(const TListBox& list, int row) {
  AnsiString text;
  if (list.OnData) Dispatch([&] { text = list.OnData(row); });
  return text;
}
