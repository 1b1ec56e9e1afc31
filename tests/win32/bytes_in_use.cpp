// What the soak measures of the program's memory (BytesInUse), by one of two counts chosen once.
//
// Where the process heap has no low-fragmentation front end (Wine 8), a walk of every heap sees
// each block in use, the native controls' as well as the program's. Wine 10's heap has one
// (HeapQueryInformation says HEAP_LFH), and its walk reports the front end's groups of small blocks
// only whole, 4 to 32 KB each, however few of their blocks are in use: over the soak's hundred
// thousand commands that walk grew from 1,114,053 to 1,546,885 bytes, where the same program file
// stays flat under Wine 8, and a bare Win32 window doing the same to bare controls (of user32, with
// no manifest) grew from 639,408 to 681,976. There the count is of what the program's C++ code
// holds, which this file keeps by replacing operator new and delete.
#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "window_actions.h"
#include "window_user.h"

namespace {

std::atomic<std::size_t> allocated{0};

// Each block starts with its size, in a header that keeps the data as aligned as malloc's.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeader);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  allocated += size;
  return static_cast<char*>(block) + kHeader;
}

void Release(void* data) noexcept {
  if (data == nullptr) return;
  void* block = static_cast<char*>(data) - kHeader;
  allocated -= *static_cast<std::size_t*>(block);
  std::free(block);
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool HeapHasLowFragmentationFrontEnd() {
  ULONG kind = 0;
  return HeapQueryInformation(GetProcessHeap(), HeapCompatibilityInformation, &kind, sizeof kind,
                              nullptr) &&
         kind == 2;
}

std::size_t BytesOfEveryHeap() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  std::size_t bytes = 0;
  for (HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return bytes;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size);
}
void operator delete(void* data) noexcept { Release(data); }
void operator delete[](void* data) noexcept { Release(data); }
void operator delete(void* data, std::size_t) noexcept { Release(data); }
void operator delete[](void* data, std::size_t) noexcept { Release(data); }
void operator delete(void* data, const std::nothrow_t&) noexcept { Release(data); }
void operator delete[](void* data, const std::nothrow_t&) noexcept { Release(data); }

std::size_t BytesInUse() {
  ProcessEvents();
  static const bool whole_groups = HeapHasLowFragmentationFrontEnd();
  return whole_groups ? allocated.load() : BytesOfEveryHeap();
}
