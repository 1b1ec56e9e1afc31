#include "win32/com.h"

#include <objbase.h>

namespace {

bool com_started = false;

}  // namespace

void StartCom() {
  if (!com_started) com_started = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void EndCom() {
  if (com_started) CoUninitialize();
  com_started = false;
}
