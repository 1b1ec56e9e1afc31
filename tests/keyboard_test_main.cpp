#include <gtest/gtest.h>

#include "application.h"

// The widgets need the application object before any test builds a form.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The build lists the tests to register them; listing needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  TApplication application(argc, argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
