// The application's message loop, which only the main form's closing ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "qt/native.h"
#include "window_user.h"

namespace {

// The road network's window is open as the main window closes: the program ends all the same.
TEST(Application, EndsAsTheMainFormClosesWithAnotherFormStillOpen) {
  TForm1* main = nullptr;
  Application->CreateForm(main);
  bool map_open = false;
  QTimer::singleShot(0, WidgetOf(*main), [main, &map_open] {
    main->Button4Click();
    map_open = main->Form2->Visible();
    WidgetOf(*main)->close();
  });
  Application->Run();  // returns once the loop has ended; a loop that goes on fails by time-out
  EXPECT_TRUE(map_open);
}

}  // namespace
