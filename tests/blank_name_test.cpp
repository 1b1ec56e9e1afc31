// Which road names show as nothing: white space of every kind, and nothing else.
#include <gtest/gtest.h>

#include "blank_name.h"

namespace {

struct BlankCase {
  const char* title;
  const char* name;
  bool blank;
};

const BlankCase kBlankCases[] = {
    {"empty", "", true},
    {"spaces", "   ", true},
    {"tab, line feed, carriage return", "\t\n\r", true},
    {"ideographic spaces", "\u3000\u3000", true},
    {"no-break and em spaces, next line", "\u00A0\u2003\u0085", true},
    {"medium mathematical and ideographic spaces", "\u205F\u3000", true},
    {"a name", "中山路", false},
    {"a name between spaces", " 中山路 ", false},
    {"a letter after ideographic spaces", "\u3000\u3000a", false},
    {"zero-width space, which is not white space", "\u200B", false},
    {"an overlong space", "\xC0\xA0", false},
    {"an overlong ideographic space", "\xF0\x83\x80\x80", false},
    {"a space cut short", "\xE3\x80", false},
    {"a lone continuation byte", "\x80", false},
};

TEST(IsBlankName, IsWhiteSpaceAloneAndNothingElse) {
  for (const BlankCase& row : kBlankCases) {
    SCOPED_TRACE(row.title);
    EXPECT_EQ(IsBlankName(row.name), row.blank);
  }
}

}  // namespace
