#pragma once

// Waiting on what the program's event loop brings, on either side, without a fixed sleep: the
// side's timers, and the drawing that Qt does on a timer of its own.

#include <chrono>
#include <functional>
#include <thread>

#include "window_actions.h"

// Handles the program's events until done says so; false when that took longer than the limit.
inline bool HandleEventsUntil(const std::function<bool()>& done,
                              std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    ProcessEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Handles the program's events for that long.
inline void HandleEventsFor(std::chrono::milliseconds time) {
  HandleEventsUntil([] { return false; }, time);
}
