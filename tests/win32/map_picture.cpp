// The picture as the window shows it, taken from the paint box's window at the session's DPI
// (ROADROUTE_EXPECTED_DPI, 96 when unset).
#include "map_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "win32/font.h"
#include "win32/native.h"
#include "win32/wide_text.h"

namespace {

int ExpectedDpi() {
  const char* dpi = std::getenv("ROADROUTE_EXPECTED_DPI");
  return dpi == nullptr ? 96 : std::atoi(dpi);
}

class ScreenPicture : public MapPicture {
 public:
  ScreenPicture(HWND window, int dpi) : dpi_(dpi) {
    RECT client;
    GetClientRect(window, &client);
    width_ = client.right;
    height_ = client.bottom;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width_;
    format.bmiHeader.biHeight = -height_;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    HDC shown = GetDC(window);
    HDC copy = CreateCompatibleDC(shown);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(copy, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width_, height_, shown, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    pixels_.assign(pixels, pixels + static_cast<std::size_t>(width_) * height_);
    SelectObject(copy, previous);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(window, shown);
  }

  Rgb At(MapPoint client) const override {
    const int x = static_cast<int>(std::floor(client.x * dpi_ / 96));
    const int y = static_cast<int>(std::floor(client.y * dpi_ / 96));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
      ADD_FAILURE() << "a probe outside the picture, at " << client.x << ", " << client.y;
      return {};
    }
    const std::uint32_t pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];  // 0xRRGGBB
    return {static_cast<int>(pixel >> 16 & 0xFF), static_cast<int>(pixel >> 8 & 0xFF),
            static_cast<int>(pixel & 0xFF)};
  }

 private:
  int dpi_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace

// What is painted once the window has handled its paints.
std::unique_ptr<MapPicture> PictureOf(TForm2& map) {
  HWND window = WindowOf(*map.PaintBox1);
  UpdateWindow(window);
  const int dpi = map.native().dpi;
  EXPECT_EQ(dpi, ExpectedDpi());
  return std::make_unique<ScreenPicture>(window, dpi);
}

// In a font of the picture's face made at the window's DPI, on the picture's own window.
double ScreenTextWidth(TForm2& map, const TFont& font, const AnsiString& text) {
  const int dpi = map.native().dpi;
  HFONT made =
      CreateFontW(MulDiv(font.Height, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                  DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, InstalledFaceFor(font).c_str());
  HWND window = WindowOf(*map.PaintBox1);
  HDC dc = GetDC(window);
  HGDIOBJ previous = SelectObject(dc, made);
  const std::wstring measured = Wide(text);
  SIZE size{};
  GetTextExtentPoint32W(dc, measured.c_str(), static_cast<int>(measured.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  DeleteObject(made);
  return size.cx * 96.0 / dpi;
}
