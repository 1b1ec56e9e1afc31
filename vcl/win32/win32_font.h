#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "font.h"

// The face a font is drawn with: the first of its faces that the system has.
std::wstring InstalledFaceFor(const TFont& font);

// The form's fonts at its DPI, made once each and deleted with the cache.
class FontCache {
 public:
  FontCache() = default;
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  FontCache(FontCache&& other) noexcept : fonts_(std::move(other.fonts_)) { other.fonts_.clear(); }
  FontCache& operator=(FontCache&& other) noexcept;

  HFONT Get(const TFont& font, int dpi);

 private:
  std::map<std::pair<std::wstring, int>, HFONT> fonts_;
};
