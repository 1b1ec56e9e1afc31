#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "../font.h"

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

  // quality is CreateFont's: how the font's edges are smoothed.
  HFONT Get(const TFont& font, int dpi, BYTE quality = DEFAULT_QUALITY);

 private:
  std::map<std::tuple<std::wstring, int, BYTE>, HFONT> fonts_;
};
