#include "timer.h"

#include "application.h"

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  Schedule();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Schedule();
}

// A modal loop, such as the error box's, goes on handling the side's timer messages.
void TTimer::Tick() {
  if (ticking_) return;
  ticking_ = true;
  Dispatch(OnTimer);
  ticking_ = false;
}
