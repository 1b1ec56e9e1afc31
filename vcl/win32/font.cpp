#include "win32/font.h"

#include <map>

#include "common/font_faces.h"
#include "win32/native.h"
#include "win32/wide_text.h"

namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool Installed(HDC dc, const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

std::wstring InstalledFaceFor(const TFont& font) {
  static std::map<AnsiString, std::wstring> chosen;  // the system's faces stay while it runs
  const auto known = chosen.find(font.Name);
  if (known != chosen.end()) return known->second;
  const std::vector<AnsiString> faces = FacesFor(font);
  std::wstring face = Wide(faces.front());
  HDC dc = GetDC(nullptr);
  for (const AnsiString& candidate : faces) {
    if (Installed(dc, Wide(candidate))) {
      face = Wide(candidate);
      break;
    }
  }
  ReleaseDC(nullptr, dc);
  return chosen[font.Name] = face;
}

FontCache::~FontCache() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

FontCache& FontCache::operator=(FontCache&& other) noexcept {
  if (this != &other) {
    for (const auto& [key, font] : fonts_) DeleteObject(font);
    fonts_ = std::move(other.fonts_);
    other.fonts_.clear();
  }
  return *this;
}

HFONT FontCache::Get(const TFont& font, int dpi, BYTE quality) {
  const std::wstring face = InstalledFaceFor(font);
  const int height = MulDiv(font.Height, dpi, 96);  // negative: the character height, as in TFont
  HFONT& made = fonts_[{face, height, quality}];
  if (made == nullptr) {
    made = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  }
  return made;
}
