// What Windows reads from the program's file before it runs it: the manifest that gives it common
// controls 6 and per-monitor DPI, its icon and its version. ROADROUTE_PROGRAM names the file.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ProgramFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* program = std::getenv("ROADROUTE_PROGRAM");
    ASSERT_NE(program, nullptr) << "ROADROUTE_PROGRAM names no program";
    path = program;
    module =
        LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << "cannot read " << program;
  }
  void TearDown() override {
    if (module != nullptr) FreeLibrary(module);
  }

  std::string Resource(LPCWSTR type, LPCWSTR name) const {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return {};
    const auto* data = static_cast<const char*>(LockResource(LoadResource(module, found)));
    return std::string(data, SizeofResource(module, found));
  }

  std::string path;
  HMODULE module = nullptr;
};

TEST_F(ProgramFileTest, AsksForCommonControls6AndPerMonitorDpi) {
  const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifest.empty()) << "no manifest";
  for (const char* wanted :
       {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        ">PerMonitorV2, PerMonitor</dpiAwareness>", ">true/pm</dpiAware>",
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>", "level=\"asInvoker\""}) {
    EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
  }
}

TEST_F(ProgramFileTest, HasItsIconAtTheSizesWindowsShows) {
  const std::string group = Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1));
  ASSERT_GE(group.size(), 6u) << "no icon";
  const int count = static_cast<unsigned char>(group[4]) | static_cast<unsigned char>(group[5])
                                                               << 8;
  EXPECT_GE(count, 5);  // 16 to 256 pixels
  for (const int size : {16, 32, 48, 256}) {
    HANDLE icon = LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
    EXPECT_NE(icon, nullptr) << size;
    if (icon != nullptr) DestroyIcon(static_cast<HICON>(icon));
  }
}

TEST_F(ProgramFileTest, TellsItsNameAndVersion) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  ASSERT_GT(size, 0u) << "no version information";
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), 1);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
  wchar_t* description = nullptr;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040404B0\\FileDescription",
                             reinterpret_cast<void**>(&description), &length));
  EXPECT_EQ(std::wstring(description), L"路徑搜尋 (Road Route)");
}

}  // namespace
