// The timer on either side: it ticks again and again while enabled, and not once disabled, at 0 ms
// or gone; its handler runs as every handler does, its exception shown in the error box, and a
// tick that comes while the box is up is let go.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "application.h"
#include "handle_events.h"
#include "timer.h"
#include "window_user.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kInterval = 10;  // ms, the least Windows counts

// Long enough for five ticks.
void HandleEventsAWhile() { HandleEventsFor(milliseconds(5 * kInterval)); }

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    timer.SetEnabled(false);
    timer.OnTimer = [this] { ++ticks; };
    Application->OnException = [this](const Exception& error) { shown.push_back(error.Message()); };
  }
  void TearDown() override { Application->OnException = nullptr; }

  TTimer timer;
  int ticks = 0;
  std::vector<AnsiString> shown;  // messages of the exception display, in order
};

TEST(Timer, IsEnabledAtASecondWhenNew) {
  const TTimer timer;
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
}

struct TimerCase {
  const char* name;
  std::function<void(TTimer&)> set_up;
};

const TimerCase kTicking[] = {
    {"enabled",
     [](TTimer& timer) {
       timer.SetInterval(kInterval);
       timer.SetEnabled(true);
     }},
    {"enabled again after it was disabled",
     [](TTimer& timer) {
       timer.SetInterval(kInterval);
       timer.SetEnabled(true);
       timer.SetEnabled(false);
       timer.SetEnabled(true);
     }},
    {"its interval shortened while enabled",
     [](TTimer& timer) {
       timer.SetInterval(60000);
       timer.SetEnabled(true);
       timer.SetInterval(kInterval);
     }},
};

TEST_F(TimerTest, TicksAgainAndAgainWhileEnabled) {
  for (const TimerCase& row : kTicking) {
    SCOPED_TRACE(row.name);
    ticks = 0;
    const Clock::time_point start = Clock::now();
    row.set_up(timer);
    EXPECT_TRUE(HandleEventsUntil([this] { return ticks >= 3; }));
    EXPECT_GE(Clock::now() - start, milliseconds(2 * kInterval)) << "three ticks came too soon";
    timer.SetEnabled(false);
  }
}

const TimerCase kSilent[] = {
    {"disabled", [](TTimer& timer) { timer.SetInterval(kInterval); }},
    {"enabled at 0 ms",
     [](TTimer& timer) {
       timer.SetInterval(0);
       timer.SetEnabled(true);
     }},
    {"disabled after it ticked",
     [](TTimer& timer) {
       timer.SetInterval(kInterval);
       timer.SetEnabled(true);
       HandleEventsFor(milliseconds(3 * kInterval));
       timer.SetEnabled(false);
     }},
};

TEST_F(TimerTest, TicksNoMoreOnceDisabledOrAtNoInterval) {
  for (const TimerCase& row : kSilent) {
    SCOPED_TRACE(row.name);
    row.set_up(timer);
    const int before = ticks;
    HandleEventsAWhile();
    EXPECT_EQ(ticks, before);
    timer.SetEnabled(false);
  }
}

TEST_F(TimerTest, TheHandlerMayDisableItsTimerAsItTicks) {
  timer.OnTimer = [this] {
    ++ticks;
    timer.SetEnabled(false);
  };
  timer.SetInterval(kInterval);
  timer.SetEnabled(true);
  ASSERT_TRUE(HandleEventsUntil([this] { return ticks == 1; }));
  HandleEventsAWhile();
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(TimerTest, TicksNoMoreOnceGone) {
  auto own = std::make_unique<TTimer>();
  own->OnTimer = [this] { ++ticks; };
  own->SetInterval(kInterval);
  ASSERT_TRUE(HandleEventsUntil([this] { return ticks >= 1; }));
  own.reset();
  const int before = ticks;
  HandleEventsAWhile();
  EXPECT_EQ(ticks, before);
}

// The error box handles the program's events until it is closed, as the one here does.
TEST_F(TimerTest, ShowsTheHandlersErrorAndLetsGoTheTicksThatComeWhileItIsShown) {
  int ticks_while_shown = -1;
  timer.OnTimer = [this] {
    if (++ticks == 1) throw Exception("無法播放");
  };
  Application->OnException = [&](const Exception& error) {
    shown.push_back(error.Message());
    const int before = ticks;
    HandleEventsAWhile();
    ticks_while_shown = ticks - before;
  };
  timer.SetInterval(kInterval);
  timer.SetEnabled(true);
  ASSERT_TRUE(HandleEventsUntil([this] { return ticks >= 3; }));
  EXPECT_EQ(shown, std::vector<AnsiString>{"無法播放"});
  EXPECT_EQ(ticks_while_shown, 0);
}

}  // namespace
