// Tells whether a Wine prefix draws the window's faces with Chinese glyphs, then, with --hold,
// stays on the desktop until the session ends. The line it prints last says the prefix is ready:
//   MS Sans Serif: Noto Sans CJK TC
//   ...
//   ready            (or "no Chinese glyphs: FACE...", and the exit status 1)
// Wine closes a desktop a second after the last program leaves it, and a program that comes while
// it closes can wait 10 s for a new one: one program held on it spares every test that wait.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Utf8(const wchar_t* text) {
  int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  return result;
}

// The family of the font that Windows picks for a face at the window's size, and whether that font
// has a glyph for each character of a Chinese text.
struct Resolved {
  std::string family;
  bool chinese = false;
};

Resolved Resolve(HDC dc, const wchar_t* face) {
  LOGFONTW request{};
  request.lfHeight = -16;
  request.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(request.lfFaceName, face, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&request);
  HGDIOBJ previous = SelectObject(dc, font);

  Resolved resolved;
  UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
  if (size > 0) {
    std::vector<char> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (GetOutlineTextMetricsW(dc, size, metrics) > 0) {
      auto offset = reinterpret_cast<std::uintptr_t>(metrics->otmpFamilyName);
      resolved.family = Utf8(reinterpret_cast<const wchar_t*>(buffer.data() + offset));
    }
  }
  const wchar_t chinese[] = L"路徑搜尋起點目的地";
  const int length = static_cast<int>(wcslen(chinese));
  std::vector<WORD> glyphs(length);
  resolved.chinese = GetGlyphIndicesW(dc, chinese, length, glyphs.data(),
                                      GGI_MARK_NONEXISTING_GLYPHS) == static_cast<DWORD>(length);
  for (WORD glyph : glyphs) resolved.chinese = resolved.chinese && glyph != 0xffff;

  SelectObject(dc, previous);
  DeleteObject(font);
  return resolved;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool hold = argc == 2 && std::strcmp(argv[1], "--hold") == 0;
  // The screen's DC joins this process to the desktop, which starts the desktop if it is not up.
  HDC dc = GetDC(nullptr);
  std::string missing;
  // The window's faces, and the dialog faces of message boxes and the installer's pages.
  for (const wchar_t* face : {L"MS Sans Serif", L"Microsoft JhengHei UI", L"Microsoft JhengHei",
                              L"MS Shell Dlg", L"MS Shell Dlg 2"}) {
    Resolved resolved = Resolve(dc, face);
    std::printf("%s: %s\n", Utf8(face).c_str(), resolved.family.c_str());
    if (!resolved.chinese) missing += " " + Utf8(face);
  }
  ReleaseDC(nullptr, dc);
  if (!missing.empty()) {
    std::printf("no Chinese glyphs:%s\n", missing.c_str());
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  if (hold) Sleep(INFINITE);
  return 0;
}
