#include "win32/input_method.h"

#include <windows.h>

#include <imm.h>
#include <msctf.h>
#include <oleauto.h>

#include <cstdio>
#include <map>
#include <vector>

#include "win32/com.h"
#include "win32/wide_text.h"

namespace {

// CLSID_TF_InputProcessorProfiles, written out: mingw-w64 10 has it only as an import, which is
// not to be trusted for data.
constexpr CLSID kInputProcessorProfiles = {
    0x33c53a50, 0xf456, 0x4884, {0xb0, 0x49, 0x85, 0xfd, 0x64, 0x3e, 0xcf, 0xed}};

// ActivateProfile's flag, which mingw-w64 10's msctf.h lacks: the profile's language need not be
// the one in use.
constexpr DWORD kDontCareCurrentInputLanguage = 0x4;

// The text services and their profile manager, released at the end of the scope.
struct TextServices {
  TextServices() {
    StartCom();
    if (FAILED(CoCreateInstance(kInputProcessorProfiles, nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(ITfInputProcessorProfiles),
                                reinterpret_cast<void**>(&profiles)))) {
      profiles = nullptr;
      return;
    }
    if (FAILED(profiles->QueryInterface(__uuidof(ITfInputProcessorProfileMgr),
                                        reinterpret_cast<void**>(&manager)))) {
      manager = nullptr;
    }
  }
  ~TextServices() {
    if (manager != nullptr) manager->Release();
    if (profiles != nullptr) profiles->Release();
  }
  TextServices(const TextServices&) = delete;
  TextServices& operator=(const TextServices&) = delete;

  ITfInputProcessorProfiles* profiles = nullptr;
  ITfInputProcessorProfileMgr* manager = nullptr;
};

std::optional<InputMethod> FindTextService(const std::wstring& name) {
  TextServices services;
  if (services.manager == nullptr) return std::nullopt;
  IEnumTfInputProcessorProfiles* all = nullptr;
  if (FAILED(services.manager->EnumProfiles(0, &all)) || all == nullptr) return std::nullopt;
  std::optional<InputMethod> found;
  TF_INPUTPROCESSORPROFILE profile{};
  ULONG count = 0;
  while (!found && all->Next(1, &profile, &count) == S_OK && count == 1) {
    if (profile.dwProfileType != TF_PROFILETYPE_INPUTPROCESSOR) continue;
    BSTR description = nullptr;
    if (SUCCEEDED(services.profiles->GetLanguageProfileDescription(
            profile.clsid, profile.langid, profile.guidProfile, &description)) &&
        description != nullptr) {
      if (name == description) {
        found = InputMethod{nullptr, profile.clsid, profile.guidProfile, profile.langid};
      }
      SysFreeString(description);
    }
  }
  all->Release();
  return found;
}

std::wstring RegistryText(HKEY key, const wchar_t* value) {
  DWORD size = 0;
  if (RegGetValueW(key, nullptr, value, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS) {
    return {};
  }
  std::wstring text(size / sizeof(wchar_t), L'\0');
  if (RegGetValueW(key, nullptr, value, RRF_RT_REG_SZ, nullptr, text.data(), &size) !=
      ERROR_SUCCESS) {
    return {};
  }
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

// The layout's entry under Keyboard Layouts: an input method's layout is named by its handle
// (E0080404), any other by its language (00000409).
std::wstring RegisteredLayoutName(HKL layout) {
  const auto handle = static_cast<unsigned>(reinterpret_cast<UINT_PTR>(layout));
  wchar_t id[9];
  std::swprintf(id, 9, L"%08X", (handle & 0xF0000000u) == 0xE0000000u ? handle : handle >> 16);
  const std::wstring path =
      std::wstring(L"SYSTEM\\CurrentControlSet\\Control\\Keyboard Layouts\\") + id;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return {};
  }
  wchar_t shown[256];
  DWORD size = sizeof shown;
  std::wstring name;
  if (RegLoadMUIStringW(key, L"Layout Display Name", shown, size, &size, 0, nullptr) ==
      ERROR_SUCCESS) {
    name = shown;
  } else {
    name = RegistryText(key, L"Layout Text");
  }
  RegCloseKey(key);
  return name;
}

std::wstring NameOf(HKL layout) {
  wchar_t description[256];
  if (ImmGetDescriptionW(layout, description, 256) > 0) return description;
  return RegisteredLayoutName(layout);
}

std::optional<InputMethod> FindLayout(const std::wstring& name) {
  std::vector<HKL> layouts(GetKeyboardLayoutList(0, nullptr));
  layouts.resize(GetKeyboardLayoutList(static_cast<int>(layouts.size()), layouts.data()));
  for (HKL layout : layouts) {
    if (NameOf(layout) == name) return InputMethod{layout, {}, {}, 0};
  }
  return std::nullopt;
}

InputMethodSwitch& Switcher() {
  static InputMethodSwitch switch_to = SwitchInputMethod;
  return switch_to;
}

}  // namespace

AnsiString LayoutName(HKL layout) { return Utf8(NameOf(layout)); }

std::optional<InputMethod> FindInputMethod(const AnsiString& name) {
  const std::wstring wanted = Wide(name);
  if (std::optional<InputMethod> layout = FindLayout(wanted)) return layout;
  return FindTextService(wanted);
}

void SwitchInputMethod(const AnsiString& name) {
  static std::map<AnsiString, std::optional<InputMethod>> installed;  // looked up once a name
  auto known = installed.find(name);
  if (known == installed.end()) known = installed.emplace(name, FindInputMethod(name)).first;
  const std::optional<InputMethod>& method = known->second;
  if (!method) return;
  if (method->layout != nullptr) {
    ActivateKeyboardLayout(method->layout, 0);
    return;
  }
  TextServices services;
  if (services.manager != nullptr) {
    services.manager->ActivateProfile(TF_PROFILETYPE_INPUTPROCESSOR, method->language,
                                      method->service, method->profile, nullptr,
                                      kDontCareCurrentInputLanguage);
  }
}

void SwitchInputMethodsWith(InputMethodSwitch switch_to) { Switcher() = switch_to; }

void SwitchToInputMethodOf(const AnsiString& control_ime_name) {
  if (!control_ime_name.empty()) Switcher()(control_ime_name);
}
