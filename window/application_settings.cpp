#include "application_settings.h"

#include "font.h"

void ApplyProgramSettings(TApplication& application) {
  application.ExceptionTitle = "錯誤";
  application.ApplicationId = ROADROUTE_APP_ID;
  // The form's font has no Chinese glyphs and no desktop of today has it. Microsoft JhengHei UI
  // draws Traditional Chinese on every Windows 10 and 11, whatever the display language; Noto Sans
  // CJK TC does on Linux, in the Traditional forms whatever the locale, Latin letters too.
  SetFontSubstitutes("MS Sans Serif", {"Microsoft JhengHei UI", "Noto Sans CJK TC"});
}
