#pragma once

#include <functional>
#include <memory>

// Raises OnTimer every Interval() milliseconds while it is enabled, from the program's event loop,
// as any other event. Not a control: a form holds it as a member, or code holds it on its own. As
// VCL's, a new timer is enabled, at 1000 ms; at 0 ms it raises nothing. A tick that comes while
// OnTimer still runs (its error box is up) is let go.
class TTimer {
 public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  // Counts the interval anew from now.
  void SetInterval(int ms);
  int Interval() const { return interval_; }
  // Enabling a timer that is enabled already changes nothing: its count goes on.
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }

  std::function<void()> OnTimer;

  // The side's own part: the native timer.
  struct Native;

 private:
  // Starts the native timer anew at the interval while the timer is enabled, else stops it.
  void Schedule();
  void Tick();

  int interval_ = 1000;
  bool enabled_ = true;
  bool ticking_ = false;
  std::unique_ptr<Native> native_;
};
