// The import libraries that load a DLL at its first call (cmake/delay_loaded.cmake), with
// version.dll and gdiplus.dll, which nothing else of this program loads.
#include <windows.h>

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <array>

// The import table's entry of the function, which its first call fills.
extern "C" FARPROC __imp_GetFileVersionInfoSizeW;

namespace {

HMODULE ModuleAt(FARPROC address) {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(address), &module);
  return module;
}

DWORD Protection(const void* address) {
  MEMORY_BASIC_INFORMATION region{};
  VirtualQuery(address, &region, sizeof region);
  return region.Protect;
}

// Windows' loader leaves the import section as read-only as its flags say, which binutils 2.44
// makes it; the test makes it so with an older linker too.
TEST(DelayLoadedImport, TheFirstCallLoadsTheDllAndFillsAReadOnlyImportTable) {
  FARPROC* entry = &__imp_GetFileVersionInfoSizeW;
  ASSERT_EQ(GetModuleHandleW(L"version.dll"), nullptr)
      << "version.dll loaded before the first call";
  EXPECT_EQ(ModuleAt(*entry), GetModuleHandleW(nullptr))
      << "the entry is not the program's own stub";
  DWORD protection = 0;
  ASSERT_TRUE(VirtualProtect(entry, sizeof *entry, PAGE_READONLY, &protection));

  DWORD ignored = 0;
  EXPECT_GT(GetFileVersionInfoSizeW(L"kernel32.dll", &ignored), 0u);

  const HMODULE version = GetModuleHandleW(L"version.dll");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(ModuleAt(*entry), version);
  EXPECT_EQ(Protection(entry), static_cast<DWORD>(PAGE_READONLY));
  EXPECT_GT(GetFileVersionInfoSizeW(L"kernel32.dll", &ignored), 0u) << "the second call, straight";
}

// GDI+'s flat functions take their coordinates as floating-point numbers, in the registers the
// thunk that loads them does not keep itself: the first call of one must get them as given.
TEST(DelayLoadedImport, TheFirstCallGetsItsFloatingPointArguments) {
  const Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
  Gdiplus::GpMatrix* matrix = nullptr;
  ASSERT_EQ(Gdiplus::DllExports::GdipCreateMatrix2(1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, &matrix),
            Gdiplus::Ok);
  std::array<Gdiplus::REAL, 6> elements{};
  ASSERT_EQ(Gdiplus::DllExports::GdipGetMatrixElements(matrix, elements.data()), Gdiplus::Ok);
  EXPECT_EQ(elements, (std::array<Gdiplus::REAL, 6>{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f}));
  Gdiplus::DllExports::GdipDeleteMatrix(matrix);
  Gdiplus::GdiplusShutdown(token);
}

}  // namespace
