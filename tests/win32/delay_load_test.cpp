// The import libraries that load a DLL at its first call (cmake/delay_loaded.cmake), with
// version.dll, which nothing else of this program loads.
#include <windows.h>

#include <gtest/gtest.h>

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

}  // namespace
