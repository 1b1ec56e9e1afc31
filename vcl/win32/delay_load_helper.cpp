// What the first call of a delay-loaded function runs (cmake/delay_loaded.cmake): it loads the DLL,
// finds the function and writes its address into the program's import table for the next calls.
// That table lies in the import section, which a linker may mark read-only (binutils 2.44 does) and
// Windows' loader then leaves read-only, so each write makes its page writable for the moment and
// puts the protection back; mingw-w64's own helper writes straight into it and crashes there.
#include <windows.h>

#include <delayimp.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

// One write at a time: two threads each putting a page's protection back could leave it read-only
// under the other's write.
SRWLOCK writing = SRWLOCK_INIT;

// 64-bit programs' descriptors hold addresses relative to the image (dlattrRva).
template <typename T>
T* InImage(RVA address) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(&__ImageBase) + address);
}

template <typename T>
void WriteIntoImage(T* slot, T value) {
  AcquireSRWLockExclusive(&writing);
  DWORD protection = 0;
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
  ReleaseSRWLockExclusive(&writing);
}

// As Windows' documented helper fails: an exception of the Visual C++ facility whose argument
// describes the import; a handler that continues gets no function.
FARPROC Fail(DWORD error, DelayLoadInfo& info) {
  info.dwLastError = GetLastError();
  const ULONG_PTR argument = reinterpret_cast<ULONG_PTR>(&info);
  RaiseException(VcppException(ERROR_SEVERITY_ERROR, error), 0, 1, &argument);
  return nullptr;
}

}  // namespace

// What __delayLoadHelper2 does between keeping the caller's floating-point arguments and putting
// them back.
extern "C" FARPROC WINAPI ResolveDelayLoaded(PCImgDelayDescr descriptor, FARPROC* entry) {
  auto* module = InImage<HMODULE>(descriptor->rvaHmod);
  const auto slot = entry - InImage<FARPROC>(descriptor->rvaIAT);
  const IMAGE_THUNK_DATA& name = InImage<const IMAGE_THUNK_DATA>(descriptor->rvaINT)[slot];
  DelayLoadInfo info{};
  info.cb = sizeof info;
  info.pidd = descriptor;
  info.ppfn = entry;
  info.szDll = InImage<const char>(descriptor->rvaDLLName);
  info.dlp.fImportByName = !IMAGE_SNAP_BY_ORDINAL(name.u1.Ordinal);
  if (info.dlp.fImportByName) {
    info.dlp.szProcName = InImage<const IMAGE_IMPORT_BY_NAME>(name.u1.AddressOfData)->Name;
  } else {
    info.dlp.dwOrdinal = IMAGE_ORDINAL(name.u1.Ordinal);
  }
  info.hmodCur = *module;
  if (!info.hmodCur) {
    info.hmodCur = LoadLibraryA(info.szDll);
    if (!info.hmodCur) return Fail(ERROR_MOD_NOT_FOUND, info);
    // Two threads may load it at once: the same module, counted twice, and never unloaded.
    WriteIntoImage(module, info.hmodCur);
  }
  info.pfnCur =
      GetProcAddress(info.hmodCur, info.dlp.fImportByName ? info.dlp.szProcName
                                                          : MAKEINTRESOURCEA(info.dlp.dwOrdinal));
  if (!info.pfnCur) return Fail(ERROR_PROC_NOT_FOUND, info);
  WriteIntoImage(entry, info.pfnCur);
  return info.pfnCur;
}

// dlltool's x64 thunk that calls the helper keeps the integer argument registers across the call,
// but not xmm0 to xmm3, which hold the called function's first floating-point arguments (GDI+'s
// coordinates among them): without this, a delay-loaded function with such arguments got whatever
// the loading left in them on its first call. Windows' own thunk keeps them; here the helper does.
asm(R"(
  .text
  .globl __delayLoadHelper2
  .def __delayLoadHelper2; .scl 2; .type 32; .endef
  .seh_proc __delayLoadHelper2
__delayLoadHelper2:
  sub $0x68, %rsp
  .seh_stackalloc 0x68
  .seh_endprologue
  movdqa %xmm0, 0x20(%rsp)
  movdqa %xmm1, 0x30(%rsp)
  movdqa %xmm2, 0x40(%rsp)
  movdqa %xmm3, 0x50(%rsp)
  call ResolveDelayLoaded
  movdqa 0x20(%rsp), %xmm0
  movdqa 0x30(%rsp), %xmm1
  movdqa 0x40(%rsp), %xmm2
  movdqa 0x50(%rsp), %xmm3
  add $0x68, %rsp
  ret
  .seh_endproc
)");
