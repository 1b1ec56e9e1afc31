#include "timer.h"

#include <QTimer>

struct TTimer::Native {
  QTimer timer;
};

// Precise: the steps a timer plays come at an even pace, where a coarse timer may be 5 % off.
TTimer::TTimer() : native_(std::make_unique<Native>()) {
  native_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&native_->timer, &QTimer::timeout, &native_->timer, [this] { Tick(); });
  Schedule();
}

TTimer::~TTimer() = default;

void TTimer::Schedule() {
  if (enabled_ && interval_ > 0) {
    native_->timer.start(interval_);
  } else {
    native_->timer.stop();
  }
}
